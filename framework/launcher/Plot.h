#pragma once
// The program's start: the command line becomes one start-file name, which goes to a launcher
// that is already running, or else the application object TPlot makes the launcher.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "framework/launcher/StartFileCheck.h"
#include "framework/launcher/WindowKinds.h"
#include "platform/Application.h"

class TStartTurn;

class TPlot : public TApplication {
public:
    // `turn`: this start's turn among starts of the program, given back once the launcher
    // listens for the starts after it.
    TPlot(int& argc, char** argv, WindowKinds kinds, std::string startFileName,
          std::unique_ptr<TStartTurn> turn = nullptr);
    ~TPlot() override;
    // Makes the launcher titled "Quorvil" with the start-file name as its main window.
    void InitMainWindow() override;

private:
    WindowKinds kinds_;
    std::string startFileName_;
    std::unique_ptr<TStartTurn> turn_;
};

// What became of a start's file offered to a running launcher.
enum class HandOff {
    NoLauncher, // none runs: this start becomes the launcher
    Opened,     // the launcher confirmed that it took the file
    NotOpened,  // the launcher refused the file or did not confirm it; the start said so
};

// Offers the name to the launcher listening under the channel's name; a file that was not taken
// is reported as a line on the stream (the program's name, the reason and the name).
HandOff HandOffStartFile(const std::string& channel, const std::string& name,
                         std::FILE* messages = stderr);

// The start file of the command line started in the folder (Windows-1252), checked before
// anything opens; a name that opens nothing is reported as a line on the stream (the program's
// name, the reason and the name) and its fault returned.
StartFileFault StartFileOfStart(int argc, const char* const* argv, std::string_view folder,
                                std::string& name, std::FILE* messages = stderr);

// The entry: 1 for a name that opens nothing (nothing is started) and when the running launcher
// did not take the file, 0 after a confirmed hand-off, else the result of the launcher's message
// loop.
int OwlMain(int argc, char** argv, const WindowKinds& kinds);
