/*
 * Lets the user edit a caller's TChooseFontData through combo boxes and check boxes with a live
 * sample. SetupWindow fills the controls from the record, and Chosen reads them back into a
 * LOGFONT for both the sample and the final result. Each child notification redraws the sample,
 * but the record is written only in CanClose once the size is valid, so leaving by Cancel does not
 * change it. List positions carry meaning: styles and colours are identified by their index in the
 * tables here.
 */
#include "platform/FontDialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <cstring>

#include "platform/detail/ControlImpl.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/Text.h"

using namespace detail;

namespace {

struct NamedColour {
    const char* name; // Windows-1252
    COLORREF colour;
};

// The colour box is filled in this order and is not sorted, so its selected index is also the
// index into this table.
const NamedColour kColours[] = {
    {"Schwarz", RGB(0, 0, 0)},         {"Kastanienbraun", RGB(128, 0, 0)},
    {"Gr\xFCn", RGB(0, 128, 0)},       {"Oliv", RGB(128, 128, 0)},
    {"Marineblau", RGB(0, 0, 128)},    {"Violett", RGB(128, 0, 128)},
    {"Blaugr\xFCn", RGB(0, 128, 128)}, {"Grau", RGB(128, 128, 128)},
    {"Silber", RGB(192, 192, 192)},    {"Rot", RGB(255, 0, 0)},
    {"Hellgr\xFCn", RGB(0, 255, 0)},   {"Gelb", RGB(255, 255, 0)},
    {"Blau", RGB(0, 0, 255)},          {"Fuchsia", RGB(255, 0, 255)},
    {"Aqua", RGB(0, 255, 255)},        {"Wei\xDF", RGB(255, 255, 255)}};

// The index is a pair of bits, 1 for italic and 2 for bold, so 3 is "Fett Kursiv". SetupWindow and
// Chosen both rely on this order.
const char* const kStyles[] = {"Standard", "Kursiv", "Fett", "Fett Kursiv"};
// Suggestions only: the size box is editable and takes other values.
const int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

} // namespace

int TChooseFontDialog::ColourCount() {
    return static_cast<int>(std::size(kColours));
}

// An index outside the table, such as -1 for no selection, gives black.
COLORREF TChooseFontDialog::ColourAt(int index) {
    return index >= 0 && index < ColourCount() ? kColours[index].colour : RGB(0, 0, 0);
}

TChooseFontDialog::TChooseFontDialog(TWindow* parent, TChooseFontData& data)
    : TDialog(parent,
              data.Caption.empty() ? std::string_view("Schriftart")
                                   : std::string_view(data.Caption),
              460, 300),
      data_(data), face_(this, IDC_FONT_FACE, 12, 32, 200, 26, CBS_DROPDOWNLIST | CBS_SORT),
      style_(this, IDC_FONT_STYLE, 222, 32, 120, 26, CBS_DROPDOWNLIST),
      size_(this, IDC_FONT_SIZE, 352, 32, 90, 26, CBS_DROPDOWN),
      strikeOut_(this, IDC_FONT_STRIKEOUT, "Durchgestrichen", 12, 96, 200, 22),
      underline_(this, IDC_FONT_UNDERLINE, "Unterstrichen", 12, 120, 200, 22),
      colour_(this, IDC_FONT_COLOUR, 222, 96, 160, 26, CBS_DROPDOWNLIST),
      sample_(this, IDC_FONT_SAMPLE, "AaBbYyZz", 12, 160, 436, 80),
      ok_(this, IDOK, "OK", 256, 260, 90, 28, true),
      cancel_(this, IDCANCEL, "Abbrechen", 356, 260, 90, 28) {
    labels_[0] = std::make_unique<TStatic>(this, -1, "Schriftart:", 12, 10, 200, 20);
    labels_[1] = std::make_unique<TStatic>(this, -1, "Schriftschnitt:", 222, 10, 120, 20);
    labels_[2] = std::make_unique<TStatic>(this, -1, "Grad:", 352, 10, 90, 20);
    labels_[3] = std::make_unique<TStatic>(this, -1, "Farbe:", 222, 74, 160, 20);
    // Without CF_EFFECTS the effect controls and the colour label are still created, only not
    // shown, so the code that fills and reads them needs no special case.
    if (!(data.Flags & CF_EFFECTS)) {
        for (TWindow* w :
             std::initializer_list<TWindow*>{&strikeOut_, &underline_, &colour_, labels_[3].get()})
            w->Attr.Style &= ~WS_VISIBLE;
    }
}

TChooseFontDialog::~TChooseFontDialog() = default;

void TChooseFontDialog::SetupWindow() {
    TDialog::SetupWindow();
    const LOGFONT& lf = data_.LogFont;
    // The length is bounded by the array, since a name that fills it has no terminating zero.
    QString wanted =
        FromCp1252(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
    QStringList families = QFontDatabase::families();
    // A face that is not installed is added to the list; otherwise another would be selected and
    // OK would replace the record's font.
    if (!wanted.isEmpty() && !families.contains(wanted))
        families << wanted;
    for (const QString& f : families)
        face_.AddString(ToCp1252(f));
    // The box sorts its entries, so the position is looked up after all are added instead of being
    // taken from families.
    face_.SetSelIndex(std::max(0, face_.FindString(ToCp1252(wanted))));
    for (const char* s : kStyles)
        style_.AddString(s);
    style_.SetSelIndex((lf.lfItalic ? 1 : 0) + (lf.lfWeight >= FW_BOLD ? 2 : 0));
    for (int s : kSizes)
        size_.AddString(std::to_string(s));
    // Set as text, not as a selection, so that a size missing from the list still appears: 130
    // tenths shows as 13.
    size_.SetText(std::to_string(data_.PointSize / 10));
    for (const NamedColour& c : kColours)
        colour_.AddString(c.name);
    // The top byte of the colour is ignored in the comparison. A colour that is not in the table
    // selects entry 0, black.
    int colourIndex = 0;
    for (int i = 0; i < ColourCount(); ++i)
        if (kColours[i].colour == (data_.Color & 0xFFFFFF))
            colourIndex = i;
    colour_.SetSelIndex(colourIndex);
    strikeOut_.SetCheck(lf.lfStrikeOut ? BF_CHECKED : BF_UNCHECKED);
    underline_.SetCheck(lf.lfUnderline ? BF_CHECKED : BF_UNCHECKED);
    UpdateSample();
}

// Starts from a copy of the record, so fields without a control keep their values. An unusable
// size sets tenths to -1 and leaves lfHeight as it was; the caller has to check tenths.
LOGFONT TChooseFontDialog::Chosen(int& tenths) const {
    LOGFONT lf = data_.LogFont;
    std::string face = face_.GetString(face_.GetSelIndex());
    if (!face.empty()) {
        std::size_t n = std::min(face.size(), sizeof lf.lfFaceName - 1);
        std::memcpy(lf.lfFaceName, face.data(), n);
        lf.lfFaceName[n] = '\0';
    }
    int style = std::max(0, style_.GetSelIndex());
    lf.lfItalic = (style & 1) ? 1 : 0;
    lf.lfWeight = (style & 2) ? FW_BOLD : FW_NORMAL;
    bool ok = false;
    double points =
        QString::fromStdString(size_.GetText()).trimmed().replace(',', '.').toDouble(&ok);
    tenths = ok && points >= 1 && points <= 1638 ? static_cast<int>(points * 10 + 0.5) : -1;
    // 720 is 72 points per inch times ten, and 96 the pixels per inch: 105 tenths give -14. The
    // minus sign makes it a character height, not a cell height.
    if (tenths > 0)
        lf.lfHeight = -MulDiv(tenths, 96, 720);
    if (data_.Flags & CF_EFFECTS) {
        lf.lfStrikeOut = strikeOut_.GetCheck() == BF_CHECKED;
        lf.lfUnderline = underline_.GetCheck() == BF_CHECKED;
    }
    return lf;
}

// Does nothing while the sample has no label widget. The 96 matches the resolution Chosen uses for
// lfHeight, and during the typing of an invalid size the sample keeps the record's height.
void TChooseFontDialog::UpdateSample() {
    auto* label = WidgetAs<QLabel>(sample_);
    if (!label)
        return;
    int tenths = 0;
    LOGFONT lf = Chosen(tenths);
    label->setFont(MakeQFont(lf, 96));
    COLORREF c = ColourAt(colour_.GetSelIndex());
    label->setStyleSheet(
        QString("color: rgb(%1,%2,%3)").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c)));
}

void TChooseFontDialog::EvChildNotify(UINT, UINT) {
    UpdateSample();
}

// An invalid size returns false, which keeps the dialog open with the record untouched. Otherwise
// lfHeight and PointSize come from the same tenths and so agree; Color changes only when the
// effects were offered.
bool TChooseFontDialog::CanClose() {
    int tenths = 0;
    LOGFONT lf = Chosen(tenths);
    if (tenths <= 0) {
        ::MessageBox(GetHandle(), "Der Schriftgrad muss eine Zahl sein.", "Schriftart", MB_OK);
        return false;
    }
    data_.LogFont = lf;
    data_.PointSize = tenths;
    if (data_.Flags & CF_EFFECTS)
        data_.Color = ColourAt(colour_.GetSelIndex());
    return TDialog::CanClose();
}
