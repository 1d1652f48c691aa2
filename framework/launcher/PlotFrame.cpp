/*
 * Named files from the command line, a drop or a second start pass through OpenOrSayWhyNot, which
 * checks the name before OpenByExtension picks a factory; menu commands call the factories
 * directly with an empty name. The factories end in Adopt, which sets the start options, stores
 * the object in windows_ and then creates the window. Settings is shared by all of this:
 * SetupWindow fills it, the menu and window moves change it, DocumentOptions reads it and
 * CleanupWindow writes it out.
 */
#include "framework/launcher/PlotFrame.h"

#include <algorithm>
#include <filesystem>

#include "base/Random.h"
#include "framework/graphbase/ZEBWin.h"
#include "framework/launcher/DocumentKind.h"
#include "framework/launcher/StartFileCheck.h"
#include "platform/Dialog.h"
#include "platform/Menu.h"
#include "platform/System.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// Posted by the set-up: the launcher's first showing maximises it and opens the start file.
constexpr UINT kMsgFirstShow = WM_USER + 201;

// Title of string id + number + extension, as "Unbenannt2.qv2".
std::string NumberedTitle(int stringId, int number, const char* extension) {
    return std::string(LoadStringRes(stringId)) + std::to_string(number) + extension;
}

} // namespace

// The frame gets only a raw pointer to the client window; client_ keeps ownership. The placement
// set here stands only when SetupWindow finds no settings file.
TPlotFrame::TPlotFrame(TWindow* parent, const char* title, WindowKinds kinds)
    : TFrameWindow(parent, title), kinds_(std::move(kinds)),
      client_(std::make_unique<TBackGrnd>(nullptr)) {
    SetClientWindow(client_.get());
    Attr.AccelTable = "PLOTMENU";
    AssignMenu("PLOTMENU");
    Settings.placement = DefaultLauncherPlacement(ProgramRandom());
}

// Defined here because destroying the unique_ptr members needs the complete TZEBWin, which the
// header only declares.
TPlotFrame::~TPlotFrame() = default;

void TPlotFrame::SetupWindow() {
    TFrameWindow::SetupWindow();
    SetProp(kInstanceName, 1);
    channel_ = std::make_unique<TInstanceChannel>(InstanceName);
    channel_->Listen([this](const std::string& name) { EvOpenRequest(name); });
    // Released only after Listen: the next start must find a listening channel, or it would become
    // a launcher too.
    StartTurn.reset();
    SetIconResource(LoadStringRes(kStrIconName));
    // Comes before the move and the menu update, since both use what it puts in Settings.
    ReadSettingsFile();
    const LauncherPlacement& p = Settings.placement;
    MoveWindow(p.left, p.top, p.width, p.height);
    UpdateStartMenu();
    DragAcceptFiles(true);
    MakeServiceWindow();
    PostMessage(kMsgFirstShow);
}

void TPlotFrame::ReadSettingsFile() {
    MaximisePending = false;
    if (auto stored =
            ReadLauncherSettings(std::filesystem::path(SettingsFolder()) / SettingsFileName)) {
        Settings = *stored;
        MaximisePending = Settings.placement.maximised;
    }
    // Tested for a stored and a default placement alike. The fallback replaces the position and
    // size, but MaximisePending keeps what the file said.
    if (!PlacementFitsScreen(Settings.placement, GetSystemMetrics(SM_CXSCREEN),
                             GetSystemMetrics(SM_CYSCREEN)))
        Settings.placement = FallbackLauncherPlacement(ProgramRandom());
}

void TPlotFrame::MakeServiceWindow() {
    ServiceWindow = std::make_unique<TZEBWin>(this, "name.ext");
    // Cleared before Create, so that the window does not flash up. It is not in windows_, so
    // OpenWindows does not report it.
    ServiceWindow->Attr.Style &= ~WS_VISIBLE;
    ServiceWindow->ReadSettingsFlag = false;
    ServiceWindow->WriteSettingsFlag = false;
    ServiceWindow->Create();
    ServiceWindow->ShowWindow(SW_HIDE);
}

LRESULT TPlotFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kMsgFirstShow) {
        FirstShow();
        return 0;
    }
    return TFrameWindow::WindowProc(message, wParam, lParam);
}

void TPlotFrame::FirstShow() {
    // Placed again now that it is shown: before, the window system does not know the size of
    // the frame around the window.
    const LauncherPlacement& p = Settings.placement;
    MoveWindow(p.left, p.top, p.width, p.height);
    // Until here TrackPlacement ignores moves and sizes, so those of the set-up cannot overwrite
    // the stored placement.
    placementShown_ = true;
    if (MaximisePending) {
        MaximisePending = false;
        ShowWindow(SW_SHOWMAXIMIZED);
    }
    if (!StartFileName.empty())
        OpenNamedFile(StartFileName);
    // Cleared so that the name is opened once only.
    StartFileName.clear();
}

void TPlotFrame::CleanupWindow() {
    // Only the maximised state is taken here. A launcher of 400 by 300 closed while maximised is
    // stored as 400 by 300 with the flag set, because TrackPlacement skipped the maximised size.
    Settings.placement.maximised = IsZoomed();
    const std::string folder = SettingsFolder();
    const bool saved =
        WriteLauncherSettings(std::filesystem::path(folder) / SettingsFileName, Settings);
    RemoveProp(kInstanceName);
    // Closed before the message box, so that no start hands a file to a launcher that is ending
    // while the box waits.
    channel_.reset();
    // Said once, as the program ends; the graph windows' settings files go to the same folder.
    if (!saved)
        ::MessageBox(GetHandle(), std::string(LoadStringRes(kStrSettingsNotSaved)) + "\n" + folder,
                     GetCaption(), MB_OK);
    TFrameWindow::CleanupWindow();
}

// The placement kept for "qv.ini" follows moves and sizing only while the launcher is neither
// minimised nor maximised, so the file holds the restored placement.
void TPlotFrame::TrackPlacement() {
    if (!placementShown_ || !GetHandle() || IsZoomed() || IsIconic())
        return;
    const TRect r = GetWindowRect();
    Settings.placement.left = r.left;
    Settings.placement.top = r.top;
    Settings.placement.width = r.Width();
    Settings.placement.height = r.Height();
}

void TPlotFrame::EvSize(UINT sizeType, const TSize& size) {
    TFrameWindow::EvSize(sizeType, size);
    TrackPlacement();
}

// The origin passed in is that of the client area, so TrackPlacement reads the rectangle of the
// whole window instead.
void TPlotFrame::EvMove(const TPoint& clientOrigin) {
    TFrameWindow::EvMove(clientOrigin);
    TrackPlacement();
}

bool TPlotFrame::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlotFrame>;
    // Built once, at the first call. Entries with a second handler are greyed when their kind has
    // no maker; the two mapper commands share one, as both need the same pair of makers.
    static const Table table{
        Table::Command(kCmPlot2d, &TPlotFrame::CmNew2D, &TPlotFrame::Ce2D),
        Table::Command(kCmPlot3d, &TPlotFrame::CmNew3D, &TPlotFrame::Ce3D),
        Table::Command(kCmQuiz, &TPlotFrame::CmQuiz, &TPlotFrame::CeQuiz),
        Table::Command(kCmMapXy, &TPlotFrame::CmMapperXY, &TPlotFrame::CeMapper),
        Table::Command(kCmMapZ, &TPlotFrame::CmMapperZ, &TPlotFrame::CeMapper),
        Table::Command(kCmPlanets, &TPlotFrame::CmPlanets, &TPlotFrame::CePlanets),
        Table::Command(kCmOpenLast, &TPlotFrame::CmOpenLastFile),
        Table::Command(kCmDefaults, &TPlotFrame::CmUseDefaults),
        Table::Command(kCmExit, &TPlotFrame::CmExit),
        Table::Command(kCmHelp, &TPlotFrame::CmHelp),
        Table::Command(kCmAbout, &TPlotFrame::CmAbout),
    };
    return table.Find(*this, ev) || TFrameWindow::Find(ev);
}

// ---- options ----

void TPlotFrame::CmOpenLastFile() {
    // The two options exclude each other: switching one on clears the other, though both may be
    // off. Windows already open keep the options they were made with.
    Settings.openLastFile = !Settings.openLastFile;
    Settings.useStandardSettings = false;
    UpdateStartMenu();
}

void TPlotFrame::CmUseDefaults() {
    Settings.useStandardSettings = !Settings.useStandardSettings;
    Settings.openLastFile = false;
    UpdateStartMenu();
}

void TPlotFrame::UpdateStartMenu() {
    if (TMenu* menu = GetMenu()) {
        menu->CheckMenuItem(kCmOpenLast, Settings.openLastFile ? MF_CHECKED : MF_UNCHECKED);
        menu->CheckMenuItem(kCmDefaults, Settings.useStandardSettings ? MF_CHECKED : MF_UNCHECKED);
    }
}

void TPlotFrame::CmHelp() {
    if (ServiceWindow)
        ServiceWindow->ShowHelpText("PROGHELP");
}

void TPlotFrame::CmAbout() {
    if (ServiceWindow)
        ServiceWindow->AboutBox();
}

// ---- opening documents ----

TZEBWin* TPlotFrame::OpenByExtension(const std::string& name) {
    const DocumentKind kind = DocumentKindOf(name);
    // Returns before the launcher is raised, so an unknown extension leaves the window order
    // alone.
    if (kind == DocumentKind::None)
        return nullptr;
    BringWindowToTop();
    switch (kind) {
    case DocumentKind::Plot2D:
        // Planet systems are 2-D documents of the planets window.
        return IsPlanetsDocument(name) ? NewPlanetsWin(name) : CreatePlot2Win(name);
    case DocumentKind::Plot3D: return CreatePlot3Win(name);
    case DocumentKind::MapperReal: return NewMapper(name, false);
    case DocumentKind::MapperComplex: return NewMapper(name, true);
    case DocumentKind::None: break;
    }
    return nullptr;
}

// The check comes first, so that no window is made for a name with a fault. A window that is still
// open but not Named afterwards is destroyed; its object stays in windows_ until DropClosedWindows
// removes it.
std::string TPlotFrame::OpenOrSayWhyNot(const std::string& name) {
    if (const StartFileFault fault = CheckStartFile(name); fault != StartFileFault::None)
        return std::string(LoadStringRes(StartFileFaultText(fault))) + "\n" + name;
    // The window has shown why it read neither the file nor, when asked to, the last document.
    if (TZEBWin* window = OpenByExtension(name); window && window->GetHandle() && !window->Named)
        window->Destroy();
    return {};
}

void TPlotFrame::OpenNamedFile(const std::string& name) {
    if (const std::string why = OpenOrSayWhyNot(name); !why.empty())
        ::MessageBox(GetHandle(), why, GetCaption(), MB_OK);
}

// The files of one drop that open nothing are named in one message, each with its reason.
void TPlotFrame::EvDropFiles(TDropInfo drop) {
    std::string refused;
    const int count = drop.DragQueryFileCount();
    for (int i = 0; i < count; ++i)
        if (const std::string why = OpenOrSayWhyNot(drop.DragQueryFile(i)); !why.empty())
            refused += (refused.empty() ? "" : "\n\n") + why;
    // The drop is finished before the message box, which would otherwise hold it open until the
    // user answers. With two of three files refused, the box shows two reasons with a blank line
    // between them.
    drop.DragFinish();
    if (!refused.empty())
        ::MessageBox(GetHandle(), refused, GetCaption(), MB_OK);
}

void TPlotFrame::EvOpenRequest(const std::string& name) {
    if (!GetHandle())
        return;
    // A minimised launcher must be restored first, as raising alone would leave it an icon. An
    // empty or one-character name does no more than bring the launcher up.
    if (IsIconic())
        ShowWindow(SW_RESTORE);
    BringWindowToTop();
    if (name.size() >= 2)
        OpenNamedFile(name);
}

// ---- window factories ----

StartOptions TPlotFrame::DocumentOptions(const std::string& name) const {
    StartOptions options;
    options.notesWindow = true;
    options.openLastDocument = Settings.openLastFile;
    // These two are opposites: with standard settings on, readSettings is false and
    // useStoredDefaults true. The start file is set even when the name is empty.
    options.readSettings = !Settings.useStandardSettings;
    options.useStoredDefaults = Settings.useStandardSettings;
    options.startFile = name;
    return options;
}

TZEBWin* TPlotFrame::CreatePlot2Win(const std::string& name) {
    // The title uses the number the counter will have once the maker succeeds: with Counter2D at 1
    // the window is number 2. A failed maker uses up no number, and closing a window gives none
    // back.
    return OpenGraphWindow(kinds_.plot2d, NumberedTitle(kStrUntitled, Counter2D + 1, ".qv2"),
                           &Counter2D, DocumentOptions(name));
}

TZEBWin* TPlotFrame::CreatePlot3Win(const std::string& name) {
    return OpenGraphWindow(kinds_.plot3d, NumberedTitle(kStrUntitled, Counter3D + 1, ".qv3"),
                           &Counter3D, DocumentOptions(name));
}

TZEBWin* TPlotFrame::NewPlanetsWin(const std::string& name) {
    // Planets windows share the extension of 2-D plots but count separately, so one of each can
    // bear the same title.
    return OpenGraphWindow(kinds_.planets, NumberedTitle(kStrUntitled, CounterPlanets + 1, ".qv2"),
                           &CounterPlanets, DocumentOptions(name));
}

TZEBWin* TPlotFrame::NewQuiz() {
    // The notes and start-file options stay empty, so the window keeps its own values. The title
    // has no number, hence no counter.
    StartOptions options;
    options.readSettings = !Settings.useStandardSettings;
    options.useStoredDefaults = Settings.useStandardSettings;
    return OpenGraphWindow(kinds_.quiz, std::string(LoadStringRes(kStrQuizTitle)), nullptr,
                           options);
}

TZEBWin* TPlotFrame::NewMapper(const std::string& name, bool complexPlane) {
    if (!kinds_.mapper)
        return nullptr;
    DropClosedWindows();
    const std::string title =
        NumberedTitle(kStrMapperTitle, CounterMapper + 1, complexPlane ? ".maz" : ".ma2");
    // Both windows of the pair are made before either is shown, so a failure of the range maker
    // leaves no lone domain window on screen.
    std::unique_ptr<TZEBWin> domain = kinds_.mapper.domain(*this, title, complexPlane);
    if (!domain)
        return nullptr;
    ++CounterMapper;
    std::unique_ptr<TZEBWin> range = kinds_.mapper.range(
        *this, std::string(LoadStringRes(kStrRangeTitle)), *domain, complexPlane);
    if (!range)
        return nullptr;
    // Moving the pointer into windows_ does not move the object, so the range window's reference
    // to its domain stays valid. If the domain cannot be created, the range object is freed
    // without being shown.
    TZEBWin* shown = Adopt(std::move(domain), DocumentOptions(name));
    if (shown)
        Adopt(std::move(range), StartOptions{});
    return shown;
}

TZEBWin* TPlotFrame::OpenGraphWindow(const GraphWindowMaker& maker, const std::string& title,
                                     std::int16_t* counter, const StartOptions& options) {
    if (!maker)
        return nullptr;
    DropClosedWindows();
    std::unique_ptr<TZEBWin> window = maker(*this, title);
    if (!window)
        return nullptr;
    if (counter)
        ++*counter;
    return Adopt(std::move(window), options);
}

// The options must be set before Create to count at creation. windows_ owns the object from then
// on and callers only borrow the pointer. If Create fails, the object stays there without a handle
// until DropClosedWindows removes it.
TZEBWin* TPlotFrame::Adopt(std::unique_ptr<TZEBWin> window, const StartOptions& options) {
    ApplyStartOptions(*window, options);
    TZEBWin* shown = window.get();
    windows_.push_back(std::move(window));
    if (!shown->Create())
        return nullptr;
    shown->ShowWindow(SW_SHOWNORMAL);
    return shown;
}

// Windows the user closed are gone on screen; their objects go when the next one is made, once
// no loop runs: a window can be closed from a poll of a loop that still works with it (a pair is
// closed while its range window draws for the domain), and a second start can open the next one
// from the same poll.
void TPlotFrame::DropClosedWindows() {
    CallAfterLoops([this] {
        // The handles are tested when the callback runs, so windows closed while it waited go too.
        std::erase_if(windows_, [](const auto& w) { return w->GetHandle() == nullptr; });
    });
}

// The pointers are borrowed, in the order of opening; do not keep them past the next factory call,
// which may free closed windows.
std::vector<TZEBWin*> TPlotFrame::OpenWindows() const {
    std::vector<TZEBWin*> open;
    for (const auto& w : windows_)
        if (w->GetHandle())
            open.push_back(w.get());
    return open;
}
