// The launcher driven through its menu, keys, drops and the hand-off from a second start, with
// graph-window bases standing in for the window kinds: the windows it opens (titles, options,
// start files), the check marks of its options, and the bytes of "qv.ini".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>

#include <sys/stat.h>

#include "base/FileIO.h"
#include "framework/launcher/CommandLine.h"
#include "framework/launcher/DocumentKind.h"
#include "framework/launcher/Plot.h"
#include "framework/launcher/PlotFrame.h"
#include "framework/textwin/TextWin.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/support/OtherProcess.h"

namespace {

using testseam::ChooseMenuItem;
using testseam::MenuItem;

// A graph-window base in place of a window kind, which takes any readable file as its start
// document; the mapper's range window keeps its partner.
class TStandIn : public TZEBWin {
public:
    TStandIn(TWindow& parent, const std::string& title, bool complexPlane = false,
             TZEBWin* partner = nullptr)
        : TZEBWin(&parent, title.c_str()), ComplexPlane(complexPlane), Partner(partner) {
        WriteSettingsFlag = false;
    }
    // The start file is opened as part of the setup, once the base has finished its own, so
    // StartFileName has to be set before the window is created.
    void SetupWindow() override {
        TZEBWin::SetupWindow();
        OpenStartFile();
    }
    // Only readability counts and the content is not parsed, so a test can write any text into a
    // document. A file that fails here leaves Named untouched and reports kErrCannotOpen.
    ErrorCode ReadDocument() override {
        if (!FileIsReadable(FileData.FileName))
            return kErrCannotOpen;
        Named = true;
        return kErrNone;
    }
    bool ComplexPlane;
    TZEBWin* Partner;
};

// The maker hands the new window to its caller through the unique_ptr. Such a window has
// ComplexPlane false and no partner.
GraphWindowMaker StandIn() {
    return [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TStandIn>(parent, title);
    };
}

WindowKinds AllStandIns() {
    // The initialisers go by position. The empty one belongs to the mapper, whose two makers take
    // further arguments and are set below.
    WindowKinds kinds{StandIn(), StandIn(), StandIn(), {}, StandIn()};
    kinds.mapper.domain = [](TWindow& parent, const std::string& title, bool complexPlane) {
        return std::unique_ptr<TZEBWin>(std::make_unique<TStandIn>(parent, title, complexPlane));
    };
    // The range maker takes the domain window by reference, so the domain has to exist first; its
    // address becomes the partner that the tests compare.
    kinds.mapper.range = [](TWindow& parent, const std::string& title, TZEBWin& domain,
                            bool complexPlane) {
        return std::unique_ptr<TZEBWin>(
            std::make_unique<TStandIn>(parent, title, complexPlane, &domain));
    };
    return kinds;
}

const TStandIn& StandInOf(const TZEBWin* window) {
    return dynamic_cast<const TStandIn&>(*window);
}

TEST(LauncherCommandLine, ArgumentsJoinWithOneBlankUpToTheLimit) {
    // The limit is 255 characters: 255 pass and 256 fail. The blank counts too, so the longest
    // name followed by "b" comes to 257 and is refused.
    const std::string longest(255, 'x');
    const std::string tooLong(256, 'x');
    struct Case {
        std::vector<const char*> args;
        bool ok;
        std::string name;
    } cases[] = {
        {{"quorvil"}, true, ""},
        {{"quorvil", "/home/a/kurve.qv2"}, true, "/home/a/kurve.qv2"},
        {{"quorvil", "/home/Meine", "Dateien/Ein", "Graph.qv2"},
         true,
         "/home/Meine Dateien/Ein Graph.qv2"},
        {{"quorvil", longest.c_str()}, true, longest},
        {{"quorvil", tooLong.c_str()}, false, ""},
        {{"quorvil", longest.c_str(), "b"}, false, ""},
    };
    for (const Case& c : cases) {
        // The old value shows that the name is overwritten in each case: it ends up empty both
        // without an argument and after a refusal.
        std::string name = "alt";
        EXPECT_EQ(CommandLineFileName(static_cast<int>(c.args.size()), c.args.data(), name), c.ok);
        EXPECT_EQ(name, c.name);
    }
}

TEST(LauncherCommandLine, TheStartFileIsAbsoluteInWindows1252) {
    // The limit applies to the joined name: "/home/a/" has 8 characters, and with 250 more that
    // makes 258, although the argument alone would fit.
    const std::string deep(250, 'd');
    // A leading "./" is dropped while "../" stays as typed, and a folder that ends in a slash gets
    // no second one. The argument arrives in UTF-8 and is converted; the folder is already in
    // Windows-1252.
    struct Case {
        std::vector<const char*> args;
        const char* folder;
        bool ok;
        std::string name;
    } cases[] = {
        {{"quorvil"}, "/home/a", true, ""},
        {{"quorvil", "kurve.qv2"}, "/home/a/docs", true, "/home/a/docs/kurve.qv2"},
        {{"quorvil", "./Mein", "Graph.qv2"}, "/home/a/", true, "/home/a/Mein Graph.qv2"},
        {{"quorvil", "../k.qv3"}, "/home/a", true, "/home/a/../k.qv3"},
        {{"quorvil", "/tmp/k.qv2"}, "/home/a", true, "/tmp/k.qv2"},
        {{"quorvil", "K\xC3\xBCrve.qv2"}, "/home/\xE4", true, "/home/\xE4/K\xFCrve.qv2"},
        {{"quorvil", deep.c_str()}, "/home/a", false, ""},
    };
    for (const Case& c : cases) {
        std::string name = "alt";
        EXPECT_EQ(
            StartFileOfCommandLine(static_cast<int>(c.args.size()), c.args.data(), c.folder, name),
            c.ok);
        EXPECT_EQ(name, c.name);
    }
}

// Dots in folder names must not decide the kind: "/home/dir.v1/x.qv3" is a 3D plot, while
// "/home/dir.qv2/x" has no ending of its own and gives None. Endings shorter or longer than three
// letters give None as well.
TEST(LauncherDocumentKind, OnlyTheLastDotAndThreeLettersInAnyCaseCount) {
    const std::pair<const char*, DocumentKind> cases[] = {
        {"x.QV2", DocumentKind::Plot2D},
        {"x.qv2", DocumentKind::Plot2D},
        {"x.Qv2", DocumentKind::Plot2D},
        {"/home/dir.v1/x.qv3", DocumentKind::Plot3D},
        {"karte.ma2", DocumentKind::MapperReal},
        {"KARTE.MAZ", DocumentKind::MapperComplex},
        {"x.qv", DocumentKind::None},
        {"x.qv22", DocumentKind::None},
        {"/home/dir.qv2/x", DocumentKind::None},
        {"kurve", DocumentKind::None},
        {"x.txt", DocumentKind::None},
        {"", DocumentKind::None},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(DocumentKindOf(name), kind) << name;
}

// Holds one launcher at a time in frame_, with its qv.ini in the test's own folder. The reference
// that MakeFrame returns is valid until CloseFrame or the next MakeFrame destroys that launcher.
class LauncherTest : public GraphWindowTest {
protected:
    void TearDown() override {
        // The launcher goes first, while what the base fixture provides for it still stands.
        frame_.reset();
        GraphWindowTest::TearDown();
    }

    TPlotFrame& MakeFrame(WindowKinds kinds = AllStandIns(), const std::string& startFile = {}) {
        frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", std::move(kinds));
        // The instance name and the start file have to be in place before Create and the first
        // showing, which use them.
        frame_->InstanceName = Channel();
        frame_->StartFileName = startFile;
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // method returns one.
        EXPECT_TRUE(frame_->Create());
        frame_->ShowWindow(SW_SHOWNORMAL);
        // Lets the messages of the first showing run, so that tests see the launcher as it is
        // after them.
        PumpWaitingMessages();
        return *frame_;
    }
    void CloseFrame() {
        // Closing writes qv.ini, so tests read the file only after this call. The reset then lets
        // the next MakeFrame start from the stored file alone.
        frame_->CloseWindow(0);
        frame_.reset();
    }
    // The process id keeps test runs going on at the same time from reaching each other's
    // launcher, while calls within one process agree on the name.
    static std::string Channel() { return "qvlaunchertest" + std::to_string(getpid()); }

    // Keeps the order of OpenWindows, which the tests compare with the order of opening.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (TZEBWin* w : frame_->OpenWindows())
            titles.push_back(w->GetCaption());
        return titles;
    }
    // A window without a start file gives an empty string, as the mapper's range window does.
    std::vector<std::string> StartFiles() const {
        std::vector<std::string> names;
        for (TZEBWin* w : frame_->OpenWindows())
            names.push_back(w->StartFileName);
        return names;
    }
    // A file the stand-ins read, in the test's folder.
    std::string Document(const std::string& name) {
        const std::string path = Path(name);
        // The stream is a temporary and closes at the end of the statement, so the content is in
        // the file before the path is returned.
        std::ofstream(PathFromText(path)) << "Dokument";
        return path;
    }
    std::filesystem::path IniPath() const { return dir_ / "qv.ini"; }
    // Has to run before MakeFrame, since the launcher reads the file when it starts. A failed
    // ASSERT leaves this helper only, not the test that called it.
    void WriteIni(const LauncherSettings& s) { ASSERT_TRUE(WriteLauncherSettings(IniPath(), s)); }

    std::unique_ptr<TPlotFrame> frame_;
};

TEST_F(LauncherTest, ShowsItsTitleMenuAndGreysTheKindsThatDoNotExist) {
    // The other kinds get no maker, and that alone makes the launcher grey their items.
    WindowKinds only2D;
    only2D.plot2d = StandIn();
    TPlotFrame& frame = MakeFrame(only2D);
    EXPECT_EQ(frame.GetCaption(), "Quorvil");
    EXPECT_TRUE(frame.IsWindowVisible());
    // The property is 1 while the launcher exists and reads 0 after it has closed.
    EXPECT_EQ(frame.GetProp(kInstanceName), 1);
    const std::pair<UINT, const char*> items[] = {
        {kCmPlot2d, "&2-dim"},
        {kCmPlot3d, "&3-dim"},
        {kCmQuiz, "&Funktions-Quiz"},
        {kCmMapXy, "Ebene &xy"},
        {kCmMapZ, "Ebene &z"},
        {kCmPlanets, "&Planeten"},
        {kCmOpenLast, "&Letzte Datei öffnen"},
        {kCmDefaults, "&Standardeinstellungen"},
        {kCmExit, "&Beenden"},
        {kCmHelp, "&Hilfe ..."},
        {kCmAbout, "&Über..."},
    };
    for (const auto& [id, text] : items) {
        const auto item = MenuItem(frame, id);
        EXPECT_TRUE(item.exists) << id;
        // Just the beginning is compared, so whatever follows the name in the menu text does not
        // matter.
        EXPECT_EQ(Cp1252ToUtf8(item.text).substr(0, std::string(text).size()), text);
        const bool kindMissing =
            id == kCmPlot3d || id == kCmQuiz || id == kCmMapXy || id == kCmMapZ || id == kCmPlanets;
        EXPECT_EQ(item.enabled, !kindMissing) << id;
    }
    // Choosing a greyed item still returns true here, so the empty window list below is the real
    // check.
    EXPECT_TRUE(ChooseMenuItem(frame, kCmPlot3d));
    EXPECT_TRUE(frame.OpenWindows().empty()) << "a greyed kind opens nothing";
    // Opening by file name does not go through the menu, so a missing kind has to be caught there
    // too.
    frame.OpenByExtension("/tmp/raum.qv3");
    EXPECT_TRUE(frame.OpenWindows().empty());

    // The key is only posted; the window appears once messages are pumped.
    testseam::PostKey(frame, VK_F2);
    ASSERT_TRUE(PumpUntil([&] { return frame.OpenWindows().size() == 1; }));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Unbenannt1.qv2"});
    EXPECT_TRUE(frame.OpenWindows()[0]->IsWindowVisible());
}

TEST_F(LauncherTest, TitlesCountPerKindAndWindowsGetTheStartOptions) {
    TPlotFrame& frame = MakeFrame();
    // Seven commands open nine windows, because each mapper command opens a domain and a range
    // window. The planets count separately from the 2D plots although both end in .qv2, whereas
    // the two mapper planes share one count: Abbildung1.ma2 is followed by Abbildung2.maz.
    for (UINT id : {kCmPlot2d, kCmPlot2d, kCmPlanets, kCmPlot3d, kCmMapXy, kCmMapZ, kCmQuiz})
        ASSERT_TRUE(ChooseMenuItem(frame, id));
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"Unbenannt1.qv2", "Unbenannt2.qv2", "Unbenannt1.qv2",
                                        "Unbenannt1.qv3", "Abbildung1.ma2", "Wertebereich",
                                        "Abbildung2.maz", "Wertebereich", "Rate meine Gleichung"}));
    const auto windows = frame.OpenWindows();
    // The mapper pairs: the range window is the domain's partner, both on the same plane.
    EXPECT_EQ(StandInOf(windows[5]).Partner, windows[4]);
    EXPECT_FALSE(StandInOf(windows[5]).ComplexPlane);
    EXPECT_EQ(StandInOf(windows[7]).Partner, windows[6]);
    EXPECT_TRUE(StandInOf(windows[6]).ComplexPlane);
    // Standard settings on (the default): no settings file read, the stored defaults used.
    for (int i : {0, 1, 2, 3, 4, 6}) {
        const TZEBWin& w = *windows[i];
        EXPECT_TRUE(w.HasNotes && w.UseStoredDefaults) << i;
        EXPECT_FALSE(w.ReadSettingsFlag || w.OpenLast) << i;
    }
    for (int i : {5, 7, 8}) // range windows and the quiz keep no notes of their own
        EXPECT_FALSE(windows[i]->HasNotes || windows[i]->OpenLast) << i;
    EXPECT_TRUE(windows[8]->UseStoredDefaults);

    // Switches to opening the last file, which turns the standard settings off for windows opened
    // from now on.
    ASSERT_TRUE(ChooseMenuItem(frame, kCmOpenLast));
    const TZEBWin* last = frame.CreatePlot2Win("/tmp/kurve.qv2");
    ASSERT_NE(last, nullptr);
    // The title continues the count of the two 2D plots above; it does not take the name of the
    // start file.
    EXPECT_EQ(last->GetCaption(), "Unbenannt3.qv2");
    EXPECT_EQ(last->StartFileName, "/tmp/kurve.qv2");
    EXPECT_TRUE(last->OpenLast && last->ReadSettingsFlag);
    EXPECT_FALSE(last->UseStoredDefaults);
}

TEST_F(LauncherTest, TheTwoStartOptionsSwitchEachOtherOff) {
    TPlotFrame& frame = MakeFrame();
    // Each step starts from the state the one before it left. The second switches "open last" off
    // again without turning the standard settings on, so both may be off together.
    struct Step {
        UINT command;
        bool openLast;
        bool standard;
    } steps[] = {{kCmOpenLast, true, false},
                 {kCmOpenLast, false, false},
                 {kCmDefaults, false, true},
                 {kCmOpenLast, true, false},
                 {kCmDefaults, false, true}};
    // Without a qv.ini the launcher starts with the standard settings on.
    EXPECT_TRUE(MenuItem(frame, kCmDefaults).checked);
    EXPECT_FALSE(MenuItem(frame, kCmOpenLast).checked);
    for (const Step& s : steps) {
        ASSERT_TRUE(ChooseMenuItem(frame, s.command));
        EXPECT_EQ(MenuItem(frame, kCmOpenLast).checked, s.openLast);
        EXPECT_EQ(MenuItem(frame, kCmDefaults).checked, s.standard);
    }
}

TEST_F(LauncherTest, SettingsFileKeepsPlacementAndOptionsInNineteenBytes) {
    LauncherSettings stored;
    // The values are left, top, width, height and the maximised flag.
    stored.placement = {300, 200, 400, 150, false};
    stored.openLastFile = true;
    stored.useStandardSettings = false;
    WriteIni(stored);
    TPlotFrame& frame = MakeFrame();
    EXPECT_TRUE(MenuItem(frame, kCmOpenLast).checked);
    EXPECT_FALSE(MenuItem(frame, kCmDefaults).checked);
    const TRect r = frame.GetWindowRect();
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(r.Width(), 400);
    EXPECT_EQ(r.Height(), 150);
    // Moving the window and changing an option makes each stored value except the maximised flag
    // differ from what was read, so the bytes below can only come from the close.
    frame.MoveWindow(310, 220, 500, 160);
    ASSERT_TRUE(ChooseMenuItem(frame, kCmDefaults));
    CloseFrame();
    // Four 32-bit numbers, low byte first, then three flags of one byte: 4 * 4 + 3 = 19. The left
    // edge is 54 + 1 * 256 = 310 and the width 244 + 1 * 256 = 500. The last byte is the standard
    // settings option, the one flag that is on.
    const std::vector<std::uint8_t> expected{54, 1, 0,   0, 220, 0, 0, 0, 244, 1,
                                             0,  0, 160, 0, 0,   0, 0, 0, 1};
    EXPECT_EQ(ReadFileBytes(IniPath()), expected);
}

TEST_F(LauncherTest, ShortOrMissingFileGivesDefaultsAndIsRewrittenWhole) {
    // Size 0 stands for no file at all, and 18 is one byte short of a whole one.
    for (std::size_t size : {0, 1, 18}) {
        // The round before left a complete file behind when it closed.
        std::filesystem::remove(IniPath());
        if (size > 0) {
            // The filler is not zero, so a launcher that took over part of a short file would show
            // odd values instead of the defaults.
            std::ofstream(IniPath(), std::ios::binary) << std::string(size, '\x7f');
        }
        TPlotFrame& frame = MakeFrame();
        EXPECT_FALSE(MenuItem(frame, kCmOpenLast).checked) << size;
        EXPECT_TRUE(MenuItem(frame, kCmDefaults).checked) << size;
        const LauncherPlacement p = frame.Settings.placement;
        // The default position may fall anywhere in these ranges, so only the size is compared
        // exactly.
        EXPECT_TRUE(p.left >= 100 && p.left < 300 && p.top >= 20 && p.top < 60) << size;
        EXPECT_EQ(p.width, 200);
        EXPECT_EQ(p.height, 120);
        CloseFrame();
        const auto bytes = ReadFileBytes(IniPath());
        // Stops here if the file is missing, since the optional is dereferenced next.
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), kLauncherSettingsSize);
        EXPECT_EQ(ReadLauncherSettings(IniPath())->placement.width, 200);
    }
}

TEST_F(LauncherTest, PlacementOffScreenOrTooSmallIsReplaced) {
    // The screen is 1920 by 1080.
    const LauncherPlacement cases[] = {
        {10, 10, 119, 72, false},   {10, 10, 120, 71, false}, {1801, 10, 120, 72, false},
        {10, 1009, 120, 72, false}, {-1, 10, 120, 72, false}, {10, -5, 300, 100, false},
    };
    // Each placement breaks one limit. The smallest size is 120 by 72, so 119 and 71 fail; 1801 +
    // 120 = 1921 passes the right edge and 1009 + 72 = 1081 the bottom one; the last two start at
    // a negative coordinate.
    for (const LauncherPlacement& bad : cases) {
        WriteIni({bad, false, true});
        TPlotFrame& frame = MakeFrame();
        const LauncherPlacement p = frame.Settings.placement;
        EXPECT_TRUE(p.left >= 0 && p.left < 30 && p.top >= 0 && p.top < 30) << bad.left;
        // The whole placement is replaced, not just the bad value: the last case asks for 300 by
        // 100 and gets 120 by 72 as well.
        EXPECT_EQ(p.width, 120);
        EXPECT_EQ(p.height, 72);
        CloseFrame();
    }
    // Here 1800 + 120 = 1920 and 1008 + 72 = 1080 reach the edges exactly and are kept.
    WriteIni({{1800, 1008, 120, 72, false}, false, true});
    EXPECT_EQ(MakeFrame().Settings.placement.left, 1800) << "touching the edges fits";
}

TEST_F(LauncherTest, ClosedMaximisedReopensMaximisedWithItsRestoredPlacement) {
    WriteIni({{300, 200, 400, 150, true}, false, true});
    TPlotFrame& frame = MakeFrame();
    EXPECT_TRUE(frame.IsZoomed());
    // The request to maximise is used up by the first showing.
    EXPECT_FALSE(frame.MaximisePending);
    CloseFrame();
    const auto stored = ReadLauncherSettings(IniPath());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->placement.maximised);
    // What gets stored is the placement the window returns to when restored, not the size it has
    // while maximised.
    EXPECT_EQ(stored->placement.left, 300);
    EXPECT_EQ(stored->placement.width, 400);
}

TEST_F(LauncherTest, StartFileOpensOnceWhenTheLauncherIsFirstShown) {
    const std::string start = Document("Mein Graph.Qv2");
    TPlotFrame& frame = MakeFrame(AllStandIns(), start);
    ASSERT_TRUE(PumpUntil([&] { return frame.OpenWindows().size() == 1; }));
    EXPECT_EQ(StartFiles(), std::vector<std::string>{start});
    EXPECT_EQ(Titles(), std::vector<std::string>{"Unbenannt1.qv2"});
    // The name is cleared once it has been used; if it stayed, the repaint forced below could open
    // the file a second time.
    EXPECT_TRUE(frame.StartFileName.empty());
    frame.Invalidate();
    PumpWaitingMessages();
    EXPECT_EQ(frame.OpenWindows().size(), 1u);
}

// Dropped files open in the order of the drop; those that open nothing are named in one message,
// each with its reason, and leave no window: another kind, a missing file, a folder, a FIFO, a
// name too long.
TEST_F(LauncherTest, DroppedFilesOpenInOrderOthersSayWhyNot) {
    TPlotFrame& frame = MakeFrame();
    // 5 + 260 + 4 = 269 characters, over the limit of 255.
    const std::string tooLong = "/tmp/" + std::string(260, 'n') + ".qv2";
    // The folder and the FIFO carry known endings, so the ending alone cannot rule them out.
    std::filesystem::create_directory(dir_ / "ordner.qv3");
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so the launcher
    // has to refuse it without such a wait.
    ASSERT_EQ(::mkfifo((dir_ / "rohr.qv2").c_str(), 0600), 0);
    const std::vector<std::string> dropped{Document("a.qv3"), Document("notiz.txt"),
                                           Path("fehlt.qv2"), Path("ordner.qv3"),
                                           Path("rohr.qv2"),  tooLong,
                                           Document("b.MA2"), Document("c.qv2")};
    // Scripted before the drop is pumped, because the message box opens while the drop is being
    // handled.
    testseam::ScriptNextMessageBox(IDOK);
    testseam::PostDrop(frame, dropped);
    // Three files open but there are four windows: b.MA2 brings a domain and a range window, and
    // the latter is the empty name in the next check.
    ASSERT_TRUE(PumpUntil([&] { return frame.OpenWindows().size() == 4; }));
    EXPECT_EQ(StartFiles(), (std::vector<std::string>{dropped[0], dropped[6], "", dropped[7]}));
    EXPECT_EQ(Messages(),
              std::vector<std::string>{
                  "Unbekannte Dateiart: Dokumente werden an ihrer Endung erkannt "
                  "(.qv2, .qv3, .ma2, .maz):\n" +
                  dropped[1] + "\n\nDatei nicht gefunden:\n" + dropped[2] +
                  "\n\nEin Ordner, keine Datei:\n" + dropped[3] + "\n\nDatei nicht lesbar:\n" +
                  dropped[4] + "\n\nDateiname zu lang (höchstens 255 Zeichen):\n" + tooLong})
        << "one message for the drop";
}

TEST_F(LauncherTest, SecondStartHandsItsFileToTheRunningLauncher) {
    // The start's turn, which the next start waits for, is given back once the launcher
    // listens: the next start then finds it.
    frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", AllStandIns());
    frame_->InstanceName = Channel();
    frame_->StartTurn = std::make_unique<TStartTurn>(Channel());
    ASSERT_TRUE(frame_->StartTurn->Held());
    // With no time to wait, a further start cannot get the turn while this launcher holds it.
    EXPECT_FALSE(TStartTurn(Channel(), std::chrono::milliseconds(0)).Held());
    ASSERT_TRUE(frame_->Create());
    // Create has given the turn back. The temporary takes it and releases it again at the end of
    // the statement.
    EXPECT_TRUE(TStartTurn(Channel(), std::chrono::milliseconds(0)).Held());
    TPlotFrame& frame = *frame_;
    frame.ShowWindow(SW_SHOWNORMAL);
    PumpWaitingMessages();
    frame.ShowWindow(SW_MINIMIZE);
    const std::string room = Document("raum.QV3");
    ASSERT_EQ(AsAnotherProcess([&] { return HandOffStartFile(Channel(), room); }), HandOff::Opened);
    ASSERT_TRUE(PumpUntil([&] { return frame.OpenWindows().size() == 1; }));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Unbenannt1.qv3"});
    EXPECT_FALSE(frame.IsIconic()) << "restored for the new window";
    // Names too short raise the launcher and open nothing; a name of another kind says so.
    testseam::ScriptNextMessageBox(IDOK);
    for (const std::string& name : {std::string(), std::string("x"), Document("notiz.txt")})
        EXPECT_EQ(AsAnotherProcess([&] { return HandOffStartFile(Channel(), name); }),
                  HandOff::Opened);
    const std::string map = Document("letzte.ma2");
    EXPECT_EQ(AsAnotherProcess([&] { return HandOffStartFile(Channel(), map); }), HandOff::Opened);
    // The first plot and the two windows of the mapper pair.
    ASSERT_TRUE(PumpUntil([&] { return frame.OpenWindows().size() == 3; }));
    EXPECT_EQ(Titles()[1], "Abbildung1.ma2");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].substr(0, 20), "Unbekannte Dateiart:");
    CloseFrame();
    EXPECT_EQ(AsAnotherProcess([&] { return HandOffStartFile(Channel(), room); }),
              HandOff::NoLauncher)
        << "no launcher runs any more";
}

// One start per file of a desktop's "open with", all at once, each as the program starts: its
// turn, then the hand-off. Each start either opened its file, confirmed by the launcher, or ends
// with a line that says the file was not opened.
TEST_F(LauncherTest, ManySecondStartsAtOnceEachOpenTheirFileOrSaySo) {
    TPlotFrame& frame = MakeFrame();
    struct Start {
        HandOff result;
        std::string said;
    };
    constexpr int kStarts = 100;
    std::vector<std::string> names;
    for (int i = 0; i < kStarts; ++i)
        names.push_back(Document("datei " + std::to_string(i) + ".qv2"));
    std::vector<std::future<Start>> starts;
    for (int i = 0; i < kStarts; ++i)
        starts.push_back(std::async(std::launch::async, [name = names[i]] {
            // The hand-off writes its message to a memory stream instead of a terminal, so each
            // start keeps its own text.
            char* text = nullptr;
            std::size_t size = 0;
            std::FILE* out = open_memstream(&text, &size);
            // Held until the lambda returns, and so beyond the hand-off.
            TStartTurn turn(Channel());
            const HandOff result = HandOffStartFile(Channel(), name, out);
            // The buffer and its size are only reliable after the close. The text is copied into
            // the result before the buffer is freed.
            std::fclose(out);
            Start start{result, text};
            std::free(text);
            return start;
        }));
    std::vector<std::string> opened;
    int notOpened = 0;
    for (int i = 0; i < kStarts; ++i) {
        // The launcher lives on this thread and needs its messages pumped to answer. Blocking in
        // get() would leave the starts without a confirmation, so the wait is cut into single
        // milliseconds.
        while (starts[i].wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            PumpWaitingMessages();
        const Start start = starts[i].get();
        const std::string& file = names[i];
        if (start.result == HandOff::Opened) {
            EXPECT_EQ(start.said, "") << file;
            opened.push_back(file);
        } else {
            EXPECT_EQ(start.result, HandOff::NotOpened) << file;
            // A start that failed has to name its own file, so a line about another one does not
            // count.
            EXPECT_NE(start.said.find("nicht geöffnet: " + file + "\n"), std::string::npos)
                << start.said;
            ++notOpened;
        }
    }
    ASSERT_TRUE(PumpUntil([&] { return frame.OpenWindows().size() >= opened.size(); }));
    // One more round, so that a window too many would turn up before the lists are compared.
    PumpWaitingMessages();
    std::vector<std::string> files = StartFiles();
    // The order of opening depends on the threads, so both lists are sorted first.
    std::sort(files.begin(), files.end());
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(files, opened) << "a window for each confirmed file, and for no other";
    // How many starts get through varies with the timing; this is the least that must.
    EXPECT_GE(opened.size(), TInstanceChannel::kBurstNames);
    std::printf("%d starts at once: %zu opened, %d said not opened\n", kStarts, opened.size(),
                notOpened);
}

TEST_F(LauncherTest, HelpAndAboutComeFromTheHiddenServiceWindow) {
    TPlotFrame& frame = MakeFrame();
    ASSERT_TRUE(frame.ServiceWindow);
    EXPECT_EQ(frame.ServiceWindow->GetCaption(), "name.ext");
    // Help and About are run by this window while it stays hidden; just the help window it opens
    // becomes visible.
    EXPECT_FALSE(frame.ServiceWindow->IsWindowVisible());
    ASSERT_TRUE(ChooseMenuItem(frame, kCmHelp));
    ASSERT_TRUE(frame.ServiceWindow->HelpWindow);
    EXPECT_TRUE(frame.ServiceWindow->HelpWindow->IsWindowVisible());
    EXPECT_FALSE(frame.ServiceWindow->IsWindowVisible());
    // Set up beforehand, since the About box has to be answered before the menu command returns.
    testseam::ScriptNextMessageBox(IDOK);
    ASSERT_TRUE(ChooseMenuItem(frame, kCmAbout));
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(testseam::MessageBoxes()[0].caption, std::string(LoadStringRes(kStrAboutCaption)));
}

TEST_F(LauncherTest, ClosingTheLauncherClosesItsWindowsAndEndsTheHandOff) {
    TPlotFrame& frame = MakeFrame();
    ASSERT_TRUE(ChooseMenuItem(frame, kCmPlot2d));
    TZEBWin* window = frame.OpenWindows()[0];
    window->CloseWindow(0);
    EXPECT_TRUE(frame.OpenWindows().empty());
    ASSERT_TRUE(ChooseMenuItem(frame, kCmPlot2d));
    // Closing the first window does not free its number, so the next one is 2.
    EXPECT_EQ(Titles(), std::vector<std::string>{"Unbenannt2.qv2"});
    ASSERT_TRUE(ChooseMenuItem(frame, kCmExit));
    // The window is gone, but frame_ still owns the object, so it can be asked about its state.
    EXPECT_EQ(frame.GetHandle(), nullptr);
    EXPECT_EQ(frame.GetProp(kInstanceName), 0);
    EXPECT_TRUE(frame.OpenWindows().empty());
    EXPECT_EQ(ReadFileBytes(IniPath())->size(), kLauncherSettingsSize);
}

// With a settings folder that cannot be written (here it would lie under a file), closing the
// launcher says once that the settings were not saved, and closes.
TEST_F(LauncherTest, SettingsThatCannotBeWrittenAreReportedOnceAtTheClose) {
    // No folder can be created below a plain file, whatever rights the test runs with.
    std::ofstream(dir_ / "datei") << "keine Ordner";
    const std::string folder = (dir_ / "datei" / "einstellungen").string() + "/";
    // Has to be set before the launcher is made, so that its settings go to this folder.
    SetSettingsFolderForTest(folder);
    TPlotFrame& frame = MakeFrame();
    // An open window closes along with the launcher, and there must still be just one message.
    ASSERT_TRUE(ChooseMenuItem(frame, kCmPlot2d));
    testseam::ScriptNextMessageBox(IDOK);
    ASSERT_TRUE(ChooseMenuItem(frame, kCmExit));
    EXPECT_EQ(frame.GetHandle(), nullptr);
    EXPECT_TRUE(frame.OpenWindows().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Die Einstellungen wurden nicht gespeichert "
                                                   "(Dokumente sind davon nicht betroffen). Dieser "
                                                   "Ordner ist nicht beschreibbar:\n" +
                                                   folder});
    // The folder setting outlives the launcher, so it goes back to the test's own folder before
    // the teardown.
    SetSettingsFolderForTest(dir_.string() + "/");
}

} // namespace
