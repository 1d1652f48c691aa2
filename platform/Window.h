#pragma once
// TWindow: a window object is built without a platform window, gets it in Create (which runs
// SetupWindow), answers CanClose and is torn down in Destroy. Input reaches the virtual Ev*
// handlers as messages (Messages.h); Paint draws into the window's client surface.
//
// Teardown runs once per platform window, on the whole object, however the window ends: closed
// (CloseWindow: CanClose, then Destroy), destroyed by the program, destroyed with its parent or
// owner, or deleted while its platform window exists (delete runs Destroy before the first
// destructor). Each layer puts its clean-up in CleanupWindow and calls its base; destructors
// only free memory.
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Messages.h"
#include "platform/ResponseTable.h"
#include "platform/Win32Defs.h"

class TDC;
namespace detail {
struct WindowImpl;
}

// Files dropped on a window (WM_DROPFILES).
class TDropInfo {
public:
    explicit TDropInfo(std::vector<std::string> files) : files_(std::move(files)) {}
    int DragQueryFileCount() const { return static_cast<int>(files_.size()); }
    // Path of file i in Windows-1252 bytes; empty when i is out of range.
    std::string DragQueryFile(int i) const {
        return i >= 0 && i < DragQueryFileCount() ? files_[i] : std::string();
    }
    void DragFinish() {}

private:
    std::vector<std::string> files_;
};

class TWindow {
public:
    // Creation attributes, read by Create.
    struct TAttr {
        DWORD Style = WS_CHILD | WS_VISIBLE;
        DWORD ExStyle = 0;
        int X = 0;
        int Y = 0;
        int W = 0;
        int H = 0;
        int Id = 0;
        std::string AccelTable; // name of the accelerator resource, empty for none
    };
    TAttr Attr;

    TWindow(TWindow* parent, const char* title = nullptr);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // delete on a window (std::unique_ptr, containers of them) tears a window that still has
    // its platform window down first, while every layer of the object is still there.
    static void operator delete(TWindow* window, std::destroying_delete_t);
    // Frees the memory of an object whose constructor failed.
    static void operator delete(void* storage) { ::operator delete(storage); }

    // ---- life cycle ----
    virtual bool Create();
    virtual void SetupWindow();
    virtual bool CanClose();
    // Runs CleanupWindow, destroys the children and owned windows the same way, then the
    // platform window goes. Nothing happens without a platform window or while the teardown
    // runs. Overrides only end modal runs; clean-up belongs in CleanupWindow. A window in use by
    // a run on the stack (platform/Run.h) leaves the screen at once and is torn down once its
    // runs, ended now, have returned.
    virtual void Destroy(int retVal = 0);
    // CanClose, then Destroy: what the close box and WM_CLOSE do. Asked while the window is in
    // use by a run, it ends the run and asks once the run has returned.
    virtual void CloseWindow(int retVal = 0);
    // True while a close or destruction asked for during a run of the window waits for its
    // runs to return: the work they did was ended by it, not by the user's A.
    bool ClosePending() const;

    HWND GetHandle() const;
    static TWindow* FromHandle(HWND hwnd);
    TWindow* GetParent() const { return parent_; }
    // Makes this window a child (or owned window) of parent; only before Create.
    void SetParent(TWindow* parent);
    const std::vector<TWindow*>& Children() const { return children_; }
    // This window keeps the object of a child or owned window (made with this window as its
    // parent) and frees it when this object is freed; with freeOnDestroy already soon after its
    // platform window went, as for a window the user closes for good.
    template <class T>
    T& Adopt(std::unique_ptr<T> window, bool freeOnDestroy = false) {
        T& adopted = *window;
        AdoptWindow(std::move(window), freeOnDestroy);
        return adopted;
    }
    TWindow* ChildWithId(int id) const;
    int GetId() const { return Attr.Id; }
    // Calls `call` once no loop is open (no run, no modal loop), from the event loop: the loops
    // and the handlers that were running when it was asked for have all returned, so that it may
    // free the windows closed meanwhile. Not called once this object is freed.
    void CallAfterLoops(std::function<void()> call);

    // ---- caption, show, place ----
    void SetCaption(std::string_view title);
    std::string GetCaption() const;
    // The window's own caption back after a run showed its hint; `before` is the one it had.
    virtual void RestoreCaption(std::string_view before) { SetCaption(before); }
    bool ShowWindow(int cmdShow);
    bool IsWindowVisible() const;
    bool IsZoomed() const;
    bool IsIconic() const;
    bool MoveWindow(int x, int y, int w, int h, bool repaint = false);
    bool SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags);
    TRect GetClientRect() const;
    TRect GetWindowRect() const;
    void EnableWindow(bool on);
    bool IsWindowEnabled() const;
    void BringWindowToTop();
    // The window's large and small icon from the image resource of that name (PNG, BMP or ICO
    // bytes); the program's drawn icon when there is no such resource. False in that case.
    bool SetIconResource(std::string_view name);

    // ---- painting ----
    void Invalidate(bool erase = true);
    // A run of the window was cut short for another window (that window's abort key or close):
    // the loops have returned, and the window draws its picture whole again.
    virtual void DrawWholeAgain() { Invalidate(false); }
    void InvalidateRect(const TRect& rect, bool erase = true);
    // The smallest rectangle around what is invalid and waits for Paint; false when nothing is.
    bool GetUpdateRect(TRect& rect) const;
    // Runs Paint now for whatever is invalid (unless the window is in a modal loop).
    void UpdateWindow();
    void SetBkgndColor(COLORREF colour);

    // ---- focus, capture, timers, drops ----
    HWND SetFocus();
    static HWND GetFocus();
    HWND SetCapture();
    static void ReleaseCapture();
    static HWND GetCapture();
    bool SetTimer(UINT id, UINT milliseconds);
    bool KillTimer(UINT id);
    void DragAcceptFiles(bool accept);

    // ---- window properties ----
    void SetProp(std::string_view name, std::intptr_t value);
    std::intptr_t GetProp(std::string_view name) const;
    std::intptr_t RemoveProp(std::string_view name);

    // ---- messages ----
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Translates a message into a call of the matching Ev* handler.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Sees a key message before it is dispatched (frames translate accelerators here); true
    // when the message was consumed.
    virtual bool PreProcessMsg(MSG& msg);
    // Looks a command up in this class's response table; the base has none. Subclasses look in
    // their own table first and then return their base class's Find.
    virtual bool Find(TEventInfo& ev);
    // Runs the command handler of id (this window, then its client window for frames); false
    // when no table knows it.
    virtual bool RouteCommand(UINT id);
    // Asks the enabler of id; the returned enabler says whether any enabler answered.
    virtual TCommandEnabler QueryCommand(UINT id);
    // Whether some response table has a handler for id.
    virtual bool HasCommand(UINT id);

    // ---- handlers ----
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    virtual bool EvEraseBkgnd(TDC& dc);
    // Commands (notification code 0: menus, accelerators, button clicks) go to the response
    // tables; other notifications of child controls go to EvChildNotify.
    virtual void EvCommand(UINT id, HWND control, UINT notifyCode);
    virtual void EvChildNotify(UINT id, UINT notifyCode);
    virtual void EvHScroll(UINT code, UINT thumbPos, HWND scrollBar);
    virtual void EvVScroll(UINT code, UINT thumbPos, HWND scrollBar);
    virtual void EvLButtonDown(UINT modKeys, const TPoint& point);
    virtual void EvLButtonUp(UINT modKeys, const TPoint& point);
    virtual void EvLButtonDblClk(UINT modKeys, const TPoint& point);
    virtual void EvRButtonDown(UINT modKeys, const TPoint& point);
    virtual void EvRButtonUp(UINT modKeys, const TPoint& point);
    virtual void EvRButtonDblClk(UINT modKeys, const TPoint& point);
    virtual void EvMButtonDown(UINT modKeys, const TPoint& point);
    virtual void EvMButtonUp(UINT modKeys, const TPoint& point);
    virtual void EvMButtonDblClk(UINT modKeys, const TPoint& point);
    virtual void EvMouseMove(UINT modKeys, const TPoint& point);
    virtual void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    virtual void EvKeyUp(UINT key, UINT repeatCount, UINT flags);
    virtual void EvChar(UINT key, UINT repeatCount, UINT flags);
    virtual void EvTimer(UINT timerId);
    virtual void EvSize(UINT sizeType, const TSize& size);
    virtual void EvMove(const TPoint& clientOrigin);
    virtual void EvSetFocus(HWND lostFocus);
    virtual void EvKillFocus(HWND getFocus);
    virtual void EvDropFiles(TDropInfo dropInfo);
    virtual void EvClose();
    virtual void EvWinIniChange(const char* section);

    // ---- platform internals ----
    detail::WindowImpl& Impl() const { return *impl_; }
    // Number of the platform's control kind; generic windows are 0.
    virtual int ControlKind() const { return 0; }

protected:
    // A layer's clean-up, run once by Destroy on the whole object while the platform window
    // and the children still exist. Overriders do their part and then call their base.
    virtual void CleanupWindow() {}

    // Lets a subclass run code once the platform window exists but before SetupWindow of its
    // children; the base creates the children that have not been created yet.
    void CreateChildren();

private:
    friend struct detail::WindowImpl;
    void AddChild(TWindow* child);
    void RemoveChild(TWindow* child);
    // Destroys the children and lets the platform window go, without calling this window's
    // virtual functions.
    void ReleasePlatformWindow();
    void CloseAfterRuns(int retVal);
    void DestroyAfterRuns();
    TWindow* FirstLiveChild() const;
    void AdoptWindow(std::unique_ptr<TWindow> window, bool freeOnDestroy);
    // Frees the adopted window once no loop is open, if it has no platform window then: a window
    // closed from a poll is still used by the loop and the handler below the poll.
    void FreeAdoptedLater(TWindow* window);

    TWindow* parent_;
    std::vector<TWindow*> children_;
    std::unique_ptr<detail::WindowImpl> impl_;
    // Freed after the destructor's body, when the children no longer point back here.
    std::vector<std::unique_ptr<TWindow>> adopted_;
};
