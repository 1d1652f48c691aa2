#include "framework/launcher/Plot.h"

#include <cstdio>
#include <memory>

#include "base/Cp1252.h"
#include "base/Random.h"
#include "framework/launcher/CommandLine.h"
#include "framework/launcher/PlotFrame.h"
#include "platform/InstanceChannel.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

TPlot::TPlot(int& argc, char** argv, WindowKinds kinds, std::string startFileName)
    : TApplication(argc, argv, "Quorvil"), kinds_(std::move(kinds)),
      startFileName_(std::move(startFileName)) {}

void TPlot::InitMainWindow() {
    auto frame = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds_);
    frame->StartFileName = startFileName_;
    SetMainWindow(std::move(frame));
}

bool HandOffStartFile(const std::string& channel, const std::string& name) {
    using Result = TInstanceChannel::SendResult;
    const Result sent = TInstanceChannel::Send(channel, name);
    if (sent == Result::Refused)
        std::fprintf(stderr, "Quorvil: %s %s\n",
                     Cp1252ToUtf8(LoadStringRes(kStrHandoffRefused)).c_str(),
                     Cp1252ToUtf8(name).c_str());
    return sent != Result::NoInstance;
}

int OwlMain(int argc, char** argv, const WindowKinds& kinds) {
    std::string name;
    if (!CommandLineFileName(argc, argv, name))
        std::fprintf(stderr, "Quorvil: %s\n", Cp1252ToUtf8(LoadStringRes(kStrNameTooLong)).c_str());
    if (HandOffStartFile(kInstanceName, name))
        return 0;
    SeedProgramRandomFromClock();
    TPlot app(argc, argv, kinds, name);
    return app.Run();
}
