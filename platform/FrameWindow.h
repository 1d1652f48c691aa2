#pragma once
// Frame windows: a top-level window with an optional menu bar, accelerators and a client
// window that fills its client area.
#include <memory>

#include "platform/Accel.h"
#include "platform/Window.h"

class TMenu;

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title = nullptr, TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false);
    ~TFrameWindow() override;

    // The client window becomes a child of this frame filling its client area.
    void SetClientWindow(TWindow* client);

    // Accelerators that raise commands of this frame. While the frame runs a modal loop the
    // command waits until the loop has ended.
    void SetAcceleratorTable(TAccelTable table);
    const TAccelTable& GetAcceleratorTable() const;

    // Menu bar (Menu.h). The frame asks the command enablers before a menu is shown.
    void SetMenu(std::unique_ptr<TMenu> menu);
    // Loads a menu (and the accelerator table of the same name when Attr.AccelTable names it)
    // from the program's resources.
    bool AssignMenu(const char* name);
    TMenu* GetMenu() const;
    // Refreshes the menu bar after check marks or texts changed.
    void DrawMenuBar();
    // Builds the menu bar again after items were added to or removed from the menu.
    void RebuildMenuBar();
    // Runs the enablers of every menu item now, as before showing a menu.
    void UpdateMenuStates();

    void SetupWindow() override;
    void EvSize(UINT sizeType, const TSize& size) override;
    bool PreProcessMsg(MSG& msg) override;
    bool RouteCommand(UINT id) override;
    TCommandEnabler QueryCommand(UINT id) override;
    void EvSetFocus(HWND lostFocus) override;

private:
    void PlaceClient();
    TWindow* client_ = nullptr;
    TAccelTable accel_;
    std::unique_ptr<TMenu> menu_;
};
