/*
 * Lets tests drive real widgets from inside the process and watch the result. Window input such as
 * keys, mouse, drops and close requests is posted to the Qt event queue, so it takes effect only
 * once an event loop runs, while the dialog helpers act on a control before they return. Scripts
 * for modal dialogs and answers for choosers wait in one shared queue. Hooks installed during
 * static initialisation take entries from its front as dialogs open, and also record message
 * boxes, printed pages and the print abort dialog for later queries.
 */
#include "tests/drivers/TestSeam.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <utility>

#include "platform/FrameWindow.h"
#include "platform/Menu.h"
#include "platform/detail/FrameImpl.h"
#include "platform/detail/GdiImpl.h"
#include "platform/detail/KeyMap.h"
#include "platform/detail/LoopStack.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

using namespace detail;

namespace testseam {
namespace {

// Falls back to the client widget itself when no descendant has the focus, so a window without
// child controls still gets keys. Null only when the window has no client widget.
QWidget* FocusTarget(TWindow& w) {
    QWidget* c = w.Impl().client;
    if (!c)
        return nullptr;
    // Keys go where the user's would: the focused widget inside the window, if any.
    QWidget* f = c->focusWidget();
    return f && c->isAncestorOf(f) ? f : c;
}

// The timer of PostKeyAfter, owned by the application.
QTimer& KeyTimer() {
    // Created at the first call, so the application object must exist by then. Every caller gets
    // the same timer, which is why only one delayed key can be waiting across all windows.
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        return t;
    }();
    return *timer;
}

} // namespace

void PostKeyAfter(TWindow& window, UINT vk, int milliseconds, bool again) {
    QTimer& timer = KeyTimer();
    timer.stop();
    timer.setSingleShot(!again);
    // The timer is reused, so the connection of the previous call has to go first. Otherwise one
    // timeout would post the earlier keys along with the new one.
    QObject::disconnect(&timer, &QTimer::timeout, nullptr, nullptr);
    // The handle is kept instead of a reference, and looked up at each timeout: a window that went
    // away meanwhile gets no key. With again set, the timer goes on ticking until it is cancelled
    // or set anew.
    const HWND handle = window.GetHandle();
    QObject::connect(&timer, &QTimer::timeout, [handle, vk] {
        if (TWindow* w = TWindow::FromHandle(handle))
            PostKey(*w, vk);
    });
    timer.start(milliseconds);
}

// Stops single and repeating presses alike. Key events that a timeout has already posted stay in
// the event queue, and presses from PostMouseAfter have timers of their own and are not affected.
void CancelKeyAfter() {
    KeyTimer().stop();
}

void PostKey(TWindow& window, UINT vk, UINT keyState) {
    // The target is chosen now, not at delivery. Press and release go to the same widget, even
    // when handling the press moves the focus.
    QWidget* target = FocusTarget(window);
    if (!target)
        return;
    int key = QtKeyOf(vk);
    QString text = KeyText(vk, keyState);
    // postEvent takes ownership of the event, so it must come from new and must not be touched
    // afterwards.
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, key, ModsOf(keyState), text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, key, ModsOf(keyState), text));
}

void PostMouse(TWindow& window, UINT message, TPoint point, UINT keyState) {
    QWidget* c = window.Impl().client;
    if (!c)
        return;
    // The defaults stand for a plain move: WM_MOUSEMOVE and any message without a case below are
    // posted as MouseMove with no button.
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (message) {
    case WM_LBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        break;
    case WM_LBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        break;
    case WM_LBUTTONDBLCLK:
        type = QEvent::MouseButtonDblClick;
        button = Qt::LeftButton;
        break;
    case WM_RBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::RightButton;
        break;
    case WM_RBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::RightButton;
        break;
    case WM_RBUTTONDBLCLK:
        type = QEvent::MouseButtonDblClick;
        button = Qt::RightButton;
        break;
    case WM_MBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::MiddleButton;
        break;
    case WM_MBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::MiddleButton;
        break;
    default: break;
    }
    // These are the buttons held down, taken from keyState alone, while button above is the one
    // that changed. WM_LBUTTONDOWN with MK_LBUTTON gives left for both; with keyState 0 the press
    // still names the left button but reports none held.
    Qt::MouseButtons buttons;
    if (keyState & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (keyState & MK_RBUTTON)
        buttons |= Qt::RightButton;
    if (keyState & MK_MBUTTON)
        buttons |= Qt::MiddleButton;
    QPointF local(point.x, point.y);
    QPointF global = c->mapToGlobal(local);
    QCoreApplication::postEvent(
        c, new QMouseEvent(type, local, global, button, buttons, ModsOf(keyState)));
}

void PostMouseAfter(TWindow& window, UINT message, TPoint point, UINT keyState, int milliseconds) {
    const HWND handle = window.GetHandle();
    // Each call gets its own one-shot timer, so several mouse messages can wait at once, unlike
    // the single delayed key. The application as context drops the call if the application goes
    // first.
    QTimer::singleShot(milliseconds, QCoreApplication::instance(),
                       [handle, message, point, keyState] {
                           if (TWindow* w = TWindow::FromHandle(handle))
                               PostMouse(*w, message, point, keyState);
                       });
}

void CallAfter(int milliseconds, std::function<void()> call) {
    QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(call));
}

void NextPollIn(std::chrono::nanoseconds wait) {
    // The qualifier is needed: inside testseam the plain name would find this function again and
    // recurse without end.
    detail::NextPollIn(wait);
}

std::chrono::steady_clock::time_point NextPollAt() {
    return detail::NextPollAt();
}

void PostDrop(TWindow& window, const std::vector<std::string>& files) {
    // The toolkit only delivers drops inside a drag operation; post what its drop event does.
    auto* c = dynamic_cast<SurfaceWidget*>(window.Impl().client.data());
    if (!c)
        return;
    // The call runs later from the event loop, so it holds a guarded pointer, which turns null
    // when the widget is destroyed, and its own copy of the file list.
    QPointer<SurfaceWidget> target(c);
    QMetaObject::invokeMethod(
        c,
        [target, files] {
            if (target)
                target->DeliverDrop(files);
        },
        Qt::QueuedConnection);
}

// True says only that the request was posted. Whether the window closes is decided when its close
// event is handled.
bool ClickCloseBox(TWindow& window) {
    QWidget* shell = window.Impl().shell;
    if (!shell)
        return false;
    QApplication::postEvent(shell, new QCloseEvent());
    return true;
}

// Renders the widgets anew into a pixmap, so it does not show what is on the screen at the moment.
// The path is read in the local 8-bit encoding; false when there is no top widget or the file
// cannot be written.
bool SaveWindowImage(TWindow& window, const std::string& pngPath) {
    QWidget* top = window.Impl().TopWidget();
    return top && top->grab().save(QString::fromLocal8Bit(pngPath.c_str()), "PNG");
}

TBitmap GrabClientFromScreen(TWindow& window) {
    QWidget* client = window.Impl().client;
    if (!client || !client->isVisible() || !client->window()->windowHandle())
        return TBitmap(0, 0);
    QWidget* top = client->window();
    // grabWindow counts from the corner of the top-level window, so the client's origin is mapped
    // there first. A client 20 pixels below that corner is grabbed from y = 20.
    const QPoint at = client->mapTo(top, QPoint(0, 0));
    QScreen* screen = top->windowHandle()->screen();
    const QPixmap shot =
        screen->grabWindow(top->winId(), at.x(), at.y(), client->width(), client->height());
    TBitmap bitmap(client->width(), client->height());
    *bitmap.Impl().image = shot.toImage().convertToFormat(QImage::Format_RGB32);
    // On a scaled screen the shot may carry a ratio above 1. At ratio 2 an image 400 pixels wide
    // would be painted as 200 units; ratio 1 makes one unit one pixel.
    bitmap.Impl().image->setDevicePixelRatio(1);
    return bitmap;
}

// A window whose client is not a SurfaceWidget gives 0, the same as a surface not copied yet.
std::uint64_t ScreenCopies(TWindow& window) {
    const auto* surface = dynamic_cast<const SurfaceWidget*>(window.Impl().client.data());
    return surface ? surface->ScreenCopies() : 0;
}

bool ChooseMenuItem(TFrameWindow& frame, UINT id) {
    if (!frame.GetMenu() || !frame.GetMenu()->FindItem(id))
        return false;
    // Must come before the isEnabled test below, so that the decision rests on the enablers'
    // present answer and not on an older state.
    frame.UpdateMenuStates();
    auto& binding = BindingOf(frame);
    auto it = binding.actions.find(id);
    if (it == binding.actions.end() || it->second.empty())
        return false;
    // An id can have several actions; triggering just the first keeps it to one command per
    // choice. The result is true for a greyed item too, since it tells that the item exists, not
    // that it ran.
    QAction* a = it->second.front();
    if (a->isEnabled())
        a->trigger();
    return true;
}

MenuItemState MenuItem(TFrameWindow& frame, UINT id) {
    MenuItemState s;
    if (!frame.GetMenu())
        return s;
    // The enablers run before the item is read, so enabled, checked and text are current. An
    // unknown id leaves exists false and the other fields at their defaults.
    frame.UpdateMenuStates();
    const TMenu::Item* it = frame.GetMenu()->FindItem(id);
    if (!it)
        return s;
    s.exists = true;
    s.enabled = it->enabled;
    s.checked = it->checked;
    s.text = it->text;
    return s;
}

} // namespace testseam

// ---------------------------------------------------------------- modal scripts

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>
#include <deque>
#include <optional>

#include "platform/Dialog.h"
#include "platform/detail/TestHooks.h"

namespace testseam {
namespace {

// One queue entry, either a dialog script or a chooser answer; isAnswer tells which member counts.
// Both kinds share a queue so that their order relative to each other is kept.
struct ModalScript {
    DialogScript dialog;   // for dialogs and message boxes
    bool isAnswer = false; // for the toolkit's choosers (file, print dialogs)
    ChooserAnswer answer;
};

// A function-local static is built at first use, so the queue does not depend on the order in
// which globals are initialised.
std::deque<ModalScript>& Scripts() {
    static std::deque<ModalScript> q;
    return q;
}

std::vector<MessageBoxRecord>& Boxes() {
    static std::vector<MessageBoxRecord> v;
    return v;
}

bool g_cancelUnscripted = false;
// Both counters only grow; clearing scripts or message boxes does not reset them. A test should
// compare the values before and after its action.
int g_unscripted = 0;
int g_shown = 0;

// Null for an unknown id. Callers may pass the result straight to qobject_cast, which gives null
// for null.
QWidget* ControlWidget(TDialog& dialog, int id) {
    TWindow* w = dialog.GetDlgItem(id);
    return w ? w->Impl().client.data() : nullptr;
}

// sendEvent delivers at once, so the events can live on the stack and their effects are there when
// the call returns. PostKey, in contrast, waits for the event loop.
void SendKeyTo(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

void ScriptNextDialog(DialogScript script) {
    Scripts().push_back(ModalScript{std::move(script), false, {}});
}

void AnswerNextChooser(bool ok, std::string value) {
    Scripts().push_back(ModalScript{nullptr, true, ChooserAnswer{ok, std::move(value)}});
}

void ScriptNextMessageBox(int buttonId) {
    // The result of Click is dropped: if the button is missing, hidden or disabled, the box stays
    // open and the next dialog script in the queue gets it.
    ScriptNextDialog([buttonId](TDialog& d) { Click(d, buttonId); });
}

std::size_t PendingScripts() {
    return Scripts().size();
}
void ClearScripts() {
    Scripts().clear();
}
void SetCancelUnscriptedModals(bool on) {
    g_cancelUnscripted = on;
}
int UnscriptedModalCount() {
    return g_unscripted;
}
int ShownModalCount() {
    return g_shown;
}
const std::vector<MessageBoxRecord>& MessageBoxes() {
    return Boxes();
}
void ClearMessageBoxes() {
    Boxes().clear();
}

void TypeText(TDialog& dialog, int id, std::string_view text) {
    QWidget* w = ControlWidget(dialog, id);
    if (!w)
        return;
    // An editable combo box takes its typing in an inner line edit, so the keys must go there.
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        w = c->lineEdit();
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->selectAll();
    // Deletes the selected old text, so an empty new text just clears the field. The characters
    // that follow carry key code 0, and the field takes them from the event's text.
    SendKeyTo(w, Qt::Key_Delete, {});
    for (QChar c : FromCp1252(text))
        SendKeyTo(w, 0, QString(c));
}

bool Click(TDialog& dialog, int id) {
    auto* b = qobject_cast<QAbstractButton*>(ControlWidget(dialog, id));
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    // Runs the button's handlers before returning, so the dialog may already be closed when the
    // caller goes on.
    b->click();
    return true;
}

bool Select(TDialog& dialog, int id, int index) {
    QWidget* w = ControlWidget(dialog, id);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (index < 0 || index >= c->count())
            return false;
        c->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user. It is
        // emitted by hand so that handlers run, even when the index was current already.
        emit c->activated(index);
        return true;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        if (index < 0 || index >= l->count())
            return false;
        l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
}

// Picks its target by the same rule as FocusTarget, but delivers the key at once.
void PressKey(TDialog& dialog, UINT vk) {
    QWidget* client = dialog.Impl().client;
    if (!client)
        return;
    QWidget* f = client->focusWidget();
    QWidget* target = f && client->isAncestorOf(f) ? f : client;
    SendKeyTo(target, QtKeyOf(vk), KeyText(vk, 0));
}

std::string TextOf(TDialog& dialog, int id) {
    return dialog.GetDlgItemText(id);
}

std::string DisplayedText(TDialog& dialog, int id) {
    // displayText follows the echo mode, so a masked field yields its mask characters, here as
    // UTF-8. Other controls fall back to their plain text.
    if (auto* e = qobject_cast<QLineEdit*>(ControlWidget(dialog, id)))
        return e->displayText().toStdString();
    return TextOf(dialog, id);
}

bool IsChecked(TDialog& dialog, int id) {
    auto* b = qobject_cast<QAbstractButton*>(ControlWidget(dialog, id));
    return b && b->isChecked();
}

bool IsVisible(TDialog& dialog, int id) {
    QWidget* w = ControlWidget(dialog, id);
    return w && w->isVisible();
}

// Measures the text the control holds now. Controls other than line edits and labels give a room
// of zeros.
TextRoom RoomForText(TDialog& dialog, int id) {
    QWidget* w = ControlWidget(dialog, id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return RoomForText(dialog, id, ToCp1252(e->text()));
    if (auto* label = qobject_cast<QLabel*>(w))
        return RoomForText(dialog, id, ToCp1252(label->text()));
    return {};
}

TextRoom RoomForText(TDialog& dialog, int id, std::string_view text) {
    QWidget* w = ControlWidget(dialog, id);
    if (!w)
        return {};
    const QString shown = FromCp1252(text);
    TextRoom room;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The line of text as QLineEdit lays it out: the style's contents rectangle, less the
        // text margins and the two pixels the field keeps on either side; a text fits when it
        // leaves a pixel and the caret's width free behind it.
        constexpr int kLineMargin = 2;
        QStyleOptionFrame frame;
        frame.initFrom(e);
        frame.rect = e->contentsRect();
        frame.lineWidth =
            e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e) : 0;
        frame.state |= QStyle::State_Sunken;
        const QRect line = e->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, e)
                               .marginsRemoved(e->textMargins());
        const int caret = e->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, e);
        const QFontMetricsF fm(e->font());
        // With an advance of 80.4 and a caret 1 wide, 80 + 1 + 1 = 82 is needed. A contents
        // rectangle 100 wide offers 100 - 2 * 2 = 96, so that text fits.
        room.neededWidth = qRound(fm.horizontalAdvance(shown)) + 1 + caret;
        room.neededHeight = qCeil(fm.height());
        room.width = line.width() - 2 * kLineMargin;
        room.height = line.height();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect r = label->contentsRect();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // The height of 100000 leaves wrapped text free to grow downwards, so a text too long for
        // the label shows up as needed height. Without word wrap it shows up as needed width.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, r.width(), 100000), flags | int(label->alignment()), shown);
        room = {needed.width(), needed.height(), r.width(), r.height()};
    }
    return room;
}

} // namespace testseam

// ---------------------------------------------------------------- the program's hooks

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Printer.h"

namespace testseam {
namespace {

// Feeds queued scripts to the open dialog until it closes, the queue is empty, or a chooser answer
// is in front. With script A, an answer and script B queued, a dialog gets only A; B waits until a
// chooser has taken the answer. True means the dialog is gone.
bool RunScripts(TDialog& dialog) {
    ++g_shown;
    // Taken before any script runs, because a script may end the dialog. After that only the
    // handle is used to find out whether it still exists.
    HWND h = dialog.GetHandle();
    while (TWindow::FromHandle(h) && !Scripts().empty() && !Scripts().front().isAnswer) {
        // The entry leaves the queue before it runs. A script may open another modal dialog, which
        // comes back into this function and must find the next entry, not this one.
        DialogScript script = std::move(Scripts().front().dialog);
        Scripts().pop_front();
        script(dialog);
    }
    return !TWindow::FromHandle(h);
}

bool CancelUnanswered() {
    if (!g_cancelUnscripted)
        return false;
    ++g_unscripted;
    return true;
}

// Takes only an answer at the very front; a dialog script there stays queued. Without an answer
// the chooser is cancelled and counted if that is switched on, else nullopt reports that there is
// none.
std::optional<ChooserAnswer> NextChooserAnswer() {
    auto& q = Scripts();
    if (!q.empty() && q.front().isAnswer) {
        ChooserAnswer a = q.front().answer;
        q.pop_front();
        return a;
    }
    if (CancelUnanswered())
        return ChooserAnswer{false, {}};
    return std::nullopt;
}

// The returned index lets MessageBoxClosed find the record again; until then its result is 0.
std::size_t MessageBoxOpened(std::string_view caption, std::string_view text, UINT type) {
    Boxes().push_back({std::string(caption), std::string(text), type, 0});
    return Boxes().size() - 1;
}

void MessageBoxClosed(std::size_t box, int result) {
    // The list may have been cleared while the box was open, so an index past its end is ignored.
    if (box < Boxes().size())
        Boxes()[box].result = result;
}

std::string& OutputFolder() {
    static std::string folder;
    return folder;
}

// Not owned here; it holds whatever pointer the print hook passed last.
TDialog* g_printAbortDialog = nullptr;

std::vector<QImage>& PrintedPages() {
    static std::vector<QImage> pages;
    return pages;
}

// Linking the drivers installs the hooks before any test runs.
[[maybe_unused]] const bool g_installed = [] {
    TestHooks& hooks = Hooks();
    hooks.modalShown = RunScripts;
    hooks.cancelUnanswered = CancelUnanswered;
    hooks.chooserOpening = NextChooserAnswer;
    hooks.messageBoxOpened = MessageBoxOpened;
    hooks.messageBoxClosed = MessageBoxClosed;
    hooks.printFolder = [] { return OutputFolder(); };
    hooks.printAbortDialog = [](TDialog* dialog) { g_printAbortDialog = dialog; };
    // Each job replaces the pages of the one before, so they do not add up.
    hooks.printed = [](const std::vector<QImage>& pages) { PrintedPages() = pages; };
    return true;
}();

} // namespace

void SetPrintOutputFolder(const std::string& folder) {
    OutputFolder() = folder;
}

TDialog* PrintAbortDialog() {
    return g_printAbortDialog;
}

std::vector<TBitmap> LastPrintedPages() {
    std::vector<TBitmap> out;
    for (const QImage& img : PrintedPages()) {
        // The 1 x 1 size is a placeholder, since the page image replaces the bitmap's image.
        // QImage shares its pixels until one side writes, so changing a returned bitmap leaves the
        // stored page alone.
        TBitmap b(1, 1);
        *b.Impl().image = img;
        out.push_back(std::move(b));
    }
    return out;
}

// Null also when the clipboard claims a PNG but its bytes do not decode. The conversion to RGB32
// leaves the result without an alpha channel.
std::unique_ptr<TBitmap> ClipboardPng() {
    const QClipboard* board = QGuiApplication::clipboard();
    const QMimeData* data = board ? board->mimeData() : nullptr;
    if (!data || !data->hasFormat("image/png"))
        return nullptr;
    QImage image;
    if (!image.loadFromData(data->data("image/png"), "PNG"))
        return nullptr;
    auto bitmap = std::make_unique<TBitmap>(1, 1);
    *bitmap->Impl().image = image.convertToFormat(QImage::Format_RGB32);
    return bitmap;
}

void OfferOnClipboard(const std::string& type, const std::vector<std::uint8_t>& bytes) {
    auto offer = std::make_unique<QMimeData>();
    // This constructor copies the bytes, so the caller's vector need not outlive the call.
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    offer->setData(QString::fromStdString(type), data);
    // The window system offers it decoded as well, as the toolkit reads such bytes.
    offer->setImageData(QImage::fromData(data));
    // The clipboard takes ownership of the data, hence release instead of get.
    QGuiApplication::clipboard()->setMimeData(offer.release());
}

} // namespace testseam
