// How a graph window ends: its layers clean up once however it goes (the settings file of the
// kind written, the view history forgotten, the help, notes and colour windows gone with it),
// and a close the save question refuses leaves everything as it was.
#include <functional>

#include "base/FileIO.h"
#include "framework/framewin/ZEBWing.h"
#include "framework/graphbase/ColWin.h"
#include "framework/textwin/NoteWin.h"
#include "framework/textwin/TextWin.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

namespace fs = std::filesystem;

// A 2-D window kind whose own layer counts its clean-ups and what it found at that moment.
class TLifecycleWin : public TZEBWing {
public:
    explicit TLifecycleWin(TWindow* parent) : TZEBWing(parent, "Unbenannt1.qv2") {
        KindId = kKind2D;
        Version = kGraphWindowVersion;
        SettingsFileName = "qv2.ini";
        HasNotes = true;
        PictureLayer = 1;
    }
    int cleanups = 0;
    bool hadWindow = false;

protected:
    void CleanupWindow() override {
        ++cleanups;
        hadWindow = GetHandle() != nullptr && NotesWindow->GetHandle() != nullptr;
        TZEBWing::CleanupWindow();
    }
};

// The window and the platform windows it owns.
struct Windows {
    std::vector<HWND> handles;
    explicit Windows(const TZEBWin& w)
        : handles{w.GetHandle(), w.ColourWindow->GetHandle(), w.HelpWindow->GetHandle(),
                  w.TextOutputWindow->GetHandle(), w.NotesWindow->GetHandle()} {}
    int Alive() const {
        int n = 0;
        for (HWND h : handles)
            n += TWindow::FromHandle(h) != nullptr;
        return n;
    }
};

struct Ending {
    const char* name;
    std::function<void(std::unique_ptr<TLifecycleWin>&, TFrameWindow& parent)> end;
};

class GraphWindowLifecycle : public GraphWindowTest {};

TEST_F(GraphWindowLifecycle, EachWayOfEndingCleansUpOnce) {
    const Ending endings[] = {
        {"close box",
         [](auto& w, TFrameWindow&) {
             ASSERT_TRUE(testseam::ClickCloseBox(*w));
             PumpWaitingMessages();
         }},
        {"closed by the program", [](auto& w, TFrameWindow&) { w->CloseWindow(); }},
        {"destroyed with its parent", [](auto&, TFrameWindow& parent) { parent.Destroy(); }},
        {"deleted by its owner", [](auto& w, TFrameWindow&) { w.reset(); }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        fs::remove(SettingsFile());
        TFrameWindow parent(nullptr, "Quorvil");
        ASSERT_TRUE(parent.Create());
        auto window = std::make_unique<TLifecycleWin>(&parent);
        ASSERT_TRUE(window->Create());
        window->SetPlacement(30, 40, 700, 500, false);
        window->History.Push(window->View);
        const Windows windows(*window);
        ASSERT_EQ(windows.Alive(), 5);

        ending.end(window, parent);
        EXPECT_EQ(windows.Alive(), 0);
        EXPECT_EQ(ReadFileBytes(SettingsFile()).value_or(std::vector<std::uint8_t>{}).size(),
                  kSettingsFileBytes);
        if (window) {
            EXPECT_EQ(window->cleanups, 1);
            EXPECT_TRUE(window->hadWindow);
            EXPECT_TRUE(window->History.Empty());
        }
        // Nothing is written again when the object goes.
        fs::remove(SettingsFile());
        window.reset();
        parent.Destroy();
        EXPECT_FALSE(fs::exists(SettingsFile()));
    }
}

TEST_F(GraphWindowLifecycle, CloseRefusedBySaveQuestionKeepsTheWindow) {
    auto window = std::make_unique<TLifecycleWin>(nullptr);
    ASSERT_TRUE(window->Create());
    window->Modified = true;
    const Windows windows(*window);

    testseam::ScriptNextMessageBox(IDCANCEL); // "Abbruch"
    ASSERT_TRUE(testseam::ClickCloseBox(*window));
    PumpWaitingMessages();
    EXPECT_EQ(windows.Alive(), 5);
    EXPECT_EQ(window->cleanups, 0);
    EXPECT_FALSE(fs::exists(SettingsFile()));

    testseam::ScriptNextMessageBox(kIdbNo); // "Nein": the changes are given up
    ASSERT_TRUE(testseam::ClickCloseBox(*window));
    PumpWaitingMessages();
    EXPECT_EQ(windows.Alive(), 0);
    EXPECT_EQ(window->cleanups, 1);
    EXPECT_TRUE(fs::exists(SettingsFile()));
}

} // namespace
