// The view commands of the 3-D window's "Ansicht" menu through the real menu and dialogs:
// switches with their check marks and the document's modified flag, the axes that follow point
// entries, the box pen widths and fixed axis lengths (both kept in the document), fitting the
// window, the photo count and the drawing mode of the surfaces, and the settings that mark the
// document modified coming back from it.
#include <functional>
#include <iterator>
#include <vector>

#include "tests/plot3d/Viewer3DScene.h"

namespace {

// Drives the 3-D window through its menu commands and scripted dialogs, then checks the window's
// fields, check marks, painted pixels and message texts. Each test starts from the scene with a
// point at (5, 5, 5). A dialog's answer is queued before the command that opens the dialog, and
// entries changed directly in the inventory are followed by UpdateMenuState before the menu is
// used again. Modified is cleared by hand before a step whose effect on it is checked. The tests
// of kept settings save the document, change the settings and open it again, so the values read at
// the end must come from the document.
class ViewCommands3D : public Viewer3DWindowTest {
protected:
    void SetUp() override {
        Viewer3DWindowTest::SetUp();
        PointScene({5, 5, 5});
    }
    bool Checked(UINT command) { return testseam::MenuItem(*w_, command).checked; }
    // The next axis-length dialog: what it showed, the six extents typed (low x, high x, low y,
    // high y, low z, high z; null leaves a field) and the button pressed.
    std::array<std::string, 6> AxisLengths(std::array<const char*, 6> typed, int button) {
        // Filled by the scripted answer through a reference while Choose runs the dialog below, so
        // it holds the texts by the time it is returned.
        std::array<std::string, 6> shown;
        testseam::ScriptNextDialog([&](TDialog& d) {
            for (int k = 0; k < 6; ++k) {
                // Read before anything is typed, so the result holds what the window put in the
                // field and not the test's own input. The six fields have consecutive ids from
                // kIde1.
                shown[static_cast<std::size_t>(k)] = testseam::TextOf(d, kIde1 + k);
                if (const char* t = typed[static_cast<std::size_t>(k)])
                    testseam::TypeText(d, kIde1 + k, t);
            }
            testseam::Click(d, button);
        });
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns an array.
        EXPECT_TRUE(Choose(kCmSetAxisLength));
        return shown;
    }
};

TEST_F(ViewCommands3D, SwitchesFlipWithTheirCheckMarkAndMarkWhatTheDocumentKeeps) {
    struct Case {
        UINT command;
        std::function<bool(const TPlotRWin&)> on;
        bool kept; // the document stores the switch
    };
    // One switch, kCmTestParametric, is not kept, so the loop also proves that flipping it leaves
    // Modified false.
    const Case cases[] = {
        {kCmShowAxisNames, [](const TPlotRWin& w) { return w.Axes.namesShown; }, true},
        {kCmBoxVisible, [](const TPlotRWin& w) { return w.BoxVisible != 0; }, true},
        {kCmShowCoordinates, [](const TPlotRWin& w) { return w.ShowCoordinates != 0; }, true},
        {kCmDashed, [](const TPlotRWin& w) { return w.Dashed != 0; }, true},
        {kCmCubic, [](const TPlotRWin& w) { return w.Cubic != 0; }, true},
        {kCmHideEdges, [](const TPlotRWin& w) { return w.HideEdges != 0; }, true},
        {kCmTestParametric, [](const TPlotRWin& w) { return w.TestParametric != 0; }, false},
    };
    for (const Case& c : cases) {
        const bool before = c.on(*w_);
        EXPECT_EQ(Checked(c.command), before) << c.command;
        // Round 1 must flip the switch and round 2 must bring it back: a switch found off reads
        // on, then off. The scene is thus as before when the next switch is tried.
        for (int round = 1; round <= 2; ++round) {
            // Cleared in both rounds, since a mark left from round 1 would hide a round 2 that
            // fails to set it.
            w_->Modified = false;
            ASSERT_TRUE(Choose(c.command)) << c.command;
            EXPECT_EQ(c.on(*w_), round == 1 ? !before : before) << c.command;
            EXPECT_EQ(Checked(c.command), c.on(*w_)) << c.command;
            EXPECT_EQ(w_->Modified, c.kept) << c.command;
        }
    }
    // The two switches without a menu item answer their command ids.
    const bool arrows = w_->Axes.arrowsShown;
    EXPECT_TRUE(w_->RouteCommand(kCmAxisArrows));
    EXPECT_EQ(w_->Axes.arrowsShown, !arrows);
    EXPECT_TRUE(w_->RouteCommand(kCmRotateAboutAxis));
    EXPECT_EQ(w_->RotateAboutAxis, 1);
}

TEST_F(ViewCommands3D, TheBoxAppearsInThePictureAndFollowsATurn) {
    // The edge is looked up through the current box and projection on each call, so the same check
    // works after the observer has turned.
    const auto edgeShown = [&] {
        // Carries out any pending repaint first; otherwise the pixels read below could still be
        // those of the previous picture.
        w_->UpdateWindow();
        // The middle of the edge that runs along x at the low y and low z of the box.
        const Point3 mid{(w_->BoxMin.x + w_->BoxMax.x) / 2, w_->BoxMin.y, w_->BoxMin.z};
        const Point2 q = w_->ProjectPoint(mid);
        const TPoint c = Pixel(q.x, q.y);
        TClientDC window(*w_);
        // A square of 3 by 3 pixels allows the drawn line to lie one pixel beside the rounded
        // projection.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (window.GetPixel(c.x + dx, c.y + dy) != kWhite)
                    return true;
        return false;
    };
    // Shows that the place is blank without the box, so that paint found there later is the box's.
    EXPECT_FALSE(edgeShown());
    ASSERT_TRUE(Choose(kCmBoxVisible));
    EXPECT_TRUE(edgeShown());
    // Several turns move the projected edge, so the check afterwards looks at the place where the
    // turned view puts it.
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(Choose(kCmTurnRight));
    EXPECT_TRUE(edgeShown()) << "the edge where the turned observer sees it";
    ASSERT_TRUE(Choose(kCmBoxVisible));
    EXPECT_FALSE(edgeShown());
}

TEST_F(ViewCommands3D, CubicShowsTheBoxAsACubeFromTheScaledObserver) {
    ASSERT_TRUE(Choose(kCmCubic));
    // Read after the command, so that the expected vector is built from the scale and centre it
    // leaves behind.
    const Point3 s = w_->AxisScale, c = w_->BoxCentre, e = w_->Observer;
    // The observer's offset from the box centre, stretched axis by axis: an offset of 8 with a
    // scale of 1/4 counts as 2.
    const Point3 scaled{(e.x - c.x) * s.x, (e.y - c.y) * s.y, (e.z - c.z) * s.z};
    ExpectNear3(w_->ViewVector, scaled, 1e-9L);
}

TEST_F(ViewCommands3D, AxesFollowPointEntriesAndNeedAnEntry) {
    ASSERT_TRUE(Choose(kCmAxes));
    EXPECT_TRUE(w_->Axes.axesShown);
    EXPECT_TRUE(Checked(kCmAxes));
    // The point's box now takes in the origin, and the scene box with it.
    EXPECT_LE(w_->BoxMin.x, 0);
    EXPECT_LE(w_->BoxMin.z, 0);
    EXPECT_GE(w_->BoxMax.y, 5);
    ASSERT_TRUE(Choose(kCmAxes));
    EXPECT_FALSE(w_->Axes.axesShown);
    // With the axes off the box closes around the point again. A margin of a quarter unit puts its
    // low side near 4.75, so a bound of 4 excludes the origin and still leaves room for a little
    // more margin.
    EXPECT_GT(w_->BoxMin.x, 4);

    // An index of -1 means no entries. The menu is refreshed by hand because the inventory was
    // changed behind its back.
    w_->Inventory.LastIndex = -1;
    w_->UpdateMenuState(false);
    // The command can still be chosen, but it must leave both the switch and the check mark off.
    ASSERT_TRUE(Choose(kCmAxes));
    EXPECT_FALSE(w_->Axes.axesShown) << "an empty window keeps its axes off";
    EXPECT_FALSE(Checked(kCmAxes));
}

TEST_F(ViewCommands3D, BoxPenWidthsTakeWholeNumbersUpTo32767AndAreKeptInTheDocument) {
    struct Case {
        UINT command;
        const char* typed;
        std::int16_t screen, print; // the widths afterwards
        const char* message;        // or null
    };
    // The rows run in order in one window, so a refused row expects the widths the rows before it
    // left: 40000 is refused and the screen width stays 5. The upper limit is the largest
    // std::int16_t. A typed 0 stays 0 for the screen but becomes 1 for the printer.
    const Case cases[] = {
        {kCmBoxWidthScreen, "5", 5, 3, nullptr},
        {kCmBoxWidthScreen, "40000", 5, 3, "positiver Wert?"},
        {kCmBoxWidthScreen, "-2", 5, 3, "positiver Wert?"},
        {kCmBoxWidthScreen, "0", 0, 3, nullptr},
        {kCmBoxWidthPrint, "32767", 0, 32767, nullptr},
        {kCmBoxWidthPrint, "32768", 0, 32767, "positiver Wert?"},
        {kCmBoxWidthPrint, "0", 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        w_->Modified = false;
        AnswerInput(c.typed);
        ASSERT_TRUE(Choose(c.command));
        EXPECT_EQ(w_->BoxPenScreen, c.screen) << c.typed;
        EXPECT_EQ(w_->BoxPenPrint, c.print) << c.typed;
        EXPECT_EQ(Messages(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.typed;
        // Works because each accepted row also brings a new width; the last one turns 32767 into
        // 1.
        EXPECT_EQ(w_->Modified, c.message == nullptr) << "a change is a change of the document";
    }
    // The last row left the print width at 1, so typing 1 repeats it.
    w_->Modified = false;
    AnswerInput("1");
    ASSERT_TRUE(Choose(kCmBoxWidthPrint));
    EXPECT_FALSE(w_->Modified) << "the same width changes nothing";

    // Saved and opened again, the widths come back, the screen width 0 too.
    AnswerInput("9");
    ASSERT_TRUE(Choose(kCmBoxWidthPrint));
    const std::string path = Path("stifte.qv3");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(Choose(kCmSaveAs));
    // Moves the screen width away from the saved 0, so the 0 expected after opening can only have
    // been read from the document.
    AnswerInput("4");
    ASSERT_TRUE(Choose(kCmBoxWidthScreen));
    w_->Modified = false;
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(Choose(kCmOpen));
    EXPECT_EQ(w_->BoxPenScreen, 0);
    EXPECT_EQ(w_->BoxPenPrint, 9);
    // Reading widths in is not an edit, so the opened document starts unmarked.
    EXPECT_FALSE(w_->Modified);
}

TEST_F(ViewCommands3D, FixedAxisLengthsAreTypedReleasedAndKeptInTheDocument) {
    ASSERT_TRUE(Choose(kCmAxes));
    // Copied before the dialog is answered, because OK replaces these ends with the typed ones.
    const AxisEnds computed = w_->AxesAndBox.axisEnds;
    const auto shown = AxisLengths({"-1", "2", "-3", "4", "-5", "pi"}, IDOK);
    // The fields run low x, high x, low y and so on, so index 1 is the positive x end and index 4
    // the negative z end. The tolerance allows for the rounding of the shown text.
    EXPECT_NEAR(std::stold(shown[1]), computed.positive.x, 1e-4L);
    EXPECT_NEAR(std::stold(shown[4]), computed.negative.z, 1e-4L);
    EXPECT_EQ(w_->SetAxisLength, 1);
    EXPECT_TRUE(Checked(kCmSetAxisLength));
    EXPECT_EQ(w_->AxesAndBox.axisEnds.negative, (Point3{-1, -3, -5}));
    // The field takes an expression, and its value is kept in full Real precision: pi rounded to a
    // double is off by about 1.2e-16 and would fail here.
    EXPECT_NEAR(w_->AxesAndBox.axisEnds.positive.z, std::numbers::pi_v<Real>, 1e-18L);
    EXPECT_TRUE(w_->Modified);

    // A high end not above its low end is refused with the fields as they were.
    AxisLengths({nullptr, nullptr, "4", "4", nullptr, nullptr}, IDOK);
    // Low and high y were both typed as 4; equal ends are refused too, not just reversed ones.
    EXPECT_EQ(Messages(), std::vector<std::string>{"widersprüchliche Daten"});
    EXPECT_EQ(w_->AxesAndBox.axisEnds.negative.y, -3);

    // Saved and read back, the fixed lengths come again.
    const std::string path = Path("achsen.qv3");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(Choose(kCmSaveAs));
    // This button releases the fixed lengths instead of leaving everything as it was. The released
    // state also differs from the saved one, so the lengths found after opening come from the
    // document.
    AxisLengths({}, IDCANCEL); // "Aufheben", fields untouched
    EXPECT_EQ(w_->SetAxisLength, 0);
    EXPECT_FALSE(Checked(kCmSetAxisLength));
    w_->Modified = false;
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(Choose(kCmOpen));
    EXPECT_EQ(w_->SetAxisLength, 1);
    EXPECT_EQ(w_->AxesAndBox.axisEnds.negative, (Point3{-1, -3, -5}));
    EXPECT_EQ(w_->AxesAndBox.axisEnds.positive.y, 4);
}

// Fitting changes the view, not the document: closing the window afterwards asks nothing.
TEST_F(ViewCommands3D, FitWindowThenLastViewReturns) {
    // A view much wider than the scene needs, so that fitting has to shrink it.
    w_->SetViewBox(10, 10, 40, 30, false);
    const ViewFrame before = w_->View;
    w_->Modified = false;
    ASSERT_TRUE(Choose(kCmFitScene));
    EXPECT_LT(w_->View.halfWidth, before.halfWidth);
    const Point2 centre = w_->ProjectPoint(w_->BoxCentre);
    EXPECT_TRUE(w_->InView(centre.x, centre.y));
    const ViewFrame fitted = w_->View;
    // Goes back to the view that the fit replaced.
    ASSERT_TRUE(Choose(kCmLastView));
    EXPECT_EQ(w_->View.viewCentre.x, before.viewCentre.x);
    EXPECT_EQ(w_->View.halfWidth, before.halfWidth);
    ASSERT_TRUE(Choose(kCmFitScene));
    ASSERT_TRUE(Choose(kCmFitScene)); // fitted already: the view stays
    EXPECT_EQ(w_->View.halfWidth, fitted.halfWidth);
    EXPECT_FALSE(w_->Modified);
}

TEST_F(ViewCommands3D, PhotoCountsFromTwoToTwoHundred) {
    struct Case {
        const char* typed;
        std::int16_t count;
        bool refused;
    };
    // Refused rows keep the count in force: 30 at the start, and 200 for "abc" because the row
    // before it set that. Text that is no number gets the same message as a number out of range.
    const Case cases[] = {{"1", 30, true},
                          {"201", 30, true},
                          {"2", 2, false},
                          {"200", 200, false},
                          {"abc", 200, true}};
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        AnswerInput(c.typed);
        ASSERT_TRUE(Choose(kCmPhotoCount));
        EXPECT_EQ(w_->PhotoCount, c.count) << c.typed;
        EXPECT_EQ(Messages(), c.refused ? std::vector<std::string>{"jenseits der Grenzen"}
                                        : std::vector<std::string>{})
            << c.typed;
    }
}

TEST_F(ViewCommands3D, DrawingModeSwitchesEveryMeshSurfaceButTheImplicitOne) {
    // Entries 0 and 2 take the drawing mode; 305, the implicit surface, and 309, the point, must
    // stay at 0, as the table slow says position by position.
    const std::uint16_t types[] = {301, 305, 303, 309};
    for (int i = 0; i < 4; ++i)
        PutEntry(*w_, i, types[i], 4);
    w_->UpdateMenuState(false);
    ASSERT_TRUE(Choose(kCmSlowDrawing));
    const std::uint8_t slow[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w_->Inventory[i].arrowOption, slow[i]) << types[i];
    ASSERT_TRUE(Choose(kCmFastDrawing));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w_->Inventory[i].arrowOption, 0) << types[i];

    // Without a mesh surface both commands are greyed.
    w_->Inventory.LastIndex = 0;
    // The only entry left is now of the type that has no drawing mode, so nothing remains for the
    // command to act on.
    w_->Inventory[0].type = 305;
    w_->UpdateMenuState(false);
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmSlowDrawing).enabled);
}

// The settings whose commands mark the document modified are those the document keeps: each
// changed, saved, changed back and the document opened again comes back as saved.
TEST_F(ViewCommands3D, SettingsThatMarkTheDocumentModifiedComeBackFromIt) {
    // Placed beside the point at index 1, because the drawing mode commands need a mesh surface to
    // act on.
    PlotItem& surface = SlowSurface(*w_, 1, "x*y", -4, 4);
    // Starts at 0 so that kCmSlowDrawing makes a real change, which the first loop demands of each
    // case.
    surface.arrowOption = 0;
    w_->UpdateMenuState(false);
    struct Case {
        UINT command;
        const char* typed; // the input dialog's answer, or null
        // A plain switch is undone by its own command. The drawing mode needs the opposite
        // command, and the photo count needs the old number typed again.
        UINT back;         // the command that changes it back
        const char* typedBack;
        std::function<int(const TPlotRWin&)> value;
    };
    const Case cases[] = {
        {kCmAxes, nullptr, kCmAxes, nullptr,
         [](const TPlotRWin& w) { return int(w.Axes.axesShown); }},
        {kCmShowAxisNames, nullptr, kCmShowAxisNames, nullptr,
         [](const TPlotRWin& w) { return int(w.Axes.namesShown); }},
        {kCmBoxVisible, nullptr, kCmBoxVisible, nullptr,
         [](const TPlotRWin& w) { return int(w.BoxVisible); }},
        {kCmShowCoordinates, nullptr, kCmShowCoordinates, nullptr,
         [](const TPlotRWin& w) { return int(w.ShowCoordinates); }},
        {kCmDashed, nullptr, kCmDashed, nullptr, [](const TPlotRWin& w) { return int(w.Dashed); }},
        {kCmSlowDrawing, nullptr, kCmFastDrawing, nullptr,
         [](const TPlotRWin& w) { return int(w.Inventory[1].arrowOption); }},
        {kCmPhotoCount, "7", kCmPhotoCount, "30",
         [](const TPlotRWin& w) { return int(w.PhotoCount); }},
    };
    // Queues an answer only for commands that open an input dialog; one queued for a plain switch
    // would be left over for a later dialog.
    const auto run = [this](UINT command, const char* typed) {
        if (typed)
            AnswerInput(typed);
        return Choose(command);
    };
    // Holds the values in the order of the cases, so that the loops below can match them by index.
    std::vector<int> saved;
    for (const Case& c : cases) {
        const int before = c.value(*w_);
        w_->Modified = false;
        ASSERT_TRUE(run(c.command, c.typed)) << c.command;
        saved.push_back(c.value(*w_));
        EXPECT_NE(saved.back(), before) << c.command;
        EXPECT_TRUE(w_->Modified) << c.command;
    }
    const std::string path = Path("ansicht.qv3");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(Choose(kCmSaveAs));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        ASSERT_TRUE(run(cases[k].back, cases[k].typedBack)) << cases[k].command;
        // Proves that each setting has left its saved value before the document is opened. The
        // photo count, for example, is saved as 7, typed back to 30, and must read 7 again after
        // opening.
        EXPECT_NE(cases[k].value(*w_), saved[k]) << cases[k].command;
    }
    // Changing the settings back marked the document again; clearing the mark lets the opening
    // start with nothing left to save.
    w_->Modified = false;
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(Choose(kCmOpen));
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(cases[k].value(*w_), saved[k]) << cases[k].command;
}

TEST_F(ViewCommands3D, StartValueDialogsShowOneAtATime) {
    // The scene holds just the point here, so the command has no entry to work on and is greyed.
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmIvpSystem).enabled);
    PutEntry(*w_, 1, 310, 4);
    PutEntry(*w_, 2, 312, 5);
    w_->UpdateMenuState(false);
    ASSERT_TRUE(Choose(kCmIvpSequence));
    ASSERT_NE(w_->SequencesDialog, nullptr);
    EXPECT_TRUE(w_->SequencesDialog->IsWindowVisible());
    // Showing this dialog leaves the mouse mode alone, whereas the system dialog below switches it
    // to trajectories.
    EXPECT_NE(w_->MouseMode, kCmMouseTrajectories);

    ASSERT_TRUE(Choose(kCmIvpSystem));
    ASSERT_NE(w_->OdeCurveDialog, nullptr);
    EXPECT_TRUE(w_->OdeCurveDialog->IsWindowVisible());
    // The first dialog is hidden, not destroyed: its pointer stays valid while the other one is
    // shown.
    EXPECT_FALSE(w_->SequencesDialog->IsWindowVisible());
    EXPECT_TRUE(w_->SequencesDialog->IsHidden());
    EXPECT_EQ(w_->MouseMode, kCmMouseTrajectories);
    // Kept to compare identity, since a second dialog made by the repeated command would have
    // another address.
    TDlg* const ode = w_->OdeCurveDialog;
    ASSERT_TRUE(Choose(kCmIvpSystem));
    EXPECT_EQ(w_->OdeCurveDialog, ode) << "made once, then only shown";

    // Without its entries a dialog closes.
    w_->Inventory.LastIndex = 0;
    // With the last index at 0, entries 1 and 2 no longer count, so both dialogs lose what they
    // work on. The hidden one must go as well as the visible one, and both pointers must be null
    // afterwards.
    w_->CloseToolDialogs(false);
    EXPECT_EQ(w_->OdeCurveDialog, nullptr);
    EXPECT_EQ(w_->SequencesDialog, nullptr);
}

} // namespace
