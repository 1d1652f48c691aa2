// Starts Quorvil: the application object and, until the launcher exists, a plain frame window
// titled "Quorvil".
#include <memory>

#include "platform/Application.h"
#include "platform/System.h"

namespace {

class TMainFrame : public TFrameWindow {
public:
    TMainFrame() : TFrameWindow(nullptr, "Quorvil") {}
    void SetupWindow() override
    {
        TFrameWindow::SetupWindow();
        SetIconResource("PLOTICON");
    }
};

class TQuorvilApp : public TApplication {
public:
    using TApplication::TApplication;
    void InitMainWindow() override { SetMainWindow(std::make_unique<TMainFrame>()); }
};

}  // namespace

int main(int argc, char** argv)
{
    TQuorvilApp app(argc, argv, "Quorvil");
    SeedRandom(static_cast<std::uint32_t>(TickCount() ^ static_cast<std::uint64_t>(ClockSeconds() * 1000)));
    return app.Run();
}
