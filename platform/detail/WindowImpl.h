#pragma once
// Platform-internal state of a window: its widgets, client surface, invalid region and timers.
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Window.h"

class QDialog;
class QKeyEvent;
class QPainter;
class QTimer;
class QVBoxLayout;

namespace detail {

// The stages of a window's platform life, one at a time.
enum class WindowLife : std::uint8_t {
    None,         // no platform window: before Create, after the teardown
    Live,         // made (Create has its widgets), taking input
    CloseWaits,   // a close asked for while the window was in use waits for its runs to return
    DestroyWaits, // so does a destruction (asked meanwhile, it follows a close that waits)
    TearingDown,  // Destroy runs: CleanupWindow, the children, then the platform window goes
};

// A close or a destruction waits: every run of the window starts ended.
inline bool WaitsToClose(WindowLife life) {
    return life == WindowLife::CloseWaits || life == WindowLife::DestroyWaits;
}

struct WindowImpl {
    explicit WindowImpl(TWindow& w) : self(w) {}
    ~WindowImpl();

    TWindow& self;
    HWND handle = nullptr;
    std::string caption;
    // The client-area widget (a surface widget, or the toolkit's control for controls).
    QPointer<QWidget> client;
    // The top-level frame around the client widget of windows that are not child windows.
    QPointer<QWidget> shell;
    QVBoxLayout* shellLayout = nullptr;
    // What the window has drawn; the toolkit's repaint copies it to the screen.
    std::shared_ptr<QImage> surface = std::make_shared<QImage>();
    QRegion invalid;
    bool eraseInvalid = false;
    COLORREF eraseColour = RGB(255, 255, 255);
    bool hasEraseColour = true;
    std::map<UINT, std::unique_ptr<QTimer>> timers;
    std::map<std::string, std::intptr_t> props;
    bool acceptsFiles = false;
    std::unique_ptr<QFont> dialogFont; // dialogs: the template's font
    WindowLife life = WindowLife::None;
    // Two marks stand beside the stages, each holding across them. The object is deleted: from
    // the delete to the object's end, through the teardown that the delete forces at whatever
    // stage it comes, a run on the stack or not.
    bool deleting = false;
    // A run of the window was ended for another window: it draws whole again after the loops,
    // the window living on meanwhile (a close that waits by then drops the redraw).
    bool drawWholePending = false;
    // Adopted windows: the parent frees the object soon after its platform window went.
    bool freeOnDestroy = false;
    // Context of the deferred frees of this window's closed windows; going with the window, it
    // drops the pending ones.
    std::unique_ptr<QObject> freeContext;

    bool TearingDown() const { return life == WindowLife::TearingDown; }
    QWidget* TopWidget() const { return shell ? shell.data() : client.data(); }
    // Resizes the surface to the client widget's size, keeping what is drawn.
    void ResizeSurface(int w, int h);
    // Calls Paint for the invalid region (no-op while the window is busy).
    void PaintInvalid();
};

// A surface widget shows a window's client surface and turns input into messages.
class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(WindowImpl* impl, QWidget* parent);
    void Detach() { impl_ = nullptr; }
    // Files dropped on the surface reach the window's drop handler.
    void DeliverDrop(std::vector<std::string> files);
    // How many times the surface was copied to the screen (flushes and repaints).
    std::uint64_t ScreenCopies() const { return screenCopies_; }
    // Inside this widget's own paint (a loop that the window's Paint runs): copies the area of
    // the surface to the screen now and returns true; false outside it.
    bool CopyInOwnPaint(const QRect& area);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Draws the area of the surface (in client coordinates) with the painter.
    void CopySurface(QPainter& p, const QImage& surface, const QRect& wanted);

    WindowImpl* impl_;
    std::uint64_t screenCopies_ = 0;
    // While the toolkit's paint runs Paint: the area it paints, and whether a loop inside it has
    // shown that area yet.
    QRect paintArea_;
    bool paintAreaShown_ = false;
};

// The top-level frame of overlapped and pop-up windows: optional menu bar above the client.
class ShellWidget : public QWidget {
public:
    ShellWidget(WindowImpl* impl, QWidget* owner);
    void Detach() { impl_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    WindowImpl* impl_;
};

// ---- message core ----

// The modal loop of a dialog or message box for its lifetime: the dialog and the windows it owns
// take their input at once, even while a window below it is busy. Given a toolkit dialog (file,
// print), it is that dialog's loop: the keys typed there, the abort key too, stay there. An open
// popup of the toolkit (a menu, a list) is such a frame as well, from its showing to its hiding.
class ModalLoopScope {
public:
    explicit ModalLoopScope(TWindow& dialog);
    explicit ModalLoopScope(QWidget& toolkitDialog);
    ~ModalLoopScope();
    ModalLoopScope(const ModalLoopScope&) = delete;
    ModalLoopScope& operator=(const ModalLoopScope&) = delete;

private:
    HWND handle_ = nullptr;
    QWidget* toolkit_ = nullptr;
    bool open_ = false;
};

// The toolkit's own modal dialog (choosing a file, printing) in its modal loop: it takes the
// keys typed ahead of it as our dialogs do. Returns what its exec returned.
int ExecToolkitDialog(QDialog& dialog);

// Installs, once, the message core's watch over the toolkit's events: the popups that are
// frames, the repaints a paint defers. Every window's creation calls it.
void WatchLoops();

// Input other than keys for a window: queued while the window is busy, else dispatched.
void DeliverInput(TWindow& w, const MSG& msg);
// A key typed into the window (its message built from the toolkit's event): kept waiting in the
// key router's queue while the window is busy (the abort key for the run that takes it), else
// dispatched with accelerator translation and the character of a key press.
void DeliverKey(TWindow& w, const QKeyEvent& key);
// While a loop runs, a key the toolkit delivers to one of its own controls (a dialog's field):
// true when the control does not get it (it waits for a run, or an open popup has the keyboard).
bool HoldsControlKey(QWidget& control, const QKeyEvent& key);
// The place of input that starts to wait, among all that waits (messages and keys).
std::uint64_t NextArrival();
// A command for a window (menu, accelerator): dispatched now, or kept until the window's run has
// ended.
void DeliverCommand(TWindow& w, UINT id);
// Dispatches one message to its window.
LRESULT DispatchNow(TWindow& w, const MSG& msg);
// Drops what waits for a window that goes, or the waiting ticks of a timer that stops.
void ForgetHeldInput(HWND h);
void ForgetHeldTimer(HWND h, UINT id);
// Drops what waits for the window and the windows it owns, the abort keys pressed in them too.
void ForgetHeldFor(const TWindow& window);
// A busy window left its invalid region unpainted.
void NotePaintHeld();
// Calls `call` from the toolkit's event loop once no loop is open, so that every handler that was
// running when it was asked for has returned; dropped when the context goes first.
void CallAfterLoops(QObject& context, std::function<void()> call);
// Whether the window is in use by what is on the stack: a run of it or of a window it owns, or a
// paint of one of them. Such a window is not destroyed before they have returned.
bool InUse(const TWindow& window);
// Ends the runs on the stack that keep the window in use, and every run started inside them, as
// the abort key does; what waited for the window and the windows it owns is dropped.
void EndRunsOf(const TWindow& window);
// Ends the runs opened inside the dialog's modal loop (a paint that a window's drawing started
// meanwhile), so that its answer acts at once; their windows draw whole again afterwards.
void EndRunsInside(const TWindow& dialog);
// A toolkit widget that went with its window is freed once no loop is open: a handler of it may
// still be on the stack below a loop's look at the input.
void FreeWidgetAfterLoops(QWidget* widget);
// Toolkit key codes to the window system's key codes and key-state bits.
UINT VirtualKeyOf(int qtKey);
// The key message of a toolkit key event for a window.
MSG KeyMessage(HWND h, const QKeyEvent& e, bool down);
DWORD MessageTime();

} // namespace detail

namespace detail {
// Builds the client widget of a window: a surface widget for plain windows, the toolkit's
// control for control kinds (see Controls).
QWidget* MakeClientWidget(WindowImpl& impl, QWidget* parent);
// The window whose client widget is w (or an ancestor of w), null when none.
TWindow* WindowOfWidget(const QWidget* w);
void TagWidget(QWidget* w, HWND h);
// Every window that has a platform window, in no particular order.
std::vector<TWindow*> AllWindows();
// The text a control shows, and setting it (defined with the controls).
std::string ControlText(const TWindow& control);
void SetControlText(TWindow& control, std::string_view text);
// Control kinds other than plain windows (defined with the controls).
QWidget* MakeControlWidget(WindowImpl& impl, QWidget* parent);
// Called when a window's platform window is gone (the application quits with its main window).
void OnWindowDestroyed(HWND h);
// After a dialog: the keyboard goes back to the widget that had it before, else to the owner's
// window, so that its keys work at once.
void ReturnFocus(QWidget* before, TWindow* owner);
} // namespace detail
