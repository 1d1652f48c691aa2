// The menu commands of the graph windows' shared layers, chosen from the menu as a user would:
// slider dialogs and their steps, the inventory listing in the notes, hiding points and labels,
// the switches with their check marks, new points and the greying of the tool commands.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/SlideDlg.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DocumentWindow.h"

namespace {

using testseam::Click;
using testseam::ScriptNextDialog;
using testseam::TextOf;
using testseam::TypeText;

// TMenuPlotWin puts one item for each of these ids in its menu, and the tests reach a command
// through its item, so a command that a new test chooses or queries has to be added here. Of the
// parameter commands only slots 0, 1 and 2 and the all-parameters one are present.
const UINT kCommands[] = {kCmSliderSteps,
                          kCmInventoryText,
                          kCmTogglePoints,
                          kCmToggleLabels,
                          kCmDefaults,
                          kCmParamsAsValues,
                          kCmTable,
                          kCmArcLength,
                          kCmPointList,
                          kCmCombinations,
                          kCmCheckData,
                          kCmDistance,
                          kCmShowInventory,
                          kCmLineIntegral,
                          kCmPointSequence,
                          kCmTimeWindowFirst,
                          kCmTimeWindowLast,
                          kCmParserHelp,
                          kCmShowAxisNames,
                          kCmAxisArrows,
                          kCmCubic,
                          kCmBoxVisible,
                          kCmRotateAboutAxis,
                          kCmParameterFirst,
                          kCmParameterFirst + 1,
                          kCmParameterFirst + 2,
                          kCmParameterAll};

// A document window with a hand-made menu whose tool hooks write down what they are asked for and
// open nothing. Both switches start false, so a test begins with a layer that offers no tools and
// turns them on when the greying should depend on the inventory alone.
class TMenuPlotWin : public TDocPlotWin {
public:
    TMenuPlotWin() {
        auto menu = std::make_unique<TMenu>();
        TMenu& items = menu->AppendPopup("&Extras");
        for (UINT id : kCommands)
            items.AppendItem("item", id);
        SetMenu(std::move(menu));
    }
    // k is the place of the command within its range: kCmTimeWindowLast arrives as
    // {SharedTool::TimeWindow, 3}, kCmArcLength as {SharedTool::ArcLength, 0}.
    void OpenTool(SharedTool tool, int k) override { opened.emplace_back(tool, k); }
    bool ProvidesTool(SharedTool) const override { return providesTools; }
    void OpenTable(int index) override { tables.push_back(index); }
    bool HasEntryTool(EntryTool tool) const override {
        return tool == EntryTool::Table && providesTable;
    }

    bool providesTools = false;
    bool providesTable = false;
    std::vector<std::pair<SharedTool, int>> opened;
    std::vector<int> tables;
};

class GraphMenuCommands : public DocumentWindowTest {
protected:
    void SetUp() override {
        DocumentWindowTest::SetUp();
        w_ = std::make_unique<TMenuPlotWin>();
        ASSERT_TRUE(w_->Create());
        w_->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The window goes before the base fixture is taken down, the reverse of SetUp, where it is
        // created on top of the finished base.
        w_.reset();
        DocumentWindowTest::TearDown();
    }

    bool Choose(UINT id) { return testseam::ChooseMenuItem(*w_, id); }
    bool Enabled(UINT id) { return testseam::MenuItem(*w_, id).enabled; }
    bool Checked(UINT id) { return testseam::MenuItem(*w_, id).checked; }
    PlotItem& AddEntry(int type, const std::string& display = "") {
        PlotItem& e = Add(*w_, type);
        e.SetText(kDisplayText, display);
        return e;
    }
    // The result can be null for a slot without a dialog. Showing tests for that; the tests that
    // dereference it open the slider first.
    TSlideDlg* Slider(int slot) { return w_->SlideDialogs[slot]; }
    bool Showing(int slot) { return Slider(slot) && !Slider(slot)->IsHidden(); }

    std::unique_ptr<TMenuPlotWin> w_;
};

// Slots 1, 2 and kSliderAllParameters displace one another, while slot 0 is independent. The
// choices 1, 2, 0 and all therefore end with slot 0 and the all-parameters dialog open, and
// choosing slot 1 again hides the latter.
TEST_F(GraphMenuCommands, SliderDialogsHideEachOtherAndTheDocumentFollows) {
    w_->SetVar(1, 2.55L);
    ASSERT_TRUE(Choose(kCmParameterFirst + 1));
    EXPECT_TRUE(Showing(1));
    EXPECT_EQ(TextOf(*Slider(1), kIde1), "2.55000");
    ASSERT_TRUE(Choose(kCmParameterFirst + 2));
    ASSERT_TRUE(Choose(kCmParameterFirst));
    ASSERT_TRUE(Choose(kCmParameterAll));
    EXPECT_FALSE(Showing(1));
    EXPECT_FALSE(Showing(2));
    EXPECT_TRUE(Showing(0)); // the time parameter stays beside the others
    EXPECT_TRUE(Showing(kSliderAllParameters));
    ASSERT_TRUE(Choose(kCmParameterFirst + 1));
    EXPECT_FALSE(Showing(kSliderAllParameters));
    EXPECT_TRUE(Showing(1));

    // "Schließen" hides a dialog; the document records what is shown.
    Click(*Slider(0), IDCANCEL);
    std::array<std::uint8_t, kSliderAllParameters + 1> shown{};
    shown[1] = 1;
    EXPECT_EQ(w_->SliderDialogsShown, shown);

    // A document shows its own slider dialogs and hides the others.
    w_->SliderDialogsShown = {};
    // The flags are written by hand and disagree with the dialogs, of which slot 1 is open. The
    // file thus asks for 0 and 2, and reading it back into the same window has to open these and
    // hide 1.
    w_->SliderDialogsShown[2] = 1;
    w_->SliderDialogsShown[0] = 1;
    const std::string path = Save(*w_, "sliders.qv2");
    auto reader = NewWindow();
    ASSERT_EQ(Read(*reader, path), kErrNone);
    EXPECT_EQ(Read(*w_, path), kErrNone);
    for (TPlot1Win* w : {static_cast<TPlot1Win*>(reader.get()), static_cast<TPlot1Win*>(w_.get())})
        for (int slot = 0; slot <= kSliderAllParameters; ++slot) {
            const bool open = w->SlideDialogs[slot] && !w->SlideDialogs[slot]->IsHidden();
            EXPECT_EQ(open, slot == 0 || slot == 2) << slot;
            EXPECT_EQ(w->SliderDialogsShown[slot], open ? 1 : 0) << slot;
        }
}

// The dialog takes a number of small and of medium steps; the window stores the first and, as
// divisor, their integer quotient: 100 and 7 give 14, 2147483647 and 3 give 715827882. Equal
// numbers pass at 50 with divisor 1. More medium than small steps are refused, and so are 0, text
// and 2147483648, one more than std::int32_t holds. The rows leave the smallest step count open: 2
// is refused, 50 is taken.
TEST_F(GraphMenuCommands, SliderStepsAreStoredOrRefusedWithTheOldStepsKept) {
    struct Case {
        const char* small;
        const char* medium;
        bool taken;
        std::int32_t steps, divisor;
    } cases[] = {
        {"100", "7", true, 100, 14},
        {"50", "50", true, 50, 1},
        {"100", "101", false, 0, 0},
        {"1", "1", false, 0, 0},
        {"2", "1", false, 0, 0},
        {"2147483648", "1", false, 0, 0},
        {"viele", "1", false, 0, 0},
        {"40", "0", false, 0, 0},
        {"2147483647", "3", true, 2147483647, 715827882},
    };
    // Opened for the last part, which checks the range of this slider's control after the steps
    // changed.
    ASSERT_TRUE(Choose(kCmParameterFirst + 1));
    for (const Case& c : cases) {
        // Each case starts from 80 steps with divisor 8, which the dialog must show as 80 and 80 /
        // 8 = 10. No row leads to these values, so kept and newly stored steps can be told apart.
        w_->SliderSteps = 80;
        w_->SliderDivisor = 8;
        w_->Modified = false;
        testseam::ClearMessageBoxes();
        std::string shownSmall, shownMedium;
        // The script has to be in place before Choose, since the dialog is opened and answered
        // within that call.
        ScriptNextDialog([&](TDialog& d) {
            shownSmall = TextOf(d, kIde1);
            shownMedium = TextOf(d, kIde2);
            TypeText(d, kIde1, c.small);
            TypeText(d, kIde2, c.medium);
            Click(d, IDOK);
        });
        ASSERT_TRUE(Choose(kCmSliderSteps));
        EXPECT_EQ(shownSmall, "80");
        EXPECT_EQ(shownMedium, "10");
        EXPECT_EQ(w_->SliderSteps, c.taken ? c.steps : 80) << c.small << " " << c.medium;
        EXPECT_EQ(w_->SliderDivisor, c.taken ? c.divisor : 8) << c.small << " " << c.medium;
        EXPECT_EQ(w_->Modified, c.taken);
        EXPECT_EQ(Messages(), c.taken ? std::vector<std::string>{}
                                      : std::vector<std::string>{"jenseits der Grenzen"});
    }
    // The open slider follows the new steps at once.
    ScriptNextDialog([](TDialog& d) {
        TypeText(d, kIde1, "100");
        TypeText(d, kIde2, "7");
        Click(d, IDOK);
    });
    ASSERT_TRUE(Choose(kCmSliderSteps));
    int lo = 0, hi = 0;
    Slider(1)->Slider()->GetRange(lo, hi);
    EXPECT_EQ(hi, 100);
    std::string shownMedium;
    ScriptNextDialog([&](TDialog& d) {
        shownMedium = TextOf(d, kIde2);
        Click(d, IDCANCEL);
    });
    ASSERT_TRUE(Choose(kCmSliderSteps));
    // The medium steps are worked out again from the stored pair: 100 / 14 is 7 in whole numbers,
    // so the entry comes back although the first division had a remainder.
    EXPECT_EQ(shownMedium, "7");
    EXPECT_EQ(w_->SliderDivisor, 14);
}

TEST_F(GraphMenuCommands, TheInventoryIsListedInTheNotesWithoutLosingThem) {
    AddEntry(201, "y = x^2");
    AddEntry(209, "P(1;2)");
    w_->Modified = false;
    ASSERT_TRUE(Choose(kCmInventoryText));
    TNoteWin& notes = *w_->NotesWindow;
    EXPECT_FALSE(notes.Hidden);
    EXPECT_EQ(notes.GetCaption(), Utf8ToCp1252("Inventar für Unbenannt1.qv2"));
    // Brings the text of the control into TextBuffer for the comparison. ShowText goes the other
    // way and is needed after each direct change of the buffer below.
    notes.TakeControlText();
    EXPECT_EQ(notes.TextBuffer, "y = x^2\r\nP(1;2)\r\n");
    EXPECT_FALSE(w_->Modified); // the listing alone is not worth a question

    // A new listing replaces the earlier one.
    AddEntry(201, "y = 2x");
    ASSERT_TRUE(Choose(kCmInventoryText));
    notes.TakeControlText();
    EXPECT_EQ(notes.TextBuffer, "y = x^2\r\nP(1;2)\r\ny = 2x\r\n");
    EXPECT_FALSE(w_->Modified);
    w_->Inventory.LastIndex = 1;

    // Notes the user wrote stay above the listing.
    notes.TextBuffer = "Aufgabe 3";
    notes.ShowText();
    ASSERT_TRUE(Choose(kCmInventoryText));
    notes.TakeControlText();
    // The notes had no line end of their own, so one is put between them and the listing. With the
    // user's text present the document now counts as modified, unlike after the bare listings
    // above.
    EXPECT_EQ(notes.TextBuffer, "Aufgabe 3\r\ny = x^2\r\nP(1;2)\r\n");
    EXPECT_TRUE(w_->Modified);

    // The listing stops before the first line that would not fit the notes window.
    notes.TextBuffer = std::string(63985, 'a');
    notes.ShowText();
    ASSERT_TRUE(Choose(kCmInventoryText));
    notes.TakeControlText();
    // 63985 characters, 2 for the line end and 9 for the first line make 63996, which fits; the 8
    // of the second line would make 64004, which does not. That line is left out whole and not
    // cut.
    EXPECT_EQ(notes.TextBuffer, std::string(63985, 'a') + "\r\ny = x^2\r\n");

    // A protected inventory is listed only after the password.
    w_->ProtectionFlags = kProtectInventory;
    w_->Passwords.password = "geheim";
    // Emptied so that any listing made in spite of the cancelled password dialog would be seen.
    notes.TextBuffer.clear();
    notes.ShowText();
    ScriptNextDialog([](TDialog& d) { Click(d, IDCANCEL); });
    ASSERT_TRUE(Choose(kCmInventoryText));
    notes.TakeControlText();
    EXPECT_EQ(notes.TextBuffer, "");
}

// The new state comes from the first entry concerned and goes to all of them. The curve, type 201,
// is no point: the first point is entry 1 with visible 0, so both points get 1, and the next time
// 0, while the curve keeps its 1. Labels belong to every entry, so there entry 0 decides: its
// label is off, hence all three are on afterwards.
TEST_F(GraphMenuCommands, PointsAndLabelsAllTakeTheOppositeOfTheFirstOne) {
    ASSERT_TRUE(Choose(kCmTogglePoints)); // nothing to do without points
    AddEntry(201).visible = 1;
    AddEntry(209).visible = 0;
    AddEntry(209).visible = 1;
    w_->EquationLabels[1].shown = 1;
    const auto states = [this](auto field) {
        std::vector<int> v;
        for (int i = 0; i <= w_->Inventory.LastIndex; ++i)
            v.push_back(field(i));
        return v;
    };
    const auto visible = [this](int i) { return int(w_->Inventory[i].visible); };
    const auto shown = [this](int i) { return int(w_->EquationLabels[i].shown); };
    ASSERT_TRUE(Choose(kCmTogglePoints));
    EXPECT_EQ(states(visible), (std::vector<int>{1, 1, 1}));
    ASSERT_TRUE(Choose(kCmTogglePoints));
    EXPECT_EQ(states(visible), (std::vector<int>{1, 0, 0}));
    ASSERT_TRUE(Choose(kCmToggleLabels));
    EXPECT_EQ(states(shown), (std::vector<int>{1, 1, 1}));
    ASSERT_TRUE(Choose(kCmToggleLabels));
    EXPECT_EQ(states(shown), (std::vector<int>{0, 0, 0}));
}

TEST_F(GraphMenuCommands, SwitchesShowTheirStateAsCheckMarks) {
    w_->UpdateMenuChecks(false); // as the window kinds' set-up does
    const bool useDefaults = w_->UseDefaults;
    EXPECT_EQ(Checked(kCmDefaults), useDefaults);
    ASSERT_TRUE(Choose(kCmDefaults));
    EXPECT_EQ(bool(w_->UseDefaults), !useDefaults);
    EXPECT_EQ(Checked(kCmDefaults), !useDefaults);
    EXPECT_FALSE(Checked(kCmParamsAsValues));
    ASSERT_TRUE(Choose(kCmParamsAsValues));
    EXPECT_EQ(w_->WindowFlags[kFlagParamsAsValues], 1);
    EXPECT_TRUE(Checked(kCmParamsAsValues));

    // The 3-D options show their bytes; 991 is checked while the rotation is not about the
    // z-axis.
    EXPECT_TRUE(Checked(kCmRotateAboutAxis));
    w_->Cubic = 1;
    w_->BoxVisible = 1;
    w_->Axes.namesShown = true;
    // The mark is inverted here: 1 takes the check off, whereas for Cubic and BoxVisible 1 sets
    // it.
    w_->RotateAboutAxis = 1;
    w_->Axes.arrowsShown = false;
    w_->UpdateMenuChecks(false);
    for (UINT id : {kCmCubic, kCmBoxVisible, kCmShowAxisNames})
        EXPECT_TRUE(Checked(id)) << id;
    for (UINT id : {kCmAxisArrows, kCmRotateAboutAxis})
        EXPECT_FALSE(Checked(id)) << id;
}

TEST_F(GraphMenuCommands, ToolCommandsWaitForTheirGraphsAndForALayerThatMakesThem) {
    // One command stands for the time window range. kCmShowInventory and kCmTable are checked
    // apart, as they follow other conditions: the inventory needs an entry but no tool layer, the
    // table has its own hook.
    const UINT tools[] = {kCmArcLength, kCmPointList,    kCmCombinations,  kCmCheckData,
                          kCmDistance,  kCmLineIntegral, kCmPointSequence, kCmTimeWindowFirst};
    // Without a layer that makes the tool dialogs, every tool command stays grey.
    AddEntry(201);
    for (UINT id : tools)
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(kCmTable));
    EXPECT_TRUE(Enabled(kCmShowInventory));

    // The rows show what each command waits for. The point list and the time window need no entry,
    // the data check is on in each row with an entry, and the distance wants two entries of type
    // 209. A single 202 is enough for combinations, arc length and point sequence. 210 alone adds
    // only combinations to the data check; with 203 beside it the line integral, arc length and
    // point sequence follow.
    struct Case {
        std::vector<int> types;
        std::vector<UINT> enabled;
    } cases[] = {
        {{}, {kCmPointList, kCmTimeWindowFirst}},
        {{209}, {kCmPointList, kCmTimeWindowFirst, kCmCheckData}},
        {{209, 209}, {kCmPointList, kCmTimeWindowFirst, kCmCheckData, kCmDistance}},
        {{202},
         {kCmPointList, kCmTimeWindowFirst, kCmCheckData, kCmCombinations, kCmArcLength,
          kCmPointSequence}},
        {{210}, {kCmPointList, kCmTimeWindowFirst, kCmCheckData, kCmCombinations}},
        {{210, 203},
         {kCmPointList, kCmTimeWindowFirst, kCmCheckData, kCmCombinations, kCmLineIntegral,
          kCmArcLength, kCmPointSequence}},
    };
    w_->providesTools = true;
    for (const Case& c : cases) {
        w_->Inventory.LastIndex = -1;
        w_->EquationLabels.clear();
        for (int type : c.types)
            AddEntry(type);
        for (UINT id : tools) {
            const bool expected =
                std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(Enabled(id), expected) << id << " with " << c.types.size() << " entries";
        }
        EXPECT_EQ(Enabled(kCmShowInventory), !c.types.empty());
    }

    // The commands ask the layer for their tool.
    ASSERT_TRUE(Choose(kCmArcLength));
    ASSERT_TRUE(Choose(kCmTimeWindowLast));
    ASSERT_TRUE(Choose(kCmShowInventory));
    using Opened = std::pair<SharedTool, int>;
    EXPECT_EQ(w_->opened,
              (std::vector<Opened>{{SharedTool::ArcLength, 0}, {SharedTool::TimeWindow, 3}}));
    EXPECT_EQ(w_->inventoryOpened, 1);

    // The value table opens once a window kind provides it.
    w_->providesTable = true;
    EXPECT_TRUE(Enabled(kCmTable));
    ASSERT_TRUE(Choose(kCmTable));
    EXPECT_EQ(w_->tables, std::vector<int>{0});
}

// One window runs through all rows: each resets the inventory, labels, axes and counter, then
// starts a point in one coordinate system and answers its dialog. The last three numbers of a row
// are compared with arrowOption, polarOption and altMode; for the cancelled row they are not read.
// A caption of nullptr means that the caption is not compared.
TEST_F(GraphMenuCommands, ANewPointIsEditedAtOnceAndACancelLeavesNothing) {
    struct Case {
        std::int16_t dimension;
        std::int16_t system;
        bool ok;
        const char* caption;
        const char* x;
        std::uint8_t anglesGiven, cartesian, complex;
    } cases[] = {
        {kDimension2D, kPointCartesian, true, "Punkt (x;y)", "2.54", 0, 1, 0},
        {kDimension2D, kPointPolar, true, "Punkt (r;t)", "2.54", 1, 0, 0},
        {kDimension2D, kPointComplex, true, "Punkt z", "2.0+1.6i", 0, 0, 1},
        {kDimension2D, kPointPolar, false, "Punkt (r;t)", "2.54", 0, 0, 0},
        {kDimension3D, kPointSpherical, true, nullptr, "2.54", 1, 1, 0},
    };
    for (const Case& c : cases) {
        w_->Dimension = c.dimension;
        // Off in each row, so that it can be seen whether the new point switched the axes on:
        // expected in 3-D, not in 2-D.
        w_->Axes.axesShown = false;
        w_->Inventory.LastIndex = -1;
        w_->EquationLabels.clear();
        w_->GraphCounter = 3;
        std::string caption, x, y;
        ScriptNextDialog([&](TDialog& d) {
            caption = Cp1252ToUtf8(d.GetCaption());
            x = TextOf(d, kIdeEquaBase + 11);
            y = TextOf(d, kIdeEquaBase + 12);
            Click(d, c.ok ? IDOK : IDCANCEL);
        });
        w_->NewPoint(c.system);
        if (c.caption) {
            EXPECT_EQ(caption, c.caption);
        }
        EXPECT_EQ(x, c.x);
        // A complex point is one number in one field, such as 2.0+1.6i, so there is no second
        // default to compare.
        if (c.system != kPointComplex) {
            EXPECT_EQ(y, "pi/3");
        }
        if (!c.ok) {
            EXPECT_EQ(w_->Inventory.LastIndex, -1);
            EXPECT_TRUE(w_->EquationLabels.empty());
            EXPECT_EQ(w_->GraphCounter, 3);
            continue;
        }
        ASSERT_EQ(w_->Inventory.LastIndex, 0);
        const PlotItem& p = w_->Inventory[0];
        EXPECT_EQ(p.type, c.dimension == kDimension3D ? 309 : 209);
        EXPECT_EQ(w_->Axes.axesShown, c.dimension == kDimension3D); // the first point in 3-D
        EXPECT_EQ(p.typeChoice, c.system);
        EXPECT_EQ(p.arrowOption, c.anglesGiven);
        EXPECT_EQ(p.polarOption, c.cartesian);
        EXPECT_EQ(p.altMode, c.complex);
        EXPECT_EQ(p.pen.penWidth, w_->PointSize);
        EXPECT_EQ(w_->EquationLabels.size(), 1u);
        EXPECT_EQ(w_->GraphCounter, 4);
    }
}

TEST_F(GraphMenuCommands, TheParserHelpFitsTheWindowsNumbers) {
    for (bool complex : {false, true}) {
        // Set before the command, because the help text differs with the mode.
        w_->SetComplexMode(complex);
        ASSERT_TRUE(Choose(kCmParserHelp));
        const std::string& text = w_->HelpWindow->TextBuffer;
        // rfind with position 0 looks only at the start of the text, so this tests how it begins.
        EXPECT_EQ(text.rfind(complex ? "FORMELN MIT KOMPLEXEN ZAHLEN" : "FORMELN - BIBLIOTHEK", 0),
                  0u);
        EXPECT_NE(text.find("sum(x^i,i,1,5)"), std::string::npos);
        EXPECT_EQ(text.find("???"), std::string::npos);
    }
    EXPECT_TRUE(Messages().empty());
}

} // namespace
