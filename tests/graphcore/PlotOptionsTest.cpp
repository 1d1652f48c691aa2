// The option commands of the graph windows driven through the menu and the real input dialog:
// tolerances, counts and the inventory capacity with their prompts and refusals, toggles,
// mouse and mixing modes with their check marks, linked sliders, enabling and the
// user-function dialog.
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/funcwin/FuncDlg.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot0Win.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/graphcore/FieldMessages.h"

namespace {

using testseam::Click;
using testseam::ScriptNextDialog;
using testseam::TextOf;
using testseam::TypeText;

// Drives the option commands of a graph window the way a user would, through menu items and the
// dialogs they open. The ids listed here become the menu of TOptionsWin, so a command has to be in
// this list before a test can choose it or ask for its check mark. The fixture's Run queues an
// answer for the input dialog, chooses the command and returns the messages shown, and the tests
// then compare the window's settings with the answer. Dialog and file chooser answers must be
// queued before the command is chosen, because the dialog runs inside that call.
const UINT kOptionCommands[] = {
    kCmNextGraphBlack,  kCmMouseZoomBox,  kCmMouseText,     kCmMouseCoordinates,
    kCmMouseTerms,      kCmPointSize,     kCmLoopTolerance, kCmCriticalAngle,
    kCmResetLabels,     kCmInfiniteSlope, kCmInventorySize, kCmLinkSliders,
    kCmHiddenLineTests, kCmXorNot,        kCmXorOpaque,     kCmPictex,
    kCmFlatness,        kCmThickPrint,    kCmColourFill,    kCmFlash,
    kCmFlashInterval,   kCmUserFunctions, kCmXor,           kCmZeroVectorTolerance};

// A window with a menu of its own and no graphs to draw. Its two paint methods add one
// recognisable line each to a running export and otherwise do nothing.
class TOptionsWin : public TPlot0Win {
public:
    TOptionsWin() : TPlot0Win(nullptr, "Unbenannt1.qv2") {
        WriteSettingsFlag = false;
        auto menu = std::make_unique<TMenu>();
        // The popup is a reference into the menu, so it is filled before ownership of the menu
        // passes to the window.
        TMenu& items = menu->AppendPopup("&Optionen");
        for (UINT id : kOptionCommands)
            items.AppendItem("item", id);
        SetMenu(std::move(menu));
    }
    // While an export runs, the graphs are one line and the overlays another.
    int PaintGraphs(TDC&) override {
        if (PictexRunning())
            PictexLine({0, 0}, {1, 1});
        return 0;
    }
    int PaintOverlays(TDC&) override {
        // The line goes to (-1, 1) where the graphs' line goes to (1, 1), which lets the export
        // test tell the two layers apart in the file.
        if (PictexRunning())
            PictexLine({0, 0}, {-1, 1});
        return 0;
    }
};

// What the input dialog showed when it was answered.
struct Shown {
    std::string caption, prompt, value;
};

class PlotOptions : public GraphWindowTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the window and, in TearDown, taken down after it, so
        // the window never outlives what the base provides.
        GraphWindowTest::SetUp();
        w_ = std::make_unique<TOptionsWin>();
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use w_
        // without checking it.
        ASSERT_TRUE(w_->Create());
        w_->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        w_.reset();
        GraphWindowTest::TearDown();
    }

    // Chooses the command and answers its input dialog with the text (null: cancel); the
    // messages it showed.
    std::vector<std::string> Run(UINT command, const char* text, Shown* shown = nullptr) {
        // Earlier messages are dropped so that the returned list belongs to this command alone.
        testseam::ClearMessageBoxes();
        ScriptNextDialog([text, shown](TDialog& d) {
            // Caption and prompt are converted to UTF-8 because the tests compare them with
            // umlauts in their own literals. The values expected in the field are plain ASCII.
            if (shown)
                *shown = {Cp1252ToUtf8(d.GetCaption()), Cp1252ToUtf8(TextOf(d, kIdt1)),
                          TextOf(d, kIde1)};
            if (!text) {
                Click(d, IDCANCEL);
                return;
            }
            TypeText(d, kIde1, text);
            Click(d, IDOK);
        });
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, command));
        return Messages();
    }
    bool Checked(UINT id) { return testseam::MenuItem(*w_, id).checked; }
    // Counts from index 0 on each call, so it is meant for an empty inventory; a second call would
    // initialise the first entries again.
    void AddEntries(int count) {
        for (int i = 0; i < count; ++i) {
            w_->Inventory[i].Init(type_code::kExplicit, 4, 50);
            // LastIndex is an index, not a count: after three entries it is 2 while Count() gives
            // 3.
            w_->Inventory.LastIndex = static_cast<std::int16_t>(i);
            w_->AddGraphLabel();
        }
    }

    std::unique_ptr<TOptionsWin> w_;
};

using Setting = std::function<long double(const TOptionsWin&)>;
const std::vector<std::string> kNone;

TEST_F(PlotOptions, TypedValuesAreStoredOrRefusedWithTheOldValueKept) {
    // These readers turn counts and reals alike into long double, so one table can check settings
    // of different types.
    const Setting loop = [](const TOptionsWin& w) { return w.LoopTolerance; };
    const Setting zero = [](const TOptionsWin& w) { return w.ZeroVectorTolerance; };
    const Setting flash = [](const TOptionsWin& w) { return w.FlashInterval; };
    const Setting flatness = [](const TOptionsWin& w) { return w.FlatnessFactor; };
    const Setting point = [](const TOptionsWin& w) { return w.PointSize; };
    const Setting tests = [](const TOptionsWin& w) { return w.HiddenLineStep; };
    const Setting print = [](const TOptionsWin& w) { return w.ExtraPrintPenWidth; };
    struct Case {
        UINT command;
        const char* text;
        // The table stores references to the lists and readers, so these must be named objects
        // that outlive it.
        const std::vector<std::string>& messages;
        const Setting& setting;
        long double value;
    };
    const long double pi = std::numbers::pi_v<long double>;
    // The rows run in order on one window, so a refused row expects what the row before it left:
    // after pi/10 is stored, 0 is refused and pi/10 remains. Fields take expressions such as
    // 2*0.25. Some settings are stored in derived form: flatness 250 becomes the factor 250/1000 =
    // 0.25, and 8 tests per point become a step of 1/8 = 0.125. Zero is refused for the tolerances
    // but accepted for the extra pen width.
    const Case cases[] = {
        {kCmLoopTolerance, "pi/10", kNone, loop, pi / 10},
        {kCmLoopTolerance, "0", kNotPositive, loop, pi / 10},
        {kCmZeroVectorTolerance, "1e-17", kNotPositive, zero, 0.1L},
        {kCmZeroVectorTolerance, "2*0.25", kNone, zero, 0.5L},
        {kCmFlashInterval, "1e-14", kNotPositive, flash, 2 * pi},
        {kCmFlashInterval, "3", kNone, flash, 3},
        {kCmFlatness, "0", kNotUnderstood, flatness, 0.1L},
        {kCmFlatness, "eben", kNotUnderstood, flatness, 0.1L},
        {kCmFlatness, "250", kNone, flatness, 0.25L},
        {kCmPointSize, "0", kNotUnderstood, point, 2},
        {kCmPointSize, "40000", kOutOfRange, point, 2}, // would not fit 16 bits
        {kCmPointSize, "5", kNone, point, 5},
        {kCmHiddenLineTests, "0", kNotPositive, tests, 1.0L / 12},
        {kCmHiddenLineTests, "8", kNone, tests, 0.125L},
        {kCmThickPrint, "-1", kNotPositive, print, 0},
        {kCmThickPrint, "3", kNone, print, 3},
        {kCmThickPrint, "0", kNone, print, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.text);
        EXPECT_EQ(Run(c.command, c.text), c.messages);
        // The difference is taken in double, and 1e-12 leaves room for the rounding of long double
        // values such as pi/10.
        EXPECT_NEAR(double(c.setting(*w_)), double(c.value), 1e-12);
    }
    EXPECT_EQ(w_->Flatness, 250);
    EXPECT_EQ(w_->HiddenLineDivisions, 8);
    // The trajectories measure in the world: the pixel tolerances follow the view.
    EXPECT_NEAR(double(w_->LoopToleranceWorld), double(pi / 10 * w_->PixelWidth), 1e-12);
    // The 0.5 is the 2*0.25 accepted above; the refused 1e-17 must not have reached the world
    // length either.
    EXPECT_NEAR(double(w_->ZeroVectorWorld), double(0.5L * w_->PixelWidth), 1e-12);
}

TEST_F(PlotOptions, DialogsShowCaptionPromptAndCurrentValueAndCancelChangesNothing) {
    struct Case {
        UINT command;
        const char* caption;
        const char* prompt;
        const char* value;
    };
    // These are the values of a fresh window. Reals appear with five decimals, so 2*pi reads
    // 6.28319, whole numbers appear without any, and the slider field is empty while no letter is
    // linked.
    const Case cases[] = {
        {kCmLoopTolerance, "Toleranz Schleifen", "in Pixeleinheiten", "0.70000"},
        {kCmZeroVectorTolerance, "Toleranz Nullvektor", "in Pixeleinheiten", "0.10000"},
        {kCmFlashInterval, "Zeitspanne Blitzlicht", "aktueller", "6.28319"},
        {kCmFlatness, "Natürliche Zahl eingeben", "Toleranz Ebenheit", "100"},
        {kCmPointSize, "Natürliche Zahl eingeben", "Punktgröße bei Blitzlicht", "2"},
        {kCmHiddenLineTests, "Tests pro Punkt", "Verdeckte Linien", "12"},
        {kCmThickPrint, "Eingabe", "zusätzliche Dicke", "0"},
        {kCmInventorySize, "Eingabe", "Inventarumfang", "36"},
        {kCmLinkSliders, "verbundene Regler", "Welche Regler?", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Shown shown;
        // A null text cancels the dialog, which must not produce a message.
        EXPECT_EQ(Run(c.command, nullptr, &shown), kNone);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.prompt, c.prompt);
        EXPECT_EQ(shown.value, c.value);
    }
    EXPECT_EQ(w_->LoopTolerance, 0.7L);
    EXPECT_EQ(w_->Inventory.Capacity(), 36);
}

TEST_F(PlotOptions, InventoryCapacityHoldsTheEntriesAndStaysWithinBounds) {
    // Three entries make 3 the smallest capacity that can be accepted.
    AddEntries(3);
    struct Case {
        const char* text;
        const std::vector<std::string> messages;
        int capacity;
    };
    // 2 would lose an entry and 32002 is too large, so both leave the 36 in place. 3 shrinks the
    // inventory to exactly its entries, and 40 lets it grow again from there.
    const Case cases[] = {
        {"2", {"widersprüchliche Daten"}, 36},
        {"32002", {"kein Platz mehr"}, 36},
        {"3", {}, 3},
        {"40", {}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(kCmInventorySize, c.text), c.messages);
        EXPECT_EQ(w_->Inventory.Capacity(), c.capacity);
        EXPECT_EQ(w_->Inventory.Count(), 3);
        // Index 2 is the last entry and the first to be lost if resizing copied too few.
        EXPECT_EQ(w_->Inventory[2].type, type_code::kExplicit);
    }
}

TEST_F(PlotOptions, TogglesAndModesFlipTheirSettingAndCheckMarks) {
    w_->UpdateMenuChecks(false); // as every paint does
    EXPECT_TRUE(Checked(kCmMouseCoordinates));
    EXPECT_TRUE(Checked(kCmCriticalAngle));
    EXPECT_TRUE(Checked(kCmXorOpaque));
    for (UINT id : {kCmNextGraphBlack, kCmFlash, kCmColourFill})
        EXPECT_FALSE(Checked(id)) << id;

    for (UINT id : {kCmNextGraphBlack, kCmFlash, kCmColourFill, kCmCriticalAngle, kCmInfiniteSlope,
                    kCmMouseZoomBox, kCmXor})
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, id));
    EXPECT_TRUE(w_->NextGraphBlack);
    EXPECT_EQ(w_->Flash, 1);
    EXPECT_EQ(w_->ColourFill, 1);
    EXPECT_EQ(w_->CriticalAngle, 0);
    EXPECT_EQ(w_->InfiniteSlope, 0);
    // The stored mode is the id of the chosen command itself, for the mouse as well as for mixing.
    EXPECT_EQ(w_->MouseMode, kCmMouseZoomBox);
    EXPECT_EQ(w_->XorMode, kCmXor);
    // UpdateMenuChecks is not called again here, so the marks have to be current without the
    // test's help.
    for (UINT id : {kCmNextGraphBlack, kCmFlash, kCmColourFill, kCmMouseZoomBox, kCmXor})
        EXPECT_TRUE(Checked(id)) << id;
    // Mouse modes and mixing modes each form a group with one mark: choosing the zoom box clears
    // the coordinates item, and choosing Xor clears the opaque one. The other two are toggles that
    // started switched on.
    for (UINT id : {kCmCriticalAngle, kCmInfiniteSlope, kCmMouseCoordinates, kCmXorOpaque})
        EXPECT_FALSE(Checked(id)) << id;

    // Choosing the mixing mode that is set changes nothing.
    w_->Modified = false;
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmXor));
    EXPECT_FALSE(w_->Modified);
    // A different mode counts as a change to the document and takes the check mark along.
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmXorNot));
    EXPECT_TRUE(w_->Modified);
    EXPECT_TRUE(Checked(kCmXorNot));
    EXPECT_FALSE(Checked(kCmXor));
}

TEST_F(PlotOptions, LinkedSlidersAreTheLettersTypedAnywhereInTheText) {
    EXPECT_EQ(Run(kCmLinkSliders, "a, c x"), kNone);
    // Small letters become capitals, and the comma, the blanks and the x are dropped.
    EXPECT_EQ(w_->LinkedLetters(), "AC");
    EXPECT_TRUE(Checked(kCmLinkSliders));
    EXPECT_EQ(w_->LinkedSliders[0], 0); // "@" is not a letter
    Shown shown;
    // The new text replaces the linked set instead of adding to it: the dialog still shows AC, and
    // afterwards W stands alone.
    Run(kCmLinkSliders, "w", &shown);
    EXPECT_EQ(shown.value, "AC");
    EXPECT_EQ(w_->LinkedLetters(), "W");
    EXPECT_FALSE(Checked(kCmLinkSliders)); // one letter links nothing
}

TEST_F(PlotOptions, LabelResetAndExportNeedEntries) {
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmResetLabels).enabled);
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmPictex).enabled);
    AddEntries(1);
    // 123 is just a marker; the reset must put some other position in its place.
    w_->EquationLabels[0].x = 123;
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmResetLabels).enabled);
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmPictex).enabled);
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmResetLabels));
    EXPECT_NE(w_->EquationLabels[0].x, 123);
}

TEST_F(PlotOptions, UserFunctionDialogIsMadeOnceAndShownAgain) {
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmUserFunctions));
    ASSERT_TRUE(w_->FuncDialog);
    const TFuncDlg* first = w_->FuncDialog.get();
    EXPECT_EQ(Cp1252ToUtf8(first->GetCaption()), "Eigene Funktionen");
    // Hiding keeps the dialog object alive, so the second command must show the same object again
    // and not make another.
    w_->FuncDialog->ShowWindow(SW_HIDE);
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmUserFunctions));
    EXPECT_EQ(w_->FuncDialog.get(), first);
    EXPECT_TRUE(w_->FuncDialog->IsWindowVisible());
}

TEST_F(PlotOptions, PictexExportWritesGraphsAndOverlaysBetweenHeadAndTail) {
    AddEntries(1);
    const std::string path = Path("bild.tex");
    // Two answers are queued, one for the file chooser and one for the dialog of the export.
    testseam::AnswerNextChooser(true, path);
    ScriptNextDialog([](TDialog& d) { Click(d, IDOK); });
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmPictex));
    const auto bytes = ReadFileBytes(PathFromText(path));
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    const auto graph = text.find("putrule from 0.00000 0.00000 to 1.00000 1.00000");
    const auto overlay = text.find("putrule from 0.00000 0.00000 to -1.00000 1.00000");
    // find returns npos, the largest value, for text that is not there, so a missing \setlinear,
    // graph line or overlay line also breaks this chain of comparisons.
    EXPECT_LT(text.find("\\setlinear"), graph);
    EXPECT_LT(graph, overlay);
    EXPECT_LT(overlay, text.find("\\endpicture"));
    // A flag left on would make the window's later paints go on writing lines.
    EXPECT_FALSE(w_->PictexRunning());
    EXPECT_EQ(Messages(), std::vector<std::string>{"PiCTeX Datei gespeichert"});
}

} // namespace
