#pragma once
// The application object: owns the toolkit, creates the main window and runs the message loop.
#include <memory>

#include "platform/FrameWindow.h"

namespace detail {
struct AppImpl;
}

class TApplication {
public:
    // Starts the toolkit with the process's arguments. Numbers are formatted in the C locale
    // afterwards whatever the user's locale is.
    TApplication(int& argc, char** argv, const char* name = "Quorvil");
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* Current();

    // Creates the main window; the base makes a plain frame titled with the application name.
    virtual void InitMainWindow();
    void SetMainWindow(std::unique_ptr<TFrameWindow> window);
    TFrameWindow* GetMainWindow() const;

    // InitMainWindow, creates and shows the main window, then runs the message loop until the
    // main window is destroyed. Returns the exit code.
    int Run();
    // Ends the message loop.
    void Quit(int code = 0);

    int nCmdShow = SW_SHOWNORMAL;

private:
    std::unique_ptr<detail::AppImpl> impl_;
};
