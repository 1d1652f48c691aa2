#pragma once
// The program's start: the command line becomes one start-file name, which goes to a launcher
// that is already running, or else the application object TPlot makes the launcher.
#include <memory>
#include <string>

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

// Hands the name to the launcher listening under the channel's name. True when one runs (this
// process then ends, whether or not the name got through); false when none does.
bool HandOffStartFile(const std::string& channel, const std::string& name);

// The entry: 0 after a hand-off, else the result of the launcher's message loop.
int OwlMain(int argc, char** argv, const WindowKinds& kinds);
