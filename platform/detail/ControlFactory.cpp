// The toolkit widgets behind the controls, and how their signals become notifications.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/RichEdit.h"
#include "platform/detail/ControlImpl.h"
#include "platform/detail/Text.h"

namespace detail {
namespace {

// Turns a control's kind, style bits and caption into a toolkit widget, and turns that widget's
// signals back into the program's messages. MakeControlWidget picks the builder. The signal
// handlers capture the window handle by value and look the window up again when they fire, so
// impl.handle must be set before the widget is made. Most signals pass through Notify, which packs
// them as WM_COMMAND for the parent, while a scroll bar calls its own Scroll instead. The text
// helpers at the end convert between the program's Windows-1252 bytes and the toolkit's strings.
bool IsFrameOrRectangle(DWORD staticType) {
    return (staticType >= SS_BLACKRECT && staticType <= SS_WHITEFRAME) ||
           (staticType >= SS_ETCHEDHORZ && staticType <= SS_ETCHEDFRAME);
}

// Frames and rectangles: a line around the control's area, a line across it, or a filled area.
void ShapeFrame(QLabel* label, DWORD type) {
    // White is also what the etched types get here, but they return below without using it.
    QColor colour = type == SS_BLACKRECT || type == SS_BLACKFRAME ? QColor(0, 0, 0)
                    : type == SS_GRAYRECT || type == SS_GRAYFRAME ? QColor(128, 128, 128)
                                                                  : QColor(255, 255, 255);
    QPalette palette = label->palette();
    switch (type) {
    case SS_ETCHEDFRAME: label->setFrameStyle(QFrame::Box | QFrame::Sunken); return;
    case SS_ETCHEDHORZ: label->setFrameStyle(QFrame::HLine | QFrame::Sunken); return;
    case SS_ETCHEDVERT: label->setFrameStyle(QFrame::VLine | QFrame::Sunken); return;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
        // A plain frame is drawn in the palette's WindowText colour, so the line colour is set
        // there and not as a background.
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return;
    default:
        palette.setColor(QPalette::Window, colour);
        label->setPalette(palette);
        // A label does not fill its own background by default; without this the rectangle's colour
        // would not show.
        label->setAutoFillBackground(true);
        return;
    }
}

QWidget* MakeStatic(WindowImpl& impl, QWidget* parent) {
    auto* label = new QLabel(StaticText(impl.caption, impl.self.Attr.Style & SS_NOPREFIX), parent);
    // Labels and frames let clicks through to what lies below them, unless asked to notify.
    label->setAttribute(Qt::WA_TransparentForMouseEvents, !(impl.self.Attr.Style & SS_NOTIFY));
    // The type is a number within the masked bits, not a set of flags, so it is compared whole.
    DWORD type = impl.self.Attr.Style & SS_TYPEMASK;
    if (IsFrameOrRectangle(type)) {
        // Shapes show no text, so the caption given to the constructor is dropped.
        label->clear();
        ShapeFrame(label, type);
        return label;
    }
    Qt::Alignment align = Qt::AlignTop | Qt::AlignLeft;
    if (type == SS_CENTER)
        align = Qt::AlignTop | Qt::AlignHCenter;
    else if (type == SS_RIGHT)
        align = Qt::AlignTop | Qt::AlignRight;
    label->setAlignment(align);
    label->setWordWrap(type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE);
    return label;
}

// A field entered with Tab selects its text, as fields do, with the selection running back to
// the first character, so that a text too long for the field shows its beginning there too.
class TabEntryFilter : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        auto* edit = qobject_cast<QLineEdit*>(target);
        if (!edit || e->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        // The event goes straight to the field's handler; sendEvent would run this filter again,
        // without end.
        static_cast<QObject*>(edit)->event(e); // the field's own entry: its caret, its selection
        if (edit->hasSelectedText()) {
            const auto length = static_cast<int>(edit->text().size());
            // A negative length selects backwards: for five characters, setSelection(5, -5)
            // anchors at the end and leaves the caret at 0. This must follow the field's own
            // entry, which makes a forward selection.
            edit->setSelection(length, -length);
        }
        // The field has already handled the event. Passing it on would run the entry a second time
        // and undo the backward selection.
        return true;
    }
};

// Alt with a key is for the window (its menu and accelerators), not for the text: the text
// window's field passes it on to the window it lies in and types nothing.
class AltKeyFilter : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const Qt::KeyboardModifiers mods = static_cast<QKeyEvent*>(e)->modifiers();
        auto* field = qobject_cast<QWidget*>(target);
        // Ctrl with Alt stays with the text, because AltGr characters can arrive as that
        // combination.
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || !field ||
            !field->parentWidget())
            return false;
        // The result is ignored: the field does not get the key even when the parent has no use
        // for it.
        QCoreApplication::sendEvent(field->parentWidget(), e);
        return true;
    }
};

QWidget* MakeEdit(WindowImpl& impl, QWidget* parent) {
    DWORD style = impl.self.Attr.Style;
    HWND h = impl.handle;
    auto notifyChange = [h] {
        if (TWindow* w = TWindow::FromHandle(h))
            Notify(*w, EN_CHANGE);
    };
    if (style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setPlainText(ToToolkitLines(impl.caption));
        edit->setReadOnly(style & ES_READONLY);
        // Connected after the caption is set, so the initial text sends no EN_CHANGE. The
        // single-line field below keeps the same order.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, notifyChange);
        return edit;
    }
    auto* edit = new QLineEdit(FromCp1252(impl.caption), parent);
    edit->setCursorPosition(0); // a text too long for the field shows its beginning
    if (style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly(style & ES_READONLY);
    if (style & ES_CENTER)
        edit->setAlignment(Qt::AlignHCenter);
    else if (style & ES_RIGHT)
        edit->setAlignment(Qt::AlignRight);
    // One filter serves all single-line fields. It can be shared because it holds no state and
    // works only on the target it is given.
    static TabEntryFilter tabEntry;
    edit->installEventFilter(&tabEntry);
    QObject::connect(edit, &QLineEdit::textChanged, edit, notifyChange);
    return edit;
}

QWidget* MakeButton(WindowImpl& impl, QWidget* parent, TControlKind kind) {
    QAbstractButton* b = nullptr;
    switch (kind) {
    case TControlKind::CheckBox: b = new QCheckBox(LabelText(impl.caption), parent); break;
    case TControlKind::RadioButton: b = new QRadioButton(LabelText(impl.caption), parent); break;
    default: {
        auto* push = new QPushButton(LabelText(impl.caption), parent);
        // An auto-default button would take over the default role when it gets the focus; here the
        // style alone decides.
        push->setAutoDefault(false);
        push->setDefault((impl.self.Attr.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        b = push;
        break;
    }
    }
    b->setFocusPolicy(Qt::StrongFocus);
    HWND h = impl.handle;
    // The clicked signal comes from the user or from click(), not from setChecked, so a check mark
    // set by the program sends no BN_CLICKED.
    QObject::connect(b, &QAbstractButton::clicked, b, [h] {
        if (TWindow* w = TWindow::FromHandle(h))
            Notify(*w, BN_CLICKED);
    });
    return b;
}

QWidget* MakeListBox(WindowImpl& impl, QWidget* parent) {
    auto* list = new QListWidget(parent);
    DWORD style = impl.self.Attr.Style;
    // Extended selection wins when both style bits are set.
    if (style & LBS_EXTENDEDSEL)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (style & LBS_MULTIPLESEL)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    HWND h = impl.handle;
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [h] {
        if (TWindow* w = TWindow::FromHandle(h))
            Notify(*w, LBN_SELCHANGE);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [h] {
        if (TWindow* w = TWindow::FromHandle(h))
            Notify(*w, LBN_DBLCLK);
    });
    return list;
}

QWidget* MakeComboBox(WindowImpl& impl, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // The two low bits hold a number, so they are compared whole: a drop-down list has both set
    // and would pass a bit test for CBS_DROPDOWN.
    DWORD type = impl.self.Attr.Style & 0x3;
    combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
    // Otherwise pressing Enter in the edit field would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    HWND h = impl.handle;
    // The activated signal fires only for the user's choice; a selection set by the program stays
    // silent.
    QObject::connect(combo, &QComboBox::activated, combo, [h] {
        if (TWindow* w = TWindow::FromHandle(h))
            Notify(*w, CBN_SELCHANGE);
    });
    if (combo->isEditable())
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [h] {
            if (TWindow* w = TWindow::FromHandle(h))
                Notify(*w, CBN_EDITCHANGE);
        });
    return combo;
}

// Horizontal bars use these codes too, since in Win32 the left and right codes have the same
// values as up and down.
UINT ScrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return SB_ENDSCROLL;
    }
}

QWidget* MakeScrollBar(WindowImpl& impl, QWidget* parent) {
    bool vertical = impl.self.Attr.Style & SBS_VERT;
    auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    HWND h = impl.handle;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [h, bar](int action) {
        // The control moves its thumb itself, through the overridable position slot.
        int proposed = bar->sliderPosition();
        // The toolkit makes the slider position the value once this signal returns, so putting it
        // back cancels the toolkit's own move. With value 10 and a page step of 5, a page down
        // arrives with 15 proposed; the position returns to 10, and Scroll gets SB_PAGEDOWN and
        // 15.
        bar->setSliderPosition(bar->value());
        if (auto* sb = dynamic_cast<TScrollBar*>(TWindow::FromHandle(h)))
            sb->Scroll(ScrollCode(action), proposed);
    });
    return bar;
}

} // namespace

QWidget* MakeControlWidget(WindowImpl& impl, QWidget* parent) {
    auto kind = static_cast<TControlKind>(impl.self.ControlKind());
    QWidget* w = nullptr;
    switch (kind) {
    case TControlKind::Static: w = MakeStatic(impl, parent); break;
    case TControlKind::Edit: w = MakeEdit(impl, parent); break;
    case TControlKind::Button:
    case TControlKind::CheckBox:
    case TControlKind::RadioButton: w = MakeButton(impl, parent, kind); break;
    case TControlKind::GroupBox:
        w = new QGroupBox(LabelText(impl.caption), parent);
        // The box covers the area of the controls inside it, so clicks must pass through.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    case TControlKind::ListBox: w = MakeListBox(impl, parent); break;
    case TControlKind::ComboBox: w = MakeComboBox(impl, parent); break;
    case TControlKind::ScrollBar: w = MakeScrollBar(impl, parent); break;
    case TControlKind::RichEdit: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setPlainText(ToToolkitLines(impl.caption));
        ApplyLineWrap(edit, impl.self.Attr.Style);
        static AltKeyFilter altKeys;
        edit->installEventFilter(&altKeys);
        HWND h = impl.handle;
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [h] {
            if (auto* re = dynamic_cast<TRichEdit*>(TWindow::FromHandle(h))) {
                // The limit is applied before the parent is told, so that an EN_CHANGE handler
                // reads the text as it stands afterwards.
                re->EnforceLimit();
                Notify(*re, EN_CHANGE);
            }
        });
        w = edit;
        break;
    }
    // A kind without a case of its own gets a surface widget, which is handed the address of impl.
    default: w = new SurfaceWidget(&impl, parent); break;
    }
    if (impl.self.Attr.Style & WS_DISABLED)
        w->setEnabled(false);
    return w;
}

// Only shapes and group boxes count; a static control with text keeps its place among the other
// controls.
bool LiesBelowControls(const TWindow& control) {
    switch (static_cast<TControlKind>(control.ControlKind())) {
    case TControlKind::GroupBox: return true;
    case TControlKind::Static: return IsFrameOrRectangle(control.Attr.Style & SS_TYPEMASK);
    default: return false;
    }
}

// The notification is dropped when there is no parent or the parent has no platform window.
void Notify(TWindow& control, UINT code) {
    TWindow* parent = control.GetParent();
    if (!parent || !parent->GetHandle())
        return;
    // The id fills the low word and the code the high word: id 100 with EN_CHANGE (0x0300) gives
    // 0x03000064. The mask keeps a negative id out of the code, so -1 becomes 0xFFFF.
    WPARAM wp = static_cast<WPARAM>(static_cast<UINT>(control.GetId()) & 0xFFFF) |
                (static_cast<WPARAM>(code) << 16);
    MSG m{parent->GetHandle(), WM_COMMAND, wp, reinterpret_cast<LPARAM>(control.GetHandle()),
          MessageTime(),       {},         0,  0};
    DeliverInput(*parent, m);
}

// The toolkit's labels use the same "&" and "&&" marks, so only the character set is converted.
QString LabelText(std::string_view bytes) {
    return FromCp1252(bytes);
}

QString StaticText(std::string_view bytes, bool noPrefix) {
    QString s = FromCp1252(bytes);
    if (noPrefix)
        return s;
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // Skips the mark and keeps the character after it, whatever it is: "&File" gives "File"
        // and "A && B" gives "A & B". An "&" at the very end has nothing to mark and stays.
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        out.append(s[i]);
    }
    return out;
}

QString ToToolkitLines(std::string_view bytes) {
    QString s = FromCp1252(bytes);
    // Pairs go first: replacing single CRs first would turn each CR LF into two line ends.
    // "a\r\nb\rc" becomes "a\nb\nc".
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// Expects text with bare LF line ends, as the toolkit gives it; a CR already before an LF would be
// doubled.
std::string FromToolkitLines(const QString& text) {
    QString s = text;
    s.replace("\n", "\r\n");
    return ToCp1252(s);
}

} // namespace detail
