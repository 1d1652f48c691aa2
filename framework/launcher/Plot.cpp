#include "framework/launcher/Plot.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/Cp1252.h"
#include "base/Random.h"
#include "framework/launcher/CommandLine.h"
#include "framework/launcher/PlotFrame.h"
#include "platform/InstanceChannel.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

TPlot::TPlot(int& argc, char** argv, WindowKinds kinds, std::string startFileName,
             std::unique_ptr<TStartTurn> turn)
    : TApplication(argc, argv, "Quorvil"), kinds_(std::move(kinds)),
      startFileName_(std::move(startFileName)), turn_(std::move(turn)) {}

TPlot::~TPlot() = default;

void TPlot::InitMainWindow() {
    auto frame = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds_);
    frame->StartFileName = startFileName_;
    frame->StartTurn = std::move(turn_);
    SetMainWindow(std::move(frame));
}

HandOff HandOffStartFile(const std::string& channel, const std::string& name, std::FILE* messages) {
    using Result = TInstanceChannel::SendResult;
    const Result sent = TInstanceChannel::Send(channel, name);
    if (sent == Result::NoInstance)
        return HandOff::NoLauncher;
    if (sent == Result::Delivered)
        return HandOff::Opened;
    const int reason = sent == Result::Refused ? kStrHandoffRefused : kStrHandoffUnanswered;
    std::fprintf(messages, "Quorvil: %s %s\n", Cp1252ToUtf8(LoadStringRes(reason)).c_str(),
                 Cp1252ToUtf8(name).c_str());
    return HandOff::NotOpened;
}

int OwlMain(int argc, char** argv, const WindowKinds& kinds) {
    std::error_code failed;
    const std::u8string folder = std::filesystem::current_path(failed).u8string();
    const std::string folderText = Utf8ToCp1252(std::string(folder.begin(), folder.end()));
    std::string name;
    if (!StartFileOfCommandLine(argc, argv, folderText, name))
        std::fprintf(stderr, "Quorvil: %s\n", Cp1252ToUtf8(LoadStringRes(kStrNameTooLong)).c_str());
    const std::string channel = DisplayChannelName(kInstanceName);
    auto turn = std::make_unique<TStartTurn>(channel);
    switch (HandOffStartFile(channel, name)) {
    case HandOff::Opened: return 0;
    case HandOff::NotOpened: return 1;
    case HandOff::NoLauncher: break;
    }
    SeedProgramRandomFromClock();
    TPlot app(argc, argv, kinds, name, std::move(turn));
    return app.Run();
}
