/*
 * Fills the dialog's controls from a text record and an optional term record, and takes the
 * entries back when the dialog is about to close. CanClose drives the way back: text, anchor,
 * hyphen replacement, then terms and finally the angle, and a refusal at any step keeps the dialog
 * open. The records are written as the steps proceed, so a refused close can leave them partly
 * updated. The window supplies the anchor list and stores the terms.
 */
#include "framework/textanno/TextDlg.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/NumberHelpers.h"
#include "base/Random.h"
#include "framework/dialogs/DialogFields.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/docwin/ErrorCodes.h"
#include "framework/textanno/TermRecord.h"
#include "framework/textanno/TextRecord.h"
#include "framework/textanno/ZEBWint.h"
#include "platform/Controls.h"
#include "platform/FontDialog.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

// The plain text and the first term share control kIde1, so one template shows either the text or
// term 1 there.
constexpr int kText = kIde1, kHyphenCode = kIde3, kAngle = kIde4;
constexpr std::array<int, 4> kTermFields{kIde1, kIdeTerm2, kIdeTerm3, kIdeTermName};
// Parallel to the first three entries of kFlagBoxes: index k is the same term in both and in the
// record's arrays.
constexpr std::array<int, 3> kDecimalFields{kIdeDecimals1, kIdeDecimals2, kIdeDecimals3};
constexpr std::array<int, 5> kFlagBoxes{kIdx3, kIdx4, kIdx5, kIdx6, kIdx7};
constexpr int kOpaque = kIdx1, kReplaceHyphen = kIdx2;
constexpr int kAnchorFrame = kIdr1, kAnchorFigure = kIdr2, kAnchorOther = kIdr3;
constexpr std::size_t kTextChars = 59;
constexpr std::size_t kTermChars = 255;
constexpr std::size_t kCodeChars = 8;
constexpr std::size_t kAngleChars = 79;
constexpr int kTextMaxDecimals = 15;

// A template without the control is left alone.
void ShowControl(TDialog& dialog, int id, bool on) {
    if (TWindow* control = dialog.GetDlgItem(id))
        control->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

} // namespace

TTextDlg::TTextDlg(TZEBWint& window, std::string_view templateName, TextRecord& record,
                   TermRecord* terms)
    : TDlg(&window, templateName), window_(window), record_(record), terms_(terms) {}

bool TTextDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TTextDlg>;
    static const Table table{
        Table::Command(kIdbFont, &TTextDlg::CmFont),
        Table::Command(kIdbDelete, &TTextDlg::CmDelete),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TTextDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetDlgItemText(kText, record_.text);
    SetDlgItemText(kHyphenCode, "150");
    // The field holds whole degrees while the record holds tenths: 450 shows as 45.
    SetDlgItemText(kAngle, std::to_string(RoundToInt(record_.font.lfEscapement * 0.1L)));
    SetChecked(*this, kReplaceHyphen, false);
    SetChecked(*this, kOpaque, record_.transparent == 0);
    // Anchors from 0 up are objects of the window; of the negative ones -2 selects the frame and
    // -1 the figure.
    const int radio = record_.anchor >= 0               ? kAnchorOther
                      : record_.anchor < kAnchorDrawing ? kAnchorFrame
                                                        : kAnchorFigure;
    SetChecked(*this, radio, true);
    auto* list = dynamic_cast<TListBox*>(GetDlgItem(kIdlAnchors));
    if (!window_.AnchorsAvailable) {
        ShowControl(*this, kIdlAnchors, false);
        ShowControl(*this, kAnchorOther, false);
    } else if (list) {
        window_.ClearAnchorTable();
        window_.FillAnchorList(*list, record_.anchor);
    }
    // Must follow the setting of kText, because term 1 then replaces the record's text in the
    // shared field.
    if (terms_)
        ShowTerms();
    // At the window's dialog point, a little lower each time so that dialogs do not stack; its
    // size stays the one of its controls (the window manager adds its frame only later).
    SetWindowPos(nullptr, window_.HalfScreenWidth,
                 window_.CaptionHeight + 10 * (ProgramRandom().Next() % 6), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

void TTextDlg::ShowTerms() {
    for (std::size_t k = 0; k < kTermFields.size(); ++k)
        SetDlgItemText(kTermFields[k], terms_->strings[k]);
    for (std::size_t k = 0; k < kDecimalFields.size(); ++k)
        SetDlgItemText(kDecimalFields[k], std::to_string(terms_->decimals[k]));
    for (std::size_t k = 0; k < kFlagBoxes.size(); ++k)
        SetChecked(*this, kFlagBoxes[k], terms_->flags[k] != 0);
}

// With no radio button checked the record keeps its anchor and the result is true; CmDelete relies
// on this.
bool TTextDlg::ReadAnchor() {
    if (IsChecked(*this, kAnchorFigure)) {
        record_.anchor = kAnchorDrawing;
    } else if (IsChecked(*this, kAnchorFrame)) {
        record_.anchor = kAnchorView;
    } else if (IsChecked(*this, kAnchorOther)) {
        const auto* list = dynamic_cast<const TListBox*>(GetDlgItem(kIdlAnchors));
        if (!list || list->GetCount() == 0)
            return false;
        // A list with a single line needs no selection; with more lines the selected one is looked
        // up, and a line without an anchor refuses the close.
        const auto object = window_.AnchorOfLine(list->GetCount() == 1 ? 0 : list->GetSelIndex());
        if (!object)
            return false;
        record_.anchor = *object;
    }
    return true;
}

bool TTextDlg::ReadTerms() {
    for (std::size_t k = 0; k < kTermFields.size(); ++k)
        terms_->strings[k] = ReadField(*this, kTermFields[k], kTermChars);
    // The flags are read before the decimals because the next loop looks at them.
    for (std::size_t k = 0; k < kFlagBoxes.size(); ++k)
        terms_->flags[k] = IsChecked(*this, kFlagBoxes[k]) ? 1 : 0;
    for (std::size_t k = 0; k < kDecimalFields.size(); ++k) {
        // A hidden term keeps its former decimals, and whatever stands in its field is not
        // checked.
        if (!terms_->flags[k])
            continue;
        const std::int32_t decimals = ParseLeadingInt(GetDlgItemText(kDecimalFields[k]));
        if (decimals < 0 || decimals > kTextMaxDecimals) {
            window_.ShowError(kErrOutOfRange);
            return false;
        }
        terms_->decimals[k] = decimals;
    }
    terms_->shownCount = terms_->CountShown();
    return true;
}

bool TTextDlg::CanClose() {
    record_.text = ReadField(*this, kText, kTextChars);
    record_.transparent = IsChecked(*this, kOpaque) ? 0 : 1;
    if (!ReadAnchor())
        return false;
    if (IsChecked(*this, kReplaceHyphen)) {
        const std::int32_t code = ParseLeadingInt(ReadField(*this, kHyphenCode, kCodeChars));
        // A code outside 1 to 255 is ignored without a message and the hyphens stay. A term text
        // also keeps the code in its term record, since its own text is overwritten below.
        if (code >= 1 && code <= 255) {
            std::replace(record_.text.begin(), record_.text.end(), '-', static_cast<char>(code));
            if (terms_)
                terms_->hyphenCode = code;
        }
    }
    if (terms_) {
        if (!ReadTerms())
            return false;
        // The terms are stored only after flags, decimals and hyphen code are in place. A positive
        // result is an error code to show and keeps the dialog open; a negative one closes it with
        // an empty text, leaving the angle and the shown flag as they were.
        const std::int16_t code = window_.StoreTerms(*terms_, record_.kind, true);
        if (code > 0) {
            window_.ShowError(code);
            return false;
        }
        if (code < 0) {
            record_.text.clear();
            return true;
        }
        // A placeholder that keeps the record's text from being empty, as the branch above leaves
        // it.
        record_.text = "X";
    }
    record_.shown = 1;
    // 64 bits keep the multiplication by ten from overflowing. The remainder drops full turns and
    // keeps the sign: 400 degrees become 400 tenths, -90 become -900.
    const std::int64_t degrees = ParseLeadingInt(ReadField(*this, kAngle, kAngleChars));
    record_.font.lfEscapement = static_cast<std::int32_t>(degrees * 10 % 3600);
    return TDlg::CanClose();
}

// The font goes straight into the record, without waiting for CanClose. The escapement is set
// again from the angle field when the dialog closes normally.
void TTextDlg::CmFont() {
    TChooseFontData data;
    data.Flags = CF_BOTH | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    data.LogFont = record_.font;
    data.Color = record_.colour;
    // The font dialog counts in tenths of a point, so 12 points go in as 120 and come back divided
    // by ten.
    data.PointSize = record_.pointSize * 10;
    if (TChooseFontDialog(this, data).Execute() != IDOK)
        return;
    record_.font = data.LogFont;
    record_.pointSize = static_cast<std::int16_t>(data.PointSize / 10);
    record_.colour = data.Color;
    window_.Modified = true;
}

void TTextDlg::CmDelete() {
    // Without this, ReadAnchor could refuse the close because no anchor line is chosen.
    SetChecked(*this, kAnchorOther, false);
    SetDlgItemText(kText, "");
    // Clearing the flags also makes ReadTerms skip the decimals, so a bad entry there cannot block
    // the deletion.
    for (int box : kFlagBoxes)
        SetChecked(*this, box, false);
    CmOk();
}
