// The shared last graph layer over a window's life: "Neu", the inventory dialog a document
// remembers, tool dialogs that close when their graphs go, the time windows the trajectory
// hooks reach, and what new user functions and marks bring.
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/FnListDlg.h"
#include "graphcore/SharedToolDialogs.h"
#include "graphcore/TimeWindowLink.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DocumentWindow.h"
#include "tools/TimeWin.h"

namespace {

// Runs a document window whose tools are plain windows and whose time-window hooks mostly just
// record their calls, so that the tests see when the window makes, tells, closes or skips them.
// The hooks write to the variables here, which outlive a test; SetUp clears the step list and the
// mark count and registers the hooks before the window is made. Tests then choose menu commands,
// change or delete graphs and look at the tool slots, the inventory dialog or the saved bytes.
std::vector<const TTimeWin*> stepsDrawn; // the time window of each step drawn
bool readSettingsAsked = false;
int marksTold = 0;

// One maker serves all four tool kinds, because these tests look at whether a tool window exists
// and not at what it contains.
std::unique_ptr<TWindow> MakeTool(TPlot11Win& window) {
    return std::make_unique<TWindow>(&window, "Werkzeug");
}

// Notes whether the window asked for stored settings, then hands the new time window over to its
// owner. The returned pointer does not own it. The flag is cleared so that closing the window
// writes no settings file.
TTimeWin* MakeTimeWindow(TPlot11Win& owner, const std::string& title, int, bool readSettings) {
    readSettingsAsked = readSettings;
    auto w = std::make_unique<TTimeWin>(&owner, title.c_str(), &owner.Inventory);
    w->WriteSettingsFlag = false;
    return &owner.Adopt(std::move(w));
}

class Plot11Life : public DocumentWindowTest {
protected:
    void SetUp() override {
        DocumentWindowTest::SetUp();
        stepsDrawn.clear();
        marksTold = 0;
        // The last function of each registration is the one told about changed marks; it just
        // counts its calls.
        for (SharedTool tool : kTools)
            RegisterSharedTool(
                tool, {MakeTool, nullptr, nullptr, nullptr, [](TWindow&) { ++marksTold; }});
        // The step hook records which time window it was called for and draws nothing, so a test
        // can compare the list of windows reached.
        RegisterTimeWindowClass({MakeTimeWindow, [](TTimeWin& w) -> TPlotWin& { return w; },
                                 [](TTimeWin& w, Real, Real, const Point3&, const Point3&,
                                    std::int32_t) { stepsDrawn.push_back(&w); }});
        w_ = NewWindow();
        auto menu = std::make_unique<TMenu>();
        TMenu& items = menu->AppendPopup("&Werkzeuge");
        for (UINT id : {kCmArcLength, kCmPointList, kCmCombinations, kCmDistance,
                        kCmTimeWindowFirst, kCmTimeWindowFirst + 1})
            items.AppendItem("item", id);
        w_->SetMenu(std::move(menu));
        w_->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The window goes first, while the hooks its tools were made with are still registered.
        w_.reset();
        for (SharedTool tool : kTools)
            RegisterSharedTool(tool, {});
        RegisterTimeWindowClass({});
        DocumentWindowTest::TearDown();
    }

    bool Choose(UINT id) { return testseam::ChooseMenuItem(*w_, id); }
    TWindow* Tool(SharedTool tool) { return w_->SharedToolWindow(tool); }
    // Later entries move down after a deletion, so an index taken earlier may no longer fit.
    void Delete(int i) {
        w_->DeleteGraphs(std::vector<int>{i});
        w_->EntriesChanged();
    }
    // The show-inventory flag byte of the saved document.
    int SavedInventoryFlag() {
        // Saves the document as "inventar.qv2", which also gives the window that name, and reads
        // the second byte behind the header and the block of two-byte words. A file that is too
        // short makes at() throw instead of giving a wrong flag.
        const Bytes bytes = FileBytes(Save(*w_, "inventar.qv2"));
        return bytes.at(HeaderSize(*w_) + 2 * kDocWordCount + 1);
    }

    static constexpr SharedTool kTools[] = {SharedTool::ArcLength, SharedTool::PointList,
                                            SharedTool::Combinations, SharedTool::Distance};
    std::unique_ptr<TDocPlotWin> w_;
};

TEST_F(Plot11Life, NewNamesTheWindowAndHidesTheInventoryUntilItIsShownAgain) {
    // Both dimensions run in the same window, since the name given by "Neu" takes its extension
    // from the dimension: .qv2 or .qv3.
    for (const std::int16_t dimension : {kDimension2D, kDimension3D}) {
        w_->Dimension = dimension;
        w_->Inventory.LastIndex = -1; // the window kinds' reset empties it
        Add(*w_, 201);
        w_->RefillInventory(true); // as the window kinds do after adding
        w_->ShowInventory();
        ASSERT_EQ(w_->InventoryDialog->Lines().size(), 1u);

        w_->SetInventoryEditing(false); // an entry is being edited: nothing happens
        w_->FileNew();
        EXPECT_EQ(Messages().back(), "am Bearbeiten");
        EXPECT_EQ(w_->Inventory.LastIndex, 0);
        EXPECT_FALSE(w_->InventoryDialog->IsHidden());

        w_->SetInventoryEditing(true);
        w_->FileNew();
        EXPECT_EQ(w_->FileData.FileName,
                  dimension == kDimension3D ? "Unbenannt.qv3" : "Unbenannt.qv2");
        EXPECT_TRUE(w_->InventoryDialog->IsHidden());
        // The flag stays set while the inventory is hidden after "Neu", and showing the inventory
        // clears it.
        EXPECT_TRUE(w_->InventoryPending);
        w_->ShowInventory();
        EXPECT_FALSE(w_->InventoryPending);
    }
}

TEST_F(Plot11Life, ADocumentRemembersWhetherTheInventoryDialogWasShown) {
    EXPECT_EQ(SavedInventoryFlag(), 0);
    w_->ShowInventory();
    EXPECT_EQ(SavedInventoryFlag(), 1);
    EXPECT_EQ(Cp1252ToUtf8(w_->InventoryDialog->GetCaption()), "Inventar für inventar.qv2");
    testseam::Click(*w_->InventoryDialog, IDCANCEL); // "Schließen"
    EXPECT_EQ(SavedInventoryFlag(), 0);

    // Saving under another name, or reading one, renews the dialog's caption.
    w_->FileData.FileName = Path("anders.qv2");
    // Setting the name alone does not touch the dialog; this call brings the caption up to date.
    w_->ClearModified();
    EXPECT_EQ(Cp1252ToUtf8(w_->InventoryDialog->GetCaption()), "Inventar für anders.qv2");
}

TEST_F(Plot11Life, ToolDialogsCloseWhenTheirGraphsGoAndAllOfThemOnReset) {
    // The comma operator adds the curve first and then reads the last index, which is the curve's
    // own.
    const int curve = (Add(*w_, 201), w_->Inventory.LastIndex);
    Add(*w_, 209);
    Add(*w_, 209);
    for (UINT id : {kCmArcLength, kCmPointList, kCmCombinations, kCmDistance})
        ASSERT_TRUE(Choose(id)) << id;
    for (SharedTool tool : kTools)
        ASSERT_NE(Tool(tool), nullptr);

    // Without the curve the arc length and the combinations have nothing to work on, but two
    // points are left for the distance. Once one of those goes too, the distance closes, while the
    // point list needs no graph and stays open.
    Delete(curve);
    EXPECT_EQ(Tool(SharedTool::ArcLength), nullptr);
    EXPECT_EQ(Tool(SharedTool::Combinations), nullptr);
    EXPECT_NE(Tool(SharedTool::Distance), nullptr);
    Delete(0); // one point is left
    EXPECT_EQ(Tool(SharedTool::Distance), nullptr);
    EXPECT_NE(Tool(SharedTool::PointList), nullptr);

    // With true, tools close even when their graphs would still allow them to stay open.
    w_->CloseToolDialogs(true);
    EXPECT_EQ(Tool(SharedTool::PointList), nullptr);
}

TEST_F(Plot11Life, ASpaceCombinationDialogNeedsBothGroupsWhileItsCommandNeedsOne) {
    w_->Dimension = kDimension3D;
    Add(*w_, 301);
    Add(*w_, 310);
    ASSERT_TRUE(Choose(kCmCombinations));
    // Only the 301 entry is left. That is too little for the open dialog, yet enough to keep its
    // menu command enabled.
    Delete(1);
    EXPECT_EQ(Tool(SharedTool::Combinations), nullptr);
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmCombinations).enabled);
}

TEST_F(Plot11Life, TimeWindowsAreMadeOnceAndOnlyShownOnesFollowTheTrajectories) {
    // Both values are set before the first time window is made: the tolerance must turn up in the
    // new window, and UseDefaults = 0 must lead to the request for stored settings.
    w_->LoopTolerance = 2.5L;
    w_->UseDefaults = 0;
    // The second window is made before the first, which shows that the slot follows from the
    // command id and not from the order of opening.
    ASSERT_TRUE(Choose(kCmTimeWindowFirst + 1));
    TTimeWin* y = w_->TimeWindows[1];
    ASSERT_NE(y, nullptr);
    EXPECT_TRUE(readSettingsAsked);
    EXPECT_EQ(y->GetCaption(), "Zeitfenster");
    EXPECT_EQ(y->LoopTolerance, 2.5L);
    EXPECT_TRUE(y->IsWindowVisible());
    EXPECT_FALSE(y->Hidden);
    ASSERT_TRUE(Choose(kCmTimeWindowFirst));
    TTimeWin* x = w_->TimeWindows[0];
    ASSERT_NE(x, nullptr);
    // The waiting paint messages have to run first, because the layers become valid by being
    // drawn, and the checks below depend on valid layers.
    PumpWaitingMessages();
    ASSERT_TRUE(x->LayerValid(1) && y->LayerValid(1));

    x->Hidden = true;
    w_->TimeWindowsStep(0, 1, {}, {1, 1, 0}, 4);
    EXPECT_EQ(stepsDrawn, std::vector<const TTimeWin*>{y});
    w_->RefreshChildWindows();
    EXPECT_TRUE(x->LayerValid(1)) << "a hidden time window is left alone";
    EXPECT_FALSE(y->LayerValid(1));

    // Every time window takes the world lengths of a new view.
    w_->View.halfWidth *= 2;
    w_->SetupView();
    // The hidden x window is included on purpose: unlike steps and repaints, a new view reaches it
    // too.
    for (TTimeWin* t : {x, y}) {
        EXPECT_EQ(t->PixelWidth, w_->PixelWidth);
        EXPECT_EQ(t->LoopToleranceWorld, w_->LoopToleranceWorld);
        EXPECT_EQ(t->ZeroVectorWorld, w_->ZeroVectorWorld);
        EXPECT_EQ(t->LoopCheckWorld, w_->LoopCheckWorld);
    }

    ASSERT_TRUE(Choose(kCmTimeWindowFirst + 1));
    EXPECT_EQ(w_->TimeWindows[1], y) << "made once";
    w_->Destroy();
    EXPECT_EQ(w_->TimeWindows[0], nullptr);
    EXPECT_EQ(y->GetHandle(), nullptr);
}

TEST_F(Plot11Life, NewUserFunctionsReachTheEntriesAndMarksReachTheTools) {
    ASSERT_EQ(w_->AddUserFunction("F", "X^2", true), 0);
    PlotItem& e = Add(*w_, 201);
    e.SetText(1, "F(x)");
    w_->CompileEntry(0);
    // Passing the id of the existing function replaces its formula instead of adding a second F.
    ASSERT_EQ(w_->AddUserFunction("F", "X^3", true, {}, w_->UserFunctions()[0].id), 0);
    w_->Modified = false;
    // The entry was compiled while F was X^2 and would give 4 at x = 2. This call must compile it
    // anew, so that the value becomes 2^3 = 8, and must mark the document as modified.
    w_->UserFunctionsChanged();
    Real y = 0;
    ASSERT_TRUE(w_->EvaluateAt(w_->Inventory[0].trees[1].get(), VarTable::kX, 2, y));
    EXPECT_EQ(y, 8);
    EXPECT_TRUE(w_->Modified);

    w_->MarkedPointsChanged();
    EXPECT_EQ(marksTold, 0) << "no tool made yet";
    ASSERT_TRUE(Choose(kCmPointList));
    w_->MarkedPointsChanged();
    EXPECT_EQ(marksTold, 1);
}

} // namespace
