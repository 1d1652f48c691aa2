#pragma once
// The program as a user starts it, for the live tests: the launcher with every window kind, in a
// settings folder of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/ProgramKinds.h"
#include "base/Random.h"
#include "framework/launcher/PlotFrame.h"
#include "tests/drivers/LiveInput.h"
#include "tests/support/TestFolder.h"

inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ") "
        << r.Width() << "x" << r.Height();
}

// A point of the window's client area, else of its title bar, that no other window covers, as a
// user picks one to click a window back to the front; nothing when it is covered everywhere.
inline std::optional<TPoint> UncoveredPointOf(const live::ScreenWindow& window) {
    for (const TRect& area : {window.client, window.titleBar})
        for (int y = area.top + 4; y < area.bottom; y += 8)
            for (int x = area.left + 4; x < area.right; x += 8) {
                bool covered = false;
                for (const live::ScreenWindow& other : live::TopWindows())
                    covered = covered || (other.handle != window.handle && !other.minimised &&
                                          other.frame.Contains({x, y}));
                if (!covered)
                    return TPoint{x, y};
            }
    return std::nullopt;
}

// Clicks an uncovered point of the first window with this caption.
inline bool ClickWindowCaptioned(const std::string& caption) {
    auto windows = live::WindowsCaptioned(caption);
    if (windows.empty())
        return false;
    std::optional<TPoint> p = UncoveredPointOf(windows.front());
    if (p)
        live::Click(*p);
    return p.has_value();
}

class LiveProgram {
public:
    // A fresh settings folder named after the test.
    LiveProgram() : LiveProgram(FreshTestFolder("qv_live")) {}
    explicit LiveProgram(std::filesystem::path folder) : folder_(std::move(folder)) {
        setenv("QUORVIL_SETTINGS_DIR", folder_.c_str(), 1);
    }
    ~LiveProgram() {
        Quit();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Starts the launcher as the program's start does: the random generator seeded (with the
    // same number each time, so that windows and dialogs are placed alike whichever tests ran
    // before), the launcher made, created and shown.
    TPlotFrame& Start() {
        ProgramRandom().Seed(1);
        launcher_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", ProgramWindowKinds());
        launcher_->InstanceName = "qv_live_" + std::to_string(::getpid());
        launcher_->Create();
        launcher_->ShowWindow(SW_SHOWNORMAL);
        return *launcher_;
    }
    TPlotFrame* Launcher() const { return launcher_.get(); }
    // Ends the launcher and every window it opened, as the program's end does.
    void Quit() {
        launcher_.reset();
        live::WaitUntil([] { return false; }, std::chrono::milliseconds(20));
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<TPlotFrame> launcher_;
};
