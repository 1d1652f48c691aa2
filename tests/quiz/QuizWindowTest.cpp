// The quiz window: opened from the launcher with its menu and a drawn problem, its family
// choice kept in "guess.ini", its colours and its asymptote lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "base/ByteReader.h"
#include "base/FileIO.h"
#include "framework/launcher/PlotFrame.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/HelpNames.h"
#include "tests/quiz/QuizWindow.h"

namespace {

// Checks the quiz window from outside: opened by the launcher's menu, driven by its own menu, and
// read back through its pixels and its settings file. The fixtures differ in how they treat
// settings. This one owns a launcher frame whose quiz window does not write them, QuizWindow uses
// the headless window with reading and writing off, and QuizSettings opens plain windows, where
// destroying one supplies what the next one reads. Pixel checks have to come after pending
// messages are handled and the window is updated, or they would see an older picture.
class QuizLauncher : public GraphWindowTest {
protected:
    void TearDown() override {
        // The frame and the quiz window it opened go first, while the base fixture's set-up still
        // stands.
        frame_.reset();
        GraphWindowTest::TearDown();
    }
    std::unique_ptr<TPlotFrame> frame_;
};

TEST_F(QuizLauncher, FunktionsQuizOpensAWindowThatDrawsItsProblem) {
    WindowKinds kinds;
    // The launcher obtains its quiz window from this function. Writing is switched off before the
    // window is handed over, so closing it leaves no settings behind.
    kinds.quiz = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        auto w = std::make_unique<TPlotGWin>(&parent, title.c_str());
        w->WriteSettingsFlag = false;
        return w;
    };
    frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds);
    // The process id keeps the name distinct between test processes running at the same time.
    frame_->InstanceName = "qvquiztest" + std::to_string(getpid());
    ASSERT_TRUE(frame_->Create());
    frame_->ShowWindow(SW_SHOWNORMAL);
    PumpWaitingMessages();
    ASSERT_TRUE(testseam::ChooseMenuItem(*frame_, kCmQuiz));
    // The window need not be listed as soon as the command returns, so messages are pumped until
    // it is.
    ASSERT_TRUE(PumpUntil([&] { return frame_->OpenWindows().size() == 1; }));
    auto* w = dynamic_cast<TPlotGWin*>(frame_->OpenWindows()[0]);
    ASSERT_NE(w, nullptr);
    PumpWaitingMessages();
    w->UpdateWindow();

    EXPECT_EQ(w->GetCaption(), "Rate meine Gleichung");
    EXPECT_EQ(w->SettingsFileName, "guess.ini");
    EXPECT_EQ(w->KindId, 841);
    const char* bar[] = {"&Datei", "&Gleichung", "&Ansicht", "&Maus", "E&xtras", "&Hilfe"};
    const auto& items = w->GetMenu()->Items();
    ASSERT_EQ(items.size(), std::size(bar));
    // Menu texts are held in Windows-1252 and the literals here in UTF-8, hence the conversion
    // before comparing.
    for (std::size_t k = 0; k < items.size(); ++k)
        EXPECT_EQ(Cp1252ToUtf8(items[k].text), bar[k]);
    EXPECT_EQ(Cp1252ToUtf8(testseam::MenuItem(*w, kCmGuess).text), "&Rate ...\tF4");
    EXPECT_FALSE(testseam::MenuItem(*w, kCmNewExplicit).exists);
    EXPECT_FALSE(testseam::MenuItem(*w, kCmSave).exists);

    // A first start offers second-degree polynomials only; the problem is drawn in the
    // colour of "Kurve" through its points across the view.
    EXPECT_EQ(w->Choice.flags, FamilyChoice{}.flags);
    const PlotItem& problem = w->Inventory[0];
    EXPECT_EQ(w->Inventory.LastIndex, 0);
    ASSERT_NE(problem.trees[1], nullptr);
    const COLORREF curve = w->GetColour(w->ColourSlots[kSlotProblem]);
    TClientDC dc(*w);
    int onCurve = 0, tried = 0;
    for (int k = 1; k < 10; ++k) {
        // Nine points at tenths of the view's width, leaving out both edges: in a view from -5 to
        // 5 they are -4, -3, ..., 4.
        const Real x = w->View.viewBox.xMin + k * w->View.halfWidth / 5;
        Real y = 0;
        // A point without a value, or above or below the picture, has no pixel to look at and does
        // not count as tried.
        if (!w->EvaluateAt(problem.trees[1].get(), VarTable::kX, x, y) || !w->InView(x, y))
            continue;
        ++tried;
        const int px = w->XToPixel(x), py = w->YToPixel(y);
        bool near = false;
        // A square of 5 x 5 pixels absorbs the rounding of the curve to whole pixels.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                near = near || dc.GetPixel(px + dx, py + dy) == curve;
        onCurve += near;
    }
    // Without a least number of points the next check could pass as 0 == 0.
    EXPECT_GE(tried, 3);
    EXPECT_EQ(onCurve, tried);
}

using QuizWindow = QuizWindowTest;

TEST_F(QuizWindow, EveryHelpNameFindsItsText) {
    EXPECT_EQ(MissingHelp(*w_), std::vector<std::string>{});
}

TEST_F(QuizWindow, SelectAllAndResetChangeOnlyTheChoice) {
    // Kept to show that both commands change what may be asked later, not the problem now on
    // screen.
    const std::string problem = w_->Inventory[0].texts[1];
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmSelectAllTypes));
    FamilyChoice all;
    all.SelectAll();
    EXPECT_EQ(w_->Choice.flags, all.flags);
    EXPECT_TRUE(w_->Choice.AbsoluteValues());
    EXPECT_EQ(w_->Choice.minDegree, 1);
    EXPECT_EQ(w_->Choice.maxDegree, 8);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmResetTypes));
    FamilyChoice parabola;
    parabola.Reset();
    EXPECT_EQ(w_->Choice.flags, parabola.flags);
    EXPECT_EQ(w_->Choice.minDegree, 2);
    EXPECT_EQ(w_->Choice.maxDegree, 2);
    EXPECT_EQ(w_->Inventory[0].texts[1], problem);
}

TEST_F(QuizWindow, ColourSlotsRecolourTheProblemAndAGuessOnScreen) {
    SetProblem("x^2/4");
    // Entry 0 is the problem and entry 1 the guess; the last index has to reach the guess for it
    // to belong to the picture.
    w_->Inventory.LastIndex = 1;
    w_->Inventory[1].SetText(1, "-x");
    w_->CompileEntry(1);
    w_->SetupView(); // both entries take the view's x range
    struct Case {
        int slot, code;
        Real x, y; // a point of the graph in that colour
    };
    // At x = 2 the problem has the value 2^2/4 = 1 and the guess -2. The points are that far apart
    // because in the second case the problem's curve already has colour 12 and must not be taken
    // for the guess.
    for (const Case k :
         {Case{kSlotProblem, kChangeProblem, 2, 1}, Case{kSlotGuess, kChangeGuess, 2, -2}}) {
        w_->ColourSlots[static_cast<std::size_t>(k.slot)] = 12;
        w_->ColourChanged(k.code);
        // Unlike Repaint, this does not invalidate the window: ColourChanged has to ask for the
        // repainting itself.
        PumpWaitingMessages();
        w_->UpdateWindow();
        EXPECT_TRUE(ClientPixelNear(w_->XToPixel(k.x), w_->YToPixel(k.y), w_->GetColour(12)))
            << k.slot;
    }
}

TEST_F(QuizWindow, AsymptotesAreDottedLinesExceptAtZeroOnADrawnAxis) {
    SetProblem("0");
    // The curve y = 0 would run along the very row that is counted for the horizontal asymptote,
    // so it is hidden.
    w_->Inventory[0].visible = 0;
    const COLORREF dots = w_->GetColour(w_->ColourSlots[kSlotAsymptotes]);
    struct Case {
        bool axes;
        std::int16_t kind;
        bool verticalAtZero, horizontalAtZero; // drawn
    };
    // A line at zero is left out only where a drawn axis takes its place. With kAxisXOnly the x
    // axis replaces the horizontal line, while the vertical one at x = 0 has no y axis on it and
    // shows. The polar kind and hidden axes leave both lines visible.
    const Case cases[] = {
        {true, kAxisBoth, false, false}, {true, kAxisXOnly, true, false},
        {true, kAxisYOnly, false, true}, {true, kAxisPolar, true, true},
        {false, kAxisBoth, true, true},
    };
    // Radius 0 counts this column alone, over the 260 rows from 20 to 279. A horizontal line
    // crossing it adds a few pixels at most, which is why the checks below ask for more than 30.
    auto dotsOnColumn = [&](int px) {
        int n = 0;
        for (int py = 20; py < 280; ++py)
            n += ClientPixelNear(px, py, dots, 0);
        return n;
    };
    auto dotsOnRow = [&](int py) {
        int n = 0;
        for (int px = 20; px < 380; ++px)
            n += ClientPixelNear(px, py, dots, 0);
        return n;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        w_->Axes.axesShown = k.axes;
        w_->Axes.axisKind = k.kind;
        // One unit is 40 pixels in this view, so 2.5 lies 100 pixels right of the centre and -1.5
        // lies 60 below it: inside the counted range and clear of the lines at zero.
        w_->VerticalAsymptotes = {0, 2.5L};
        w_->HorizontalAsymptotes = {0, -1.5L};
        w_->Axes.axesChanged = true;
        Repaint();
        EXPECT_GT(dotsOnColumn(w_->XToPixel(2.5L)), 30);
        EXPECT_GT(dotsOnRow(w_->YToPixel(-1.5L)), 30);
        EXPECT_EQ(dotsOnColumn(w_->XToPixel(0)) > 30, k.verticalAtZero);
        EXPECT_EQ(dotsOnRow(w_->YToPixel(0)) > 30, k.horizontalAtZero);
        // Dotted: the gaps show the background.
        EXPECT_LT(dotsOnColumn(w_->XToPixel(2.5L)), 200);
    }
}

class QuizSettings : public GraphWindowTest {
protected:
    // Creates a plain TPlotGWin and not the headless test class, which turns both settings flags
    // off; here guess.ini has to be read and written.
    std::unique_ptr<TPlotGWin> Open() {
        auto w = std::make_unique<TPlotGWin>(nullptr, "Rate meine Gleichung");
        EXPECT_TRUE(w->Create());
        return w;
    }
    std::filesystem::path GuessIni() const { return dir_ / "guess.ini"; }
};

TEST_F(QuizSettings, TheChoiceComesBackFromGuessIniAndBrokenValuesFallBack) {
    auto first = Open();
    EXPECT_FALSE(first->SettingsWereRead);
    EXPECT_EQ(first->Choice.flags, FamilyChoice{}.flags);
    // Sets flags 0, 2, 6 and 13 of the 15, unevenly spaced so that a shifted slot would show up in
    // the comparison.
    first->Choice.flags = {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
    first->Choice.minDegree = 3;
    first->Choice.maxDegree = 6;
    first->Axes.piChar = 200;
    // The file has to exist before the next window is created, so this one is destroyed here and
    // not at the end of the test.
    first->Destroy();
    first.reset();
    ASSERT_TRUE(std::filesystem::exists(GuessIni()));
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "no qv2.ini";

    auto next = Open();
    EXPECT_TRUE(next->SettingsWereRead);
    EXPECT_EQ(next->Choice.flags, (std::array<std::uint8_t, kFamilyCount>{1, 0, 1, 0, 0, 0, 1, 0, 0,
                                                                          0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(next->Choice.minDegree, 3);
    EXPECT_EQ(next->Choice.maxDegree, 6);
    EXPECT_FALSE(next->AngleInDegrees) << "its slot holds a degree";

    // A file with no family and a degree range out of order.
    next->Choice.flags.fill(0);
    // The mark for absolute values is no family, so the choice still counts as empty.
    next->Choice.flags[kAbsoluteValues] = 1;
    next->Choice.minDegree = 5;
    next->Choice.maxDegree = 4;
    next->Destroy();
    next.reset();
    auto last = Open();
    FamilyChoice fallback;
    // A default choice holds the families of a first start. The mark for absolute values is kept
    // beside them; the reversed range 5..4 is replaced as a whole by 2..2, not swapped round.
    fallback.flags[kAbsoluteValues] = 1;
    EXPECT_EQ(last->Choice.flags, fallback.flags);
    EXPECT_EQ(last->Choice.minDegree, 2);
    EXPECT_EQ(last->Choice.maxDegree, 2);
    last->Destroy();
}

} // namespace
