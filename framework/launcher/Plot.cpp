/*
 * Starts the program or passes its start file to a launcher that is already running. OwlMain
 * checks the file name first, then tries the hand-off over the instance channel, and builds a
 * TPlot only when no launcher answers to that channel. InitMainWindow later gives the frame the
 * start file and the start turn.
 */
#include "framework/launcher/Plot.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "base/Cp1252.h"
#include "base/Random.h"
#include "framework/launcher/CommandLine.h"
#include "framework/launcher/PlotFrame.h"
#include "framework/launcher/StartFileCheck.h"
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
    // Ownership moves to the frame and turn_ is null from here on, so this can supply only one
    // frame.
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
    // Both remaining results mean that a launcher exists but did not take the file. They differ
    // only in the message, and the caller ends without opening a second launcher.
    const int reason = sent == Result::Refused ? kStrHandoffRefused : kStrHandoffUnanswered;
    std::fprintf(messages, "Quorvil: %s %s\n", Cp1252ToUtf8(LoadStringRes(reason)).c_str(),
                 Cp1252ToUtf8(name).c_str());
    return HandOff::NotOpened;
}

StartFileFault StartFileOfStart(int argc, const char* const* argv, std::string_view folder,
                                std::string& name, std::FILE* messages) {
    const bool fits = StartFileOfCommandLine(argc, argv, folder, name);
    // The file itself is checked only when the name fits, because name is empty otherwise.
    const StartFileFault fault = fits ? CheckStartFile(name) : StartFileFault::TooLong;
    if (fault != StartFileFault::None) {
        // A name too long to keep is shown as it was given.
        const std::string shown = fits ? Cp1252ToUtf8(name) : JoinedArguments(argc, argv);
        std::fprintf(messages, "Quorvil: %s %s\n",
                     Cp1252ToUtf8(LoadStringRes(StartFileFaultText(fault))).c_str(), shown.c_str());
    }
    return fault;
}

int OwlMain(int argc, char** argv, const WindowKinds& kinds) {
    // With the error code argument, a current folder that cannot be determined does not throw.
    std::error_code failed;
    const std::u8string folder = std::filesystem::current_path(failed).u8string();
    const std::string folderText = Utf8ToCp1252(std::string(folder.begin(), folder.end()));
    std::string name;
    if (StartFileOfStart(argc, argv, folderText, name) != StartFileFault::None)
        return 1;
    const std::string channel = DisplayChannelName(kInstanceName);
    // Made before the hand-off and later moved into the application, so it spans the time between
    // finding no launcher and setting up the frame. The early returns destroy it.
    auto turn = std::make_unique<TStartTurn>(channel);
    switch (HandOffStartFile(channel, name)) {
    case HandOff::Opened: return 0;
    case HandOff::NotOpened: return 1;
    case HandOff::NoLauncher: break;
    }
    // Reached only by the process that becomes the launcher, and done before the application and
    // its windows exist.
    SeedProgramRandomFromClock();
    TPlot app(argc, argv, kinds, name, std::move(turn));
    return app.Run();
}
