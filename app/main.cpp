// Starts Quorvil: the application object and, until the launcher exists, a plain frame window
// titled "Quorvil".
#include <memory>

#include "base/GlobalConstants.h"
#include "base/Random.h"
#include "platform/Application.h"
#include "platform/System.h"

namespace {

class TMainFrame : public TFrameWindow {
public:
    TMainFrame() : TFrameWindow(nullptr, "Quorvil") {}
    void SetupWindow() override {
        TFrameWindow::SetupWindow();
        SetIconResource("PLOTICON");
    }
};

class TQuorvilApp : public TApplication {
public:
    using TApplication::TApplication;
    void InitMainWindow() override { SetMainWindow(std::make_unique<TMainFrame>()); }
};

} // namespace

int main(int argc, char** argv) {
    TQuorvilApp app(argc, argv, "Quorvil");
    InitGlobalConstants();
    SeedProgramRandomFromClock();
    return app.Run();
}
