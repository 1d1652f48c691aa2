#pragma once
// TPlotFrame: the launcher, a small frame window with the menu "PLOTMENU" that opens graph
// windows of every kind, documents by their extension (from the command line, from files dropped
// on it and from a second start of the program) and remembers its placement and two start-up
// options in "qv.ini".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/launcher/BackGrnd.h"
#include "framework/launcher/LauncherSettings.h"
#include "framework/launcher/WindowKinds.h"
#include "platform/FrameWindow.h"
#include "platform/InstanceChannel.h"

class TZEBWin;

// The name of the window property that marks a running launcher; its hand-off channel is named
// after it and the display.
inline constexpr const char* kInstanceName = "qvdeprev";

class TPlotFrame : public TFrameWindow {
public:
    TPlotFrame(TWindow* parent, const char* title, WindowKinds kinds);
    ~TPlotFrame() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void EvSize(UINT sizeType, const TSize& size) override;
    void EvMove(const TPoint& clientOrigin) override;
    void EvDropFiles(TDropInfo dropInfo) override;

    // Opens the document in a new window of the kind its extension names; nothing for another
    // extension. The window made, or null.
    TZEBWin* OpenByExtension(const std::string& name);
    // A file named to the launcher (the command line, a second start): opened by its extension
    // when it is a readable file of a document kind, else a message says why not. A window that
    // read nothing (it said why) is closed again: no empty window stays for it.
    void OpenNamedFile(const std::string& name);
    // The window factories: a new window (name empty) or one that opens the document. Null when
    // the kind does not exist or its window could not be made.
    TZEBWin* CreatePlot2Win(const std::string& name);
    TZEBWin* CreatePlot3Win(const std::string& name);
    TZEBWin* NewMapper(const std::string& name, bool complexPlane);
    TZEBWin* NewPlanetsWin(const std::string& name);
    TZEBWin* NewQuiz();
    // A name handed over by a second start: the launcher is restored and raised, and a name of
    // two characters or more opened as a named file.
    void EvOpenRequest(const std::string& name);
    void UpdateStartMenu();

    // The graph windows opened so far that are still open.
    std::vector<TZEBWin*> OpenWindows() const;

    // ---- fields ----
    std::int16_t Counter2D = 0;
    std::int16_t Counter3D = 0;
    std::int16_t CounterMapper = 0; // shared by the real-plane and complex-plane mappers
    std::int16_t CounterPlanets = 0;
    LauncherSettings Settings;
    bool MaximisePending = false;
    std::string SettingsFileName = "qv.ini";
    // The document of the command line; opened when the launcher is first shown.
    std::string StartFileName;
    // The hand-off channel's name, one per display (tests give their own).
    std::string InstanceName = DisplayChannelName(kInstanceName);
    // This start's turn among starts of the program: given back once the launcher listens.
    std::unique_ptr<TStartTurn> StartTurn;
    // Hidden graph-window base that shows the help text and the About box.
    std::unique_ptr<TZEBWin> ServiceWindow;

protected:
    // Writes "qv.ini" and stops listening for other instances; a settings file that cannot be
    // written is reported (once: the launcher closes once).
    void CleanupWindow() override;

private:
    void CmNew2D() { CreatePlot2Win({}); }
    void CmNew3D() { CreatePlot3Win({}); }
    void CmQuiz() { NewQuiz(); }
    void CmMapperXY() { NewMapper({}, false); }
    void CmMapperZ() { NewMapper({}, true); }
    void CmPlanets() { NewPlanetsWin({}); }
    void CmOpenLastFile();
    void CmUseDefaults();
    void CmHelp();
    void CmAbout();
    void CmExit() { CloseWindow(0); }
    void Ce2D(TCommandEnabler& ce) { ce.Enable(static_cast<bool>(kinds_.plot2d)); }
    void Ce3D(TCommandEnabler& ce) { ce.Enable(static_cast<bool>(kinds_.plot3d)); }
    void CeQuiz(TCommandEnabler& ce) { ce.Enable(static_cast<bool>(kinds_.quiz)); }
    void CeMapper(TCommandEnabler& ce) { ce.Enable(static_cast<bool>(kinds_.mapper)); }
    void CePlanets(TCommandEnabler& ce) { ce.Enable(static_cast<bool>(kinds_.planets)); }

    void FirstShow();
    void ReadSettingsFile();
    void TrackPlacement();
    void MakeServiceWindow();
    // OpenNamedFile without the message: its text (the reason and the name), empty when the file
    // was opened or its window said why not.
    std::string OpenOrSayWhyNot(const std::string& name);
    StartOptions DocumentOptions(const std::string& name) const;
    // Makes a window with the maker, counts it, sets the options, creates and shows it.
    TZEBWin* OpenGraphWindow(const GraphWindowMaker& maker, const std::string& title,
                             std::int16_t* counter, const StartOptions& options);
    TZEBWin* Adopt(std::unique_ptr<TZEBWin> window, const StartOptions& options);
    void DropClosedWindows();

    bool placementShown_ = false; // moves and sizes count from the first showing on
    WindowKinds kinds_;
    std::unique_ptr<TBackGrnd> client_;
    std::vector<std::unique_ptr<TZEBWin>> windows_;
    std::unique_ptr<TInstanceChannel> channel_;
};
