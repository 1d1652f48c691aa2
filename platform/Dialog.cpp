#include "platform/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "base/TextHelpers.h"
#include "platform/RichEdit.h"
#include "platform/System.h"
#include "platform/detail/ControlImpl.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/KeyRouter.h"
#include "platform/detail/TestHooks.h"
#include "platform/detail/Text.h"

using namespace detail;

namespace {

constexpr COLORREF kDialogColour = RGB(239, 239, 239);

QFont DialogFont(const DialogTemplate* t) {
    LOGFONT lf = DefaultFont();
    int points = 8;
    if (t && !t->fontName.empty()) {
        std::size_t n = std::min(t->fontName.size(), sizeof lf.lfFaceName - 1);
        std::copy_n(t->fontName.data(), n, lf.lfFaceName);
        lf.lfFaceName[n] = '\0';
        points = t->fontSize > 0 ? t->fontSize : 8;
    }
    lf.lfHeight = -MulDiv(points, 96, 72);
    return MakeQFont(lf, 96);
}

std::unique_ptr<TControl> ControlFor(TDialog* dlg, const ControlTemplate& ct) {
    switch (ct.kind) {
    case ControlKind::LText:
    case ControlKind::RText:
    case ControlKind::CText:
    case ControlKind::Icon: return std::make_unique<TStatic>(dlg, ct.id);
    case ControlKind::Edit: return std::make_unique<TEdit>(dlg, ct.id);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return std::make_unique<TButton>(dlg, ct.id);
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox: return std::make_unique<TCheckBox>(dlg, ct.id);
    case ControlKind::RadioButton:
    case ControlKind::AutoRadioButton: return std::make_unique<TRadioButton>(dlg, ct.id);
    case ControlKind::GroupBox: return std::make_unique<TGroupBox>(dlg, ct.id);
    case ControlKind::ComboBox: return std::make_unique<TComboBox>(dlg, ct.id);
    case ControlKind::ListBox: return std::make_unique<TListBox>(dlg, ct.id);
    case ControlKind::ScrollBar: return std::make_unique<TScrollBar>(dlg, ct.id);
    case ControlKind::Custom:
        if (SameName(ct.className.substr(0, 8), "RichEdit")) {
            auto re = std::make_unique<TRichEdit>(dlg, ct.id, "", 0, 0, 0, 0);
            return re;
        }
        return std::make_unique<TStatic>(dlg, ct.id);
    }
    return std::make_unique<TStatic>(dlg, ct.id);
}

// Radio buttons from one WS_GROUP control up to the next form one exclusive group.
void GroupRadioButtons(TDialog& dlg, const DialogTemplate& t) {
    QButtonGroup* group = nullptr;
    for (const ControlTemplate& ct : t.controls) {
        TWindow* w = dlg.ChildWithId(ct.id);
        auto* radio = w ? WidgetAs<QRadioButton>(*w) : nullptr;
        if (!radio) {
            if (ct.style & WS_GROUP)
                group = nullptr;
            continue;
        }
        if (!group || (ct.style & WS_GROUP)) {
            group = new QButtonGroup(dlg.Impl().client);
            group->setExclusive(true);
        }
        radio->setAutoExclusive(false);
        group->addButton(radio);
    }
}

// Typing into a field that takes the focus this way replaces its text. The selection runs back
// to the first character, so that a text too long for the field shows its beginning.
void SelectWholeText(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const auto length = edit->text().size();
        edit->setSelection(static_cast<int>(length), -static_cast<int>(length));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        text->selectAll();
}

bool CanTakeFocus(const TWindow& control) {
    QWidget* w = control.Impl().client;
    return w && !w->isHidden() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// Chooses the dialog's first focus when its window is shown (by then the program has set the
// fields' texts and, if it wants to, the focus), and hands the keyboard back when it is hidden.
class ShowHideWatcher : public QObject {
public:
    ShowHideWatcher(QWidget* top, std::function<void(bool shown)> onChange)
        : QObject(top), onChange_(std::move(onChange)) {
        top->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == parent() && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
            onChange_(e->type() == QEvent::Show);
        return false;
    }

private:
    std::function<void(bool)> onChange_;
};

// The window manager gives a shown dialog the keyboard a moment later; a key typed meanwhile (a
// Return right after the key that opened it) waits for that and then reaches the dialog.
constexpr std::chrono::milliseconds kKeyboardWait{1000};

} // namespace

TDialog::TDialog(TWindow* parent, std::string_view templateName)
    : TWindow(parent, nullptr), templateName_(templateName) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    SetBkgndColor(kDialogColour);
}

TDialog::TDialog(TWindow* parent, std::string_view caption, int clientWidth, int clientHeight)
    : TWindow(parent, nullptr) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Attr.W = clientWidth;
    Attr.H = clientHeight;
    SetCaption(caption);
    SetBkgndColor(kDialogColour);
}

TDialog::~TDialog() = default;

TPoint TDialog::DialogUnitsToPixels(int x, int y) const {
    return {MulDiv(x, baseUnits_.cx, 4), MulDiv(y, baseUnits_.cy, 8)};
}

void TDialog::BindTemplateControls() {
    std::vector<TWindow*>& bound = controlOrder_;
    bound.clear();
    for (const ControlTemplate& ct : template_->controls) {
        // Several labels may share an id (-1): each template control gets a window of its own.
        TWindow* w = ChildWithId(ct.id);
        if (w && std::find(bound.begin(), bound.end(), w) != bound.end())
            w = nullptr;
        if (!w) {
            ownControls_.push_back(ControlFor(this, ct));
            w = ownControls_.back().get();
        }
        bound.push_back(w);
        auto* control = dynamic_cast<TControl*>(w);
        if (!control || !control->IsFromTemplate())
            continue;
        TPoint pos = DialogUnitsToPixels(ct.x, ct.y);
        TPoint size = DialogUnitsToPixels(ct.cx, ct.cy);
        control->Attr.Style = ct.style | WS_CHILD;
        control->Attr.X = pos.x;
        control->Attr.Y = pos.y;
        control->Attr.W = size.x;
        control->Attr.H = size.y;
        if (control->GetCaption().empty())
            control->SetCaption(ct.text);
    }
}

bool TDialog::Create() {
    if (GetHandle())
        return true;
    QFont font = DialogFont(nullptr);
    if (!templateName_.empty()) {
        template_ = FindDialogTemplate(templateName_);
        if (!template_)
            return false;
        font = DialogFont(template_);
        QFontMetrics fm(font);
        int chars = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseUnits_ = {(chars / 26 + 1) / 2, fm.height()};
        Attr.Style = (template_->style & ~WS_VISIBLE) | WS_POPUP;
        TPoint size = DialogUnitsToPixels(template_->cx, template_->cy);
        Attr.W = size.x;
        Attr.H = size.y;
        if (GetCaption().empty())
            SetCaption(template_->caption);
        BindTemplateControls();
    }
    // Centred over the owner (or the screen); the dialog classes move it where they want it.
    TRect owner = GetParent() && GetParent()->GetHandle()
                      ? GetParent()->GetWindowRect()
                      : TRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    Attr.X = owner.left + (owner.Width() - Attr.W) / 2;
    Attr.Y = owner.top + (owner.Height() - Attr.H) / 2;
    Impl().dialogFont = std::make_unique<QFont>(font);
    return TWindow::Create();
}

void TDialog::SetupWindow() {
    if (Impl().dialogFont && Impl().client)
        Impl().client->setFont(*Impl().dialogFont);
    TWindow::SetupWindow();
    if (template_)
        GroupRadioButtons(*this, *template_);
    ArrangeControls();
    QWidget* client = Impl().client;
    QWidget* top = Impl().TopWidget();
    if (!client || !top)
        return;
    // Clicks and Tab never leave the keyboard on the dialog's own surface.
    client->setFocusPolicy(Qt::NoFocus);
    HWND h = GetHandle();
    QObject::connect(qApp, &QApplication::focusChanged, client, [h](QWidget*, QWidget* now) {
        auto* dlg = dynamic_cast<TDialog*>(TWindow::FromHandle(h));
        for (TWindow* w = dlg ? WindowOfWidget(now) : nullptr; w; w = w->GetParent())
            if (w->GetParent() == dlg) {
                dlg->lastFocus_ = w->GetHandle();
                return;
            }
    });
    new ShowHideWatcher(top, [h](bool shown) {
        auto* dlg = dynamic_cast<TDialog*>(TWindow::FromHandle(h));
        if (!dlg)
            return;
        if (shown)
            dlg->FocusFirstControl();
        else if (!dlg->IsModal() && (dlg->HoldsFocus() || !QApplication::activeWindow()))
            ReturnFocus(nullptr, dlg->GetParent());
    });
}

void TDialog::ArrangeControls() {
    const std::vector<TWindow*>& order = template_ ? controlOrder_ : Children();
    QWidget* previous = nullptr;
    for (TWindow* c : order)
        if (QWidget* w = c->GetHandle() ? c->Impl().client.data() : nullptr) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    // The first control lies on top, frames and rectangles below all others.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (QWidget* w = (*it)->GetHandle() ? (*it)->Impl().client.data() : nullptr)
            w->raise();
    for (TWindow* c : order)
        if (c->GetHandle() && c->Impl().client && LiesBelowControls(*c))
            c->Impl().client->lower();
}

TWindow* TDialog::FirstTabStop() const {
    for (TWindow* c : template_ ? controlOrder_ : Children())
        if (c->GetHandle() && (c->Attr.Style & WS_TABSTOP) && CanTakeFocus(*c))
            return c;
    return nullptr;
}

void TDialog::FocusFirstControl() {
    QWidget* client = Impl().client;
    if (!client)
        return;
    if (QWidget* set = client->focusWidget(); set && set != client && client->isAncestorOf(set))
        return;
    TWindow* first = FirstTabStop();
    if (!first)
        return;
    QWidget* w = first->Impl().client;
    SelectWholeText(w);
    w->setFocus(Qt::TabFocusReason);
    lastFocus_ = first->GetHandle();
}

bool TDialog::HoldsFocus() const {
    QWidget* top = Impl().TopWidget();
    QWidget* f = QApplication::focusWidget();
    return top && (QApplication::activeWindow() == top || (f && top->isAncestorOf(f)));
}

void TDialog::EvSetFocus(HWND lostFocus) {
    TWindow::EvSetFocus(lostFocus);
    TWindow* c = TWindow::FromHandle(lastFocus_);
    if (!c || c->GetParent() != this || !CanTakeFocus(*c))
        c = FirstTabStop();
    if (c)
        c->Impl().client->setFocus(Qt::OtherFocusReason);
}

int TDialog::Execute() {
    // The keyboard goes back to the window that had it once the dialog ends, so that its keys
    // work at once.
    const QPointer<QWidget> focusBefore = QApplication::focusWidget();
    if (!Create())
        return -1;
    modal_ = true;
    ended_ = false;
    result_ = IDCANCEL;
    {
        // The dialog takes its input at once, also when its owner is busy; what waits for the
        // loops to end waits for it too, from before it shows.
        const ModalLoopScope modalLoop(*this);
        DialogKeys typedAhead(Impl().TopWidget());
        if (QWidget* top = Impl().TopWidget())
            top->setWindowModality(Qt::ApplicationModal);
        ShowWindow(SW_SHOW);
        if (!RunModalScripts(*this) && !ended_) {
            if (CancelUnscriptedModal()) {
                Destroy(IDCANCEL);
            } else {
                QEventLoop loop;
                loop_ = &loop;
                typedAhead.Release(kKeyboardWait);
                if (!ended_)
                    loop.exec();
                loop_ = nullptr;
            }
        }
    }
    if (GetHandle())
        TWindow::Destroy(result_);
    modal_ = false;
    ReturnFocus(focusBefore, GetParent());
    return result_;
}

void TDialog::Destroy(int retVal) {
    if (modal_ && !ended_) {
        result_ = retVal;
        ended_ = true;
        if (loop_)
            static_cast<QEventLoop*>(loop_)->quit();
    }
    // A modeless dialog hands the keyboard back to its owner; a modal run does so when it ends.
    const bool returnFocus = !modal_ && GetHandle() && !Impl().TearingDown() && HoldsFocus();
    TWindow::Destroy(retVal);
    if (returnFocus)
        ReturnFocus(nullptr, GetParent());
}

void TDialog::CmOk() {
    if (CanClose())
        Destroy(IDOK);
}

void TDialog::CmCancel() {
    Destroy(IDCANCEL);
}

void TDialog::EvCommand(UINT id, HWND control, UINT notifyCode) {
    if (notifyCode != 0) {
        EvChildNotify(id, notifyCode);
        return;
    }
    if (RouteCommand(id))
        return;
    if (id == IDOK)
        CmOk();
    else if (id == IDCANCEL)
        CmCancel();
}

void TDialog::EvClose() {
    CmCancel();
}

namespace {

// A plain letter that reaches the dialog (the keyboard is on a control that takes no text) clicks
// the button whose label marks that letter with "&", as Alt with the letter does.
bool ClickButtonMarked(const TDialog& dlg, const MSG& msg) {
    if ((msg.keyState & (MK_CONTROL | MK_ALT)) != 0)
        return false;
    for (TWindow* c : dlg.Children()) {
        auto* button =
            c->GetHandle() ? qobject_cast<QAbstractButton*>(c->Impl().client.data()) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        const QKeySequence marked = QKeySequence::mnemonic(button->text());
        if (marked.isEmpty() || VirtualKeyOf(marked[0].key()) != msg.wParam)
            continue;
        button->click();
        return true;
    }
    return false;
}

} // namespace

bool TDialog::PreProcessMsg(MSG& msg) {
    if (msg.message != WM_KEYDOWN)
        return false;
    if (ClickButtonMarked(*this, msg))
        return true;
    UINT id = 0;
    if (msg.wParam == VK_RETURN)
        id = static_cast<UINT>(GetDefaultId());
    else if (msg.wParam == VK_ESCAPE)
        id = IDCANCEL;
    if (id == 0)
        return false;
    DeliverCommand(*this, id);
    return true;
}

int TDialog::GetDefaultId() const {
    for (TWindow* c : Children())
        if (dynamic_cast<TButton*>(c) && !dynamic_cast<TCheckBox*>(c) &&
            (c->Attr.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && c->IsWindowVisible())
            return c->GetId();
    return IDOK;
}

void TDialog::SetDlgItemText(int id, std::string_view text) {
    if (auto* c = dynamic_cast<TControl*>(ChildWithId(id)))
        c->SetText(text);
}

std::string TDialog::GetDlgItemText(int id) const {
    auto* c = dynamic_cast<TControl*>(ChildWithId(id));
    return c ? c->GetText() : std::string();
}

namespace detail {

int ExecToolkitDialog(QDialog& dialog) {
    const ModalLoopScope modalLoop(dialog);
    DialogKeys typedAhead(&dialog);
    // Released from the dialog's own loop, once its window shows; not after it ended.
    const QObject released;
    QTimer::singleShot(0, &released, [&typedAhead] { typedAhead.Release(kKeyboardWait); });
    return dialog.exec();
}

// The keyboard goes back to the widget that had it before the dialog, else to the owner's
// window, so that its keys work at once.
void ReturnFocus(QWidget* before, TWindow* owner) {
    QWidget* target = before && before->isVisible() && before->isEnabled() ? before : nullptr;
    if (!target && owner && owner->GetHandle() && !owner->Impl().TearingDown()) {
        QWidget* client = owner->Impl().client;
        if (!client || !client->isVisible())
            return;
        QWidget* last = client->window()->focusWidget();
        target = last && last->isVisible() && last->isEnabled() ? last : client;
    }
    if (!target)
        return;
    Activate(*target);
    target->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace detail
