/*
 * Implements the controls on top of the toolkit's widgets. The constructors only record style, id
 * and place in Attr; the widget comes later, so methods that need it look it up at each call and
 * do nothing or return a neutral value when there is none. Text is converted between Windows-1252
 * and the toolkit's strings on the way in and out. Scroll bars work through messages: Scroll sends
 * the bar a message, its handler calls Move, and Move sets the position and then notifies the
 * parent.
 */
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>

#include "platform/detail/ControlImpl.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/Text.h"

using namespace detail;

// ---------------------------------------------------------------- TControl

TControl::TControl(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h)
    : TWindow(parent, nullptr) {
    // Derived constructors that add bits with |= keep this tab stop; TStatic and TGroupBox assign
    // the style anew and so drop it.
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    TWindow::SetCaption(text);
}

TControl::TControl(TWindow* parent, int resourceId)
    : TWindow(parent, nullptr), fromTemplate_(true) {
    Attr.Style = WS_CHILD | WS_VISIBLE;
    Attr.Id = resourceId;
}

void TControl::SetText(std::string_view text) {
    SetCaption(text);
}

std::string TControl::GetText() const {
    return GetCaption();
}

// The font is stored as well as applied, so a call made before the widget exists still takes
// effect: SetupWindow applies the stored font.
void TControl::SetFont(const LOGFONT& font) {
    font_ = font;
    hasFont_ = true;
    if (QWidget* w = Impl().client)
        w->setFont(MakeQFont(font_, 96));
}

std::string TControl::FontFace() const {
    return hasFont_ ? std::string(font_.lfFaceName) : std::string();
}

void TControl::SetupWindow() {
    TWindow::SetupWindow();
    if (hasFont_)
        SetFont(font_);
}

// Picks the setter by the widget's actual class. QAbstractButton covers push buttons, check boxes
// and radio buttons alike. A combo box that is not editable matches no branch, so its selection
// stays as it is.
void detail::SetControlText(TWindow& control, std::string_view text) {
    QWidget* w = control.Impl().client;
    if (!w)
        return;
    // A field shows the beginning of a text too long for it, as a new text's caret stands
    // before its first character.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(FromCp1252(text));
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(ToToolkitLines(text));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(StaticText(text, control.Attr.Style & SS_NOPREFIX));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(LabelText(text));
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
        c->setEditText(FromCp1252(text));
        if (QLineEdit* line = c->lineEdit())
            line->setCursorPosition(0);
    } else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(LabelText(text));
}

// Only widgets whose text the user can change are asked for it. For labels, buttons and group
// boxes the stored caption is returned, because the widget holds a converted form of it. With no
// widget all the casts give null, which leads to the caption too.
std::string detail::ControlText(const TWindow& control) {
    QWidget* w = control.Impl().client;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return ToCp1252(e->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return FromToolkitLines(p->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w))
        return ToCp1252(c->currentText());
    return control.Impl().caption;
}

// ---------------------------------------------------------------- TStatic

TStatic::TStatic(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h, UINT)
    : TControl(parent, id, text, x, y, w, h) {
    Attr.Style = WS_CHILD | WS_VISIBLE | SS_LEFT;
}

TStatic::TStatic(TWindow* parent, int resourceId, UINT) : TControl(parent, resourceId) {}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
             UINT textLimit, bool multiline)
    : TControl(parent, id, text, x, y, w, h), textLimit_(textLimit) {
    Attr.Style |=
        WS_BORDER | ES_AUTOHSCROLL | (multiline ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : 0);
}

TEdit::TEdit(TWindow* parent, int resourceId, UINT textLimit)
    : TControl(parent, resourceId), textLimit_(textLimit) {}

void TEdit::SetupWindow() {
    TControl::SetupWindow();
    // The limit is one more than the number of characters: 21 lets in 20, and LimitText stores 20
    // + 1 = 21 again. Zero must not get through, as 0 - 1 would wrap round to the largest UINT.
    if (textLimit_ > 0)
        LimitText(textLimit_ - 1);
}

void TEdit::LimitText(UINT maxChars) {
    textLimit_ = maxChars + 1;
    if (auto* e = WidgetAs<QLineEdit>(*this)) {
        // The toolkit sets the text anew, which would put the caret after its end.
        const int caret = e->cursorPosition();
        // Zero lifts the limit to 32767, the line edit's usual maximum.
        e->setMaxLength(maxChars == 0 ? 32767 : static_cast<int>(maxChars));
        e->setCursorPosition(caret);
    }
}

void TEdit::SetSelection(int start, int end) {
    if (auto* e = WidgetAs<QLineEdit>(*this)) {
        // A negative or too large end means the end of the text, and a start beyond the end gives
        // an empty selection there. For five characters, SetSelection(0, -1) becomes
        // setSelection(5, -5): the anchor stands after the last character and the caret before the
        // first.
        int n = static_cast<int>(e->text().size());
        if (end < 0 || end > n)
            end = n;
        start = std::clamp(start, 0, end);
        // A selection from the first character keeps the caret there, so that the field shows
        // the beginning of a text too long for it.
        if (start == 0)
            e->setSelection(end, -end);
        else
            e->setSelection(start, end - start);
    } else if (auto* p = WidgetAs<QPlainTextEdit>(*this)) {
        // This cursor is a copy, so the selection shows only once it is given back with
        // setTextCursor.
        QTextCursor c = p->textCursor();
        // The count includes the document's closing paragraph mark, which is no position to select
        // up to; an empty document counts 1 and gives 0.
        int n = p->document()->characterCount() - 1;
        c.setPosition(std::clamp(start, 0, n));
        // The first setPosition placed the anchor; KeepAnchor moves the caret alone, which makes
        // the selection.
        c.setPosition(end < 0 ? n : std::clamp(end, 0, n), QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

// ---------------------------------------------------------------- buttons

TButton::TButton(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
                 bool isDefault)
    : TControl(parent, id, text, x, y, w, h) {
    Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

TButton::TButton(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

TCheckBox::TCheckBox(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h)
    : TButton(parent, id, text, x, y, w, h) {
    // The button type is a number in a shared field, not a set of flags, so the type left by
    // TButton must be cleared before the new one is put in.
    Attr.Style = (Attr.Style & ~BS_TYPEMASK) | BS_AUTOCHECKBOX;
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId) : TButton(parent, resourceId) {}

UINT TCheckBox::GetCheck() const {
    auto* b = WidgetAs<QAbstractButton>(*this);
    return b && b->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

// Any state other than BF_CHECKED unchecks the button.
void TCheckBox::SetCheck(UINT state) {
    auto* b = WidgetAs<QAbstractButton>(*this);
    if (!b)
        return;
    if (state == BF_CHECKED) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button: lift the rule for this call.
    QButtonGroup* group = b->group();
    const bool exclusive = group && group->exclusive();
    const bool autoExclusive = b->autoExclusive();
    if (exclusive)
        group->setExclusive(false);
    // Buttons without a group can still exclude each other through their common parent, so this
    // rule is lifted as well. Both rules are put back as they were found, after the button is
    // unchecked.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(autoExclusive);
    if (exclusive)
        group->setExclusive(true);
}

TRadioButton::TRadioButton(TWindow* parent, int id, std::string_view text, int x, int y, int w,
                           int h)
    : TCheckBox(parent, id, text, x, y, w, h) {
    // Replaces the check box type set by the TCheckBox constructor.
    Attr.Style = (Attr.Style & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON;
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId) : TCheckBox(parent, resourceId) {}

TGroupBox::TGroupBox(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h)
    : TControl(parent, id, text, x, y, w, h) {
    Attr.Style = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

// ---------------------------------------------------------------- list and combo boxes

namespace {

// Expects items already in case-insensitive order and returns the place after any equal ones:
// "BERRY" among Apple, berry, Cherry gives 2. Entries with the same text thus stay in the order
// they were added.
int SortedIndex(const QStringList& items, const QString& text) {
    auto it =
        std::upper_bound(items.begin(), items.end(), text, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    return static_cast<int>(it - items.begin());
}

QStringList ListItems(QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

QStringList ComboItems(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Looks at each item once, beginning after startAfter and wrapping round, with startAfter itself
// last: for 4 items and startAfter 2 the order is 3, 0, 1, 2. The default of -1 starts at 0. An
// empty list skips the loop, so nothing is divided by zero. The -1 for no match equals LB_ERR and
// CB_ERR.
int FindPrefix(const QStringList& items, std::string_view prefix, int startAfter) {
    QString p = FromCp1252(prefix);
    int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        int i = (startAfter + 1 + k) % n;
        // The remainder of a negative number is negative in C++: startAfter -3 with 4 items gives
        // -2, which becomes 2.
        if (i < 0)
            i += n;
        if (items[i].startsWith(p, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace

TListBox::TListBox(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, "", x, y, w, h) {
    Attr.Style |= LBS_NOTIFY | WS_BORDER | WS_VSCROLL;
}

TListBox::TListBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

int TListBox::AddString(std::string_view text) {
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l)
        return LB_ERR;
    QString t = FromCp1252(text);
    // The sorted place is right only while the list is in order, which holds when all entries come
    // in through here with LBS_SORT set.
    int index = (Attr.Style & LBS_SORT) ? SortedIndex(ListItems(l), t) : l->count();
    l->insertItem(index, t);
    return index;
}

void TListBox::ClearList() {
    if (auto* l = WidgetAs<QListWidget>(*this))
        l->clear();
}

int TListBox::GetCount() const {
    auto* l = WidgetAs<QListWidget>(*this);
    return l ? l->count() : 0;
}

std::string TListBox::GetString(int index) const {
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l || index < 0 || index >= l->count())
        return {};
    return ToCp1252(l->item(index)->text());
}

int TListBox::FindString(std::string_view prefix, int startAfter) const {
    auto* l = WidgetAs<QListWidget>(*this);
    return l ? FindPrefix(ListItems(l), prefix, startAfter) : LB_ERR;
}

int TListBox::GetSelIndex() const {
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l)
        return LB_ERR;
    // With multiple selection the answer is the row that has the focus, selected or not; -1 for no
    // such row equals LB_ERR.
    if (IsMultipleSelection())
        return l->currentRow();
    // The selection is read instead of the current row, since a list can have a current row with
    // nothing selected.
    auto sel = l->selectedItems();
    return sel.isEmpty() ? LB_ERR : l->row(sel.front());
}

int TListBox::SetSelIndex(int index) {
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l || IsMultipleSelection())
        return LB_ERR;
    // Blocked so that a selection made by the program is not signalled like one made by the user.
    QSignalBlocker block(l);
    l->clearSelection();
    // The old selection is already gone here. A negative index asked for just that and returns 0;
    // an index past the end leaves nothing selected and returns LB_ERR.
    if (index < 0 || index >= l->count())
        return index < 0 ? 0 : LB_ERR;
    l->setCurrentRow(index);
    l->item(index)->setSelected(true);
    return index;
}

std::vector<int> TListBox::GetSelIndexes() const {
    std::vector<int> out;
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l)
        return out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected())
            out.push_back(i);
    return out;
}

// Works only on lists with multiple selection, as SetSelIndex works only on the others. Index -1
// applies the state to every row.
int TListBox::SetSel(int index, bool select) {
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l || !IsMultipleSelection())
        return LB_ERR;
    QSignalBlocker block(l);
    if (index == -1) {
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(select);
        return 0;
    }
    if (index < 0 || index >= l->count())
        return LB_ERR;
    l->item(index)->setSelected(select);
    return 0;
}

void TListBox::SetHorizontalExtent(int pixels) {
    auto* l = WidgetAs<QListWidget>(*this);
    if (!l)
        return;
    // The extent is kept as a property of the widget, so it lasts as long as the widget does;
    // GetHorizontalExtent reads 0 when it was never set.
    l->setProperty("qv_hextent", pixels);
    // Compared with the width at this moment: an extent of 300 in a view 200 wide shows the bar
    // permanently, 150 leaves it to the toolkit. A later resize does not repeat the test here.
    l->setHorizontalScrollBarPolicy(pixels > l->viewport()->width() ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAsNeeded);
}

int TListBox::GetHorizontalExtent() const {
    auto* l = WidgetAs<QListWidget>(*this);
    return l ? l->property("qv_hextent").toInt() : 0;
}

bool TListBox::IsMultipleSelection() const {
    return Attr.Style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL);
}

TComboBox::TComboBox(TWindow* parent, int id, int x, int y, int w, int h, DWORD style)
    : TControl(parent, id, "", x, y, w, h) {
    Attr.Style |= style;
}

TComboBox::TComboBox(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

int TComboBox::AddString(std::string_view text) {
    auto* c = WidgetAs<QComboBox>(*this);
    if (!c)
        return CB_ERR;
    QString t = FromCp1252(text);
    int index = (Attr.Style & CBS_SORT) ? SortedIndex(ComboItems(c), t) : c->count();
    QSignalBlocker block(c);
    c->insertItem(index, t);
    // The toolkit makes the first entry put into a non-editable combo box current. That is undone
    // so that nothing is selected until someone chooses; the count of 1 confines this to the first
    // entry and leaves later selections alone.
    if (!c->isEditable() && c->currentIndex() >= 0 && c->count() == 1)
        c->setCurrentIndex(-1);
    return index;
}

void TComboBox::ClearList() {
    if (auto* c = WidgetAs<QComboBox>(*this)) {
        QSignalBlocker block(c);
        c->clear();
    }
}

int TComboBox::GetCount() const {
    auto* c = WidgetAs<QComboBox>(*this);
    return c ? c->count() : 0;
}

std::string TComboBox::GetString(int index) const {
    auto* c = WidgetAs<QComboBox>(*this);
    if (!c || index < 0 || index >= c->count())
        return {};
    return ToCp1252(c->itemText(index));
}

int TComboBox::FindString(std::string_view prefix, int startAfter) const {
    auto* c = WidgetAs<QComboBox>(*this);
    return c ? FindPrefix(ComboItems(c), prefix, startAfter) : CB_ERR;
}

int TComboBox::GetSelIndex() const {
    auto* c = WidgetAs<QComboBox>(*this);
    return c ? c->currentIndex() : CB_ERR;
}

// A negative index clears the selection and is itself returned, so clearing with -1 gives the same
// value as CB_ERR.
int TComboBox::SetSelIndex(int index) {
    auto* c = WidgetAs<QComboBox>(*this);
    if (!c || index >= c->count())
        return CB_ERR;
    QSignalBlocker block(c);
    c->setCurrentIndex(index < 0 ? -1 : index);
    return index;
}

// ---------------------------------------------------------------- TScrollBar

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool horizontal)
    : TControl(parent, id, "", x, y, w, h) {
    Attr.Style |= horizontal ? SBS_HORZ : SBS_VERT;
}

TScrollBar::TScrollBar(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

void TScrollBar::SetRange(int minimum, int maximum) {
    if (auto* b = WidgetAs<QScrollBar>(*this)) {
        QSignalBlocker block(b);
        // A maximum below the minimum is raised to it, giving a range of one position. The toolkit
        // also pulls the thumb into the new range, unsignalled because of the block.
        b->setRange(minimum, std::max(minimum, maximum));
    }
}

void TScrollBar::GetRange(int& minimum, int& maximum) const {
    auto* b = WidgetAs<QScrollBar>(*this);
    minimum = b ? b->minimum() : 0;
    maximum = b ? b->maximum() : 0;
}

int TScrollBar::GetPosition() const {
    auto* b = WidgetAs<QScrollBar>(*this);
    return b ? b->value() : 0;
}

void TScrollBar::SetPosition(int position) {
    if (auto* b = WidgetAs<QScrollBar>(*this)) {
        QSignalBlocker block(b);
        b->setValue(std::clamp(position, b->minimum(), b->maximum()));
    }
}

void TScrollBar::SetPageMagnitude(int page) {
    // At least 1, so that a page action cannot stand still or go backwards. The member is what
    // Move uses; the widget gets the same step for its own actions.
    pageMagnitude_ = std::max(page, 1);
    if (auto* b = WidgetAs<QScrollBar>(*this))
        b->setPageStep(pageMagnitude_);
}

void TScrollBar::SetLineMagnitude(int line) {
    lineMagnitude_ = std::max(line, 1);
    if (auto* b = WidgetAs<QScrollBar>(*this))
        b->setSingleStep(lineMagnitude_);
}

// SBS_HORZ is zero in Win32 and cannot be tested for, so a bar is horizontal when the vertical bit
// is absent.
bool TScrollBar::IsHorizontal() const {
    return !(Attr.Style & SBS_VERT);
}

namespace {

// Packs the code into the low word and the position into the high word: code 4 at position 300
// (0x12C) gives 0x012C0004. Only 16 bits of the position fit, so 70000 arrives as 4464; the
// conversion to UINT keeps a negative position from spilling into higher bits.
WPARAM ScrollWParam(UINT code, int position) {
    return (code & 0xFFFF) | (static_cast<WPARAM>(static_cast<UINT>(position) & 0xFFFF) << 16);
}

} // namespace

void TScrollBar::Scroll(UINT code, int thumb) {
    // Without a handle there is nothing to address a message to, so the move is made at once.
    if (!GetHandle()) {
        Move(code, thumb);
        return;
    }
    const MSG m{GetHandle(),
                IsHorizontal() ? WM_HSCROLL : WM_VSCROLL,
                ScrollWParam(code, thumb),
                reinterpret_cast<LPARAM>(GetHandle()),
                MessageTime(),
                {},
                0,
                0};
    DeliverInput(*this, m);
}

// The handle tells whose scrolling this is: Scroll puts the bar's own handle into lParam, and a
// message about another bar is ignored.
void TScrollBar::EvHScroll(UINT code, UINT thumbPos, HWND scrollBar) {
    if (scrollBar == GetHandle())
        Move(code, static_cast<int>(thumbPos));
}

void TScrollBar::EvVScroll(UINT code, UINT thumbPos, HWND scrollBar) {
    if (scrollBar == GetHandle())
        Move(code, static_cast<int>(thumbPos));
}

// The steps start from the current position, while the two thumb codes take the position given.
// Codes not listed, SB_ENDSCROLL among them, neither move the bar nor notify the parent.
void TScrollBar::Move(UINT code, int thumb) {
    int lo = 0, hi = 0;
    GetRange(lo, hi);
    int pos = GetPosition();
    switch (code) {
    case SB_LINEUP: pos -= lineMagnitude_; break;
    case SB_LINEDOWN: pos += lineMagnitude_; break;
    case SB_PAGEUP: pos -= pageMagnitude_; break;
    case SB_PAGEDOWN: pos += pageMagnitude_; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = thumb; break;
    case SB_TOP: pos = lo; break;
    case SB_BOTTOM: pos = hi; break;
    default: return;
    }
    // SetPosition is virtual and may settle on another value, so the message below carries
    // GetPosition instead of pos. In a range of 0 to 100, a page of 10 down from 95 gives 105, is
    // clamped to 100, and the parent is told 100.
    SetPosition(std::clamp(pos, lo, hi));
    TWindow* parent = GetParent();
    if (!parent || !parent->GetHandle())
        return;
    // Sent after the thumb has moved, so the parent's handler already sees the new position. It is
    // sent even when the position stayed the same, as with a line down at the bottom.
    MSG m{parent->GetHandle(),
          IsHorizontal() ? WM_HSCROLL : WM_VSCROLL,
          ScrollWParam(code, GetPosition()),
          reinterpret_cast<LPARAM>(GetHandle()),
          MessageTime(),
          {},
          0,
          0};
    DeliverInput(*parent, m);
}
