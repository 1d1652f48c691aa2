// The dialogs of volumes and surfaces of revolution, sector areas and volumes between two graphs,
// driven as a user drives them: opened by their commands, graphs chosen, fields typed, the
// compute button clicked; what they show, the data rows they keep and the messages they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "plot2d/RevDlg.h"
#include "plot2d/SectorDlg.h"
#include "plot2d/VolTwoDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CommandWindow.h"

namespace {

using geometry::kPi;

// The program's bytes of a German text.
std::string German(const char* utf8) {
    return Utf8ToCp1252(utf8);
}

// One control and the text to type into it. Controls a case does not name keep their text from the
// case before, and several cases below count on that.
struct VolumeField {
    int id;
    std::string text;
};

class VolumeDialogTest : public CommandWindowTest {
protected:
    void SetUp() override {
        CommandWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Revolve, RevDlgClass());
        RegisterToolDialog(ToolSlot::Sector, SectorDlgClass());
        RegisterToolDialog(ToolSlot::VolTwo, VolTwoDlgClass());
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        // Takes back the registrations of SetUp by putting an empty class into each slot, before
        // the base fixture is torn down.
        for (ToolSlot slot : {ToolSlot::Revolve, ToolSlot::Sector, ToolSlot::VolTwo})
            RegisterToolDialog(slot, {});
        CommandWindowTest::TearDown();
    }
    // The cast is unchecked: the slot must be the one the command opens, and its dialog must
    // derive from TPreRiemDlg. An existing dialog is reached the same way, so one test can call
    // this repeatedly with different commands.
    TPreRiemDlg& Open(UINT command, ToolSlot slot) {
        w_.RouteCommand(command);
        TDlg* d = w_.ToolDialog(slot);
        EXPECT_NE(d, nullptr);
        return static_cast<TPreRiemDlg&>(*d);
    }
    // Types the fields, then clicks the compute button.
    void Compute(TPreRiemDlg& d, const std::vector<VolumeField>& fields) {
        // The fields are typed in the order given and the button is clicked once at the end, so an
        // empty list computes with what the dialog already holds.
        for (const VolumeField& f : fields)
            testseam::TypeText(d, f.id, f.text);
        testseam::Click(d, kIdbIntervalCompute);
    }
    std::string Shown(TPreRiemDlg& d) { return testseam::TextOf(d, kIdtIntervalResult); }
    // A reference to the entry's own rows, not a copy: rows added by a later computation show up
    // in it.
    std::vector<MarkedPoint>& Rows(int entry) { return w_.Inventory[entry].marks; }
};

TEST_F(VolumeDialogTest, RevolveShowsAndKeepsTheVolumeOrTheSurfaceByItsCommand) {
    Add(201, 1, "x^2");
    const int line = Add(201, 1, "1");
    struct Case {
        const char* name;
        UINT command;
        // The axis is a*x + b*y = c, with a in kIde4, b in kIde5 and c in kIde6. The line y = 2 is
        // therefore typed as 0, 1, 1+1.
        int axisButton; // 0: the axis fields as typed
        std::vector<VolumeField> fields;
        Real value;
        std::uint16_t kind;
        const char* label; // also the caption
        const char* button;
    };
    // The order matters, because the limits 0 and 2 typed in the first case serve the later ones.
    // For y = 1 on [0, 2] the volume about the x-axis is pi*1^2*2 = 2pi and the surface 2pi*1*2 =
    // 4pi. About y = 2 the distance is again 1, which gives 2pi. About the y-axis the segment
    // sweeps a disc of radius 2, with area 4pi.
    const std::vector<Case> cases = {
        {"volume about the x-axis",
         kCmVolumeOfRevolution,
         kIdbXAxis,
         {{kIde1, "0"}, {kIde2, "2"}},
         2 * kPi,
         54,
         "Rotationsvolumen",
         "Volumen"},
        {"surface about the x-axis",
         kCmSurfaceOfRevolution,
         kIdbXAxis,
         {},
         4 * kPi,
         56,
         "Rotationsfläche",
         "Fläche"},
        {"the x-axis typed as 0x + 2y = 0",
         kCmSurfaceOfRevolution,
         0,
         {{kIde4, "0"}, {kIde5, "2"}, {kIde6, "0"}, {kIde3, "100"}},
         4 * kPi,
         56,
         "Rotationsfläche",
         "Fläche"},
        {"about the line y = 2, limits as formulas",
         kCmVolumeOfRevolution,
         0,
         {{kIde4, "0"}, {kIde5, "1"}, {kIde6, "1+1"}, {kIde1, "pi-pi"}, {kIde2, "sqrt(4)"}},
         2 * kPi,
         54,
         "Rotationsvolumen",
         "Volumen"},
        {"y = 1 about the y-axis sweeps a disc",
         kCmSurfaceOfRevolution,
         kIdbYAxis,
         {},
         4 * kPi,
         56,
         "Rotationsfläche",
         "Fläche"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPreRiemDlg& d = Open(c.command, ToolSlot::Revolve);
        testseam::Select(d, kIdlGraph1, line);
        // Without a button the axis comes from kIde4 to kIde6, which Compute types below. The
        // checks on the cleared result and the captions run before that.
        if (c.axisButton)
            testseam::Click(d, c.axisButton);
        EXPECT_EQ(Shown(d), "") << "a new mode clears the last value";
        EXPECT_EQ(d.GetCaption(), German(c.label));
        EXPECT_EQ(testseam::TextOf(d, kIdbIntervalCompute), German(c.button));
        Compute(d, c.fields);
        EXPECT_EQ(Shown(d), w_.FormatValue(c.value));
        // The newest row of the kind; the same row twice is kept once.
        const auto& rows = Rows(line);
        // Rows of both kinds gather on the same graph during the loop, so the search goes by kind.
        // New rows stand in front, which makes the first match the newest.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const MarkedPoint& p) { return p.kind == c.kind; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->label, German(c.label));
        // The row holds left limit, right limit, value and number of strips, in this order. The
        // limit and the strips are compared exactly with the window's own numbers, the integral
        // with a tolerance.
        EXPECT_EQ(row->values[0], w_.SumLeft);
        EXPECT_NEAR(row->values[2], c.value, 1e-9);
        EXPECT_EQ(row->values[3], w_.SumStrips);
    }
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    // Entry 0 is x^2, which no case selects. Its only purpose is to show that the rows follow the
    // selection and not the first entry.
    EXPECT_TRUE(Rows(0).empty()) << "the rows go to the chosen graph";
    // The y-axis button put x = 0 into the fields.
    TDialog& d = *w_.ToolDialog(ToolSlot::Revolve);
    // In the form a*x + b*y = c the line x = 0 has a = 1 and b = 0.
    EXPECT_EQ(testseam::TextOf(d, kIde4), w_.FormatValue(1));
    EXPECT_EQ(testseam::TextOf(d, kIde5), w_.FormatValue(0));
}

TEST_F(VolumeDialogTest, SectorAreaOfACircleIsKeptAsAnAreaRow) {
    // The polar graph r = 1. Its sector area from 0 to 2pi is half the integral of r^2, so 2pi/2 =
    // pi.
    const int circle = Add(202, 2, "1");
    TPreRiemDlg& d = Open(kCmSectorArea, ToolSlot::Sector);
    EXPECT_EQ(d.GetCaption(), German("Sektorfläche"));
    // A sector area needs one graph, so the list for the second one is hidden.
    EXPECT_FALSE(testseam::IsVisible(d, kIdlGraph2));
    Compute(d, {{kIde1, "0"}, {kIde2, "2pi"}, {kIde3, "1000"}});
    EXPECT_EQ(Shown(d), w_.FormatValue(kPi));
    ASSERT_EQ(Rows(circle).size(), 1u);
    EXPECT_EQ(Rows(circle)[0].kind, 55);
    // The row's label is the shorter "Fläche", unlike the revolve dialog, where caption and label
    // are the same text.
    EXPECT_EQ(Rows(circle)[0].label, German("Fläche"));
}

TEST_F(VolumeDialogTest, VolumeBetweenTwoGraphsByWashersAndShells) {
    const int two = Add(201, 1, "2");
    const int one = Add(201, 1, "1");
    const int zero = Add(201, 1, "0");
    TPreRiemDlg& d = Open(kCmVolumeTwo, ToolSlot::VolTwo);
    EXPECT_EQ(d.GetCaption(), "Rotationsvolumen");
    EXPECT_TRUE(testseam::IsChecked(d, kIdr1));
    // The axis position starts at 0. The first four cases do not type it and so turn about y = 0
    // or x = 0.
    EXPECT_EQ(testseam::TextOf(d, kIde4), "0.0");
    struct Case {
        const char* name;
        int f, g;
        int radio;
        std::vector<VolumeField> fields;
        Real value;
    };
    // With washers, 2 and 1 on [0, 1] give pi*(4 - 1) = 3pi, and swapping the graphs turns the
    // sign. With shells, height 1 on [1, 2] gives 2pi times the integral of x, 3pi. On [-1, 2] the
    // left part sweeps the same space as [0, 1], so the result is 4pi and not 4pi + pi. About x =
    // 1 the interval [2, 3] has radii 1 to 2, again 3pi.
    const std::vector<Case> cases = {
        {"f = 2, g = 1 about y = 0", two, one, kIdr1, {{kIde1, "0"}, {kIde2, "1"}}, 3 * kPi},
        {"swapped", one, two, kIdr1, {}, -3 * kPi},
        {"f = 1, g = 0 about x = 0 on [1, 2]",
         one,
         zero,
         kIdr2,
         {{kIde1, "1"}, {kIde2, "2"}},
         3 * kPi},
        {"on [-1, 2]: the overlap counted once", one, zero, kIdr2, {{kIde1, "-1"}}, 4 * kPi},
        {"about x = 1 on [2, 3]",
         one,
         zero,
         kIdr2,
         {{kIde4, "1"}, {kIde1, "2"}, {kIde2, "3"}},
         3 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testseam::Select(d, kIdlGraph1, c.f);
        testseam::Select(d, kIdlGraph2, c.g);
        // kIdr1 takes a horizontal axis y = const with washers, kIdr2 a vertical axis x = const
        // with shells.
        testseam::Click(d, c.radio);
        Compute(d, c.fields);
        EXPECT_EQ(Shown(d), w_.FormatValue(c.value));
        ASSERT_FALSE(Rows(c.f).empty());
        // The row belongs to the graph chosen first, so it moves to another entry when the two are
        // swapped.
        EXPECT_EQ(Rows(c.f).front().kind, 54);
        EXPECT_EQ(Rows(c.f).front().label, "(links,rechts,Wert,Teilung)");
        EXPECT_NEAR(Rows(c.f).front().values[2], c.value, 1e-9);
        EXPECT_EQ(Rows(c.f).front().values[0], w_.SumLeft) << "the interval as entered";
    }
    // The last case turns about x = 1, yet the window keeps 2 and 3 as typed, not the radii 1 and
    // 2 measured from the axis.
    EXPECT_EQ(w_.SumLeft, 2);
    EXPECT_EQ(w_.SumRight, 3);
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

TEST_F(VolumeDialogTest, BadInputGivesAMessageAndChangesNothing) {
    const int root = Add(201, 1, "sqrt(x)");
    const int one = Add(201, 1, "1");
    struct Case {
        const char* name;
        UINT command;
        ToolSlot slot;
        int graph;
        // The first field listed is also the one whose text is checked after the failure, so it
        // has to be one that was typed wrongly or belongs to the failing interval.
        std::vector<VolumeField> fields;
        const char* message;
    };
    using enum ToolSlot;
    // 10^30 and 10^30+1 differ as typed but round to the same floating-point number, so the limits
    // must be compared after evaluation. 3*10^9 strips exceed 2147483647, the largest signed
    // 32-bit number. The root has no real value anywhere on [-2, -1], so its fields are read
    // correctly and the integration itself fails.
    const std::vector<Case> cases = {
        {"axis a = b = 0",
         kCmVolumeOfRevolution,
         Revolve,
         one,
         {{kIde4, "0"}, {kIde5, "0"}},
         "widersprüchliche Daten"},
        {"axis a, b too small",
         kCmSurfaceOfRevolution,
         Revolve,
         one,
         {{kIde4, "0.000000001"}, {kIde5, "0"}},
         "widersprüchliche Daten"},
        {"an undefined axis value",
         kCmVolumeOfRevolution,
         Revolve,
         one,
         {{kIde6, "1/0"}},
         "unverständlich"},
        {"equal limits",
         kCmVolumeOfRevolution,
         Revolve,
         one,
         {{kIde1, "1"}, {kIde2, "1"}},
         "widersprüchliche Daten"},
        {"limits equal only after rounding",
         kCmSectorArea,
         Sector,
         one,
         {{kIde1, "10^30"}, {kIde2, "10^30+1"}},
         "widersprüchliche Daten"},
        {"reversed limits",
         kCmSectorArea,
         Sector,
         one,
         {{kIde1, "2"}, {kIde2, "1"}},
         "widersprüchliche Daten"},
        {"no strips", kCmSectorArea, Sector, one, {{kIde3, "0"}}, "jenseits der Grenzen"},
        {"more strips than a count holds",
         kCmSectorArea,
         Sector,
         one,
         {{kIde3, "3*10^9"}},
         "jenseits der Grenzen"},
        {"an integrand without any value in the interval",
         kCmVolumeOfRevolution,
         Revolve,
         root,
         {{kIde1, "-2"}, {kIde2, "-1"}},
         "nicht zu integrieren"},
        {"the same by sectors",
         kCmSectorArea,
         Sector,
         root,
         {{kIde1, "-2"}, {kIde2, "-1"}},
         "nicht zu integrieren"},
        {"an undefined axis between two graphs",
         kCmVolumeTwo,
         VolTwo,
         one,
         {{kIde4, "1/0"}},
         "unverständlich"},
        {"a graph without any value between two",
         kCmVolumeTwo,
         VolTwo,
         root,
         {{kIde1, "-2"}, {kIde2, "-1"}},
         "nicht zu integrieren"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPreRiemDlg& d = Open(c.command, c.slot);
        testseam::Select(d, kIdlGraph1, c.graph);
        // A valid start in every field, then the bad ones.
        Compute(d, {{kIde1, "0"}, {kIde2, "1"}, {kIde3, "10"}});
        // The axis fields can still hold the bad axis of the case before, in which case the first
        // Compute fails as well. A good axis and a second computation bring the dialog to a shown
        // value.
        if (c.slot == Revolve)
            Compute(d, {{kIde4, "0"}, {kIde5, "1"}, {kIde6, "0"}});
        if (c.slot == VolTwo)
            Compute(d, {{kIde4, "0"}});
        ASSERT_NE(Shown(d), "");
        const std::size_t rows = Rows(c.graph).size();
        // Drops messages from the preparation above, so that the count below covers the bad input
        // alone.
        testseam::ClearMessageBoxes();
        Compute(d, c.fields);
        // A wrong count is reported without leaving the test, so the remaining cases still run.
        // Skipping the rest of this case also keeps the index 0 below from reaching into an empty
        // list.
        if (testseam::MessageBoxes().size() != 1u) {
            ADD_FAILURE() << testseam::MessageBoxes().size() << " messages";
            continue;
        }
        EXPECT_EQ(testseam::MessageBoxes()[0].text, German(c.message));
        EXPECT_EQ(testseam::MessageBoxes()[0].caption, "hmm ...");
        EXPECT_EQ(Shown(d), "") << "no value is shown, nor the one of the input before";
        EXPECT_EQ(Rows(c.graph).size(), rows) << "no row is kept";
        EXPECT_EQ(testseam::TextOf(d, c.fields[0].id), c.fields[0].text) << "the field as typed";
        if (std::string(c.message) == "nicht zu integrieren")
            continue; // the fields were read: the interval is the one entered
        EXPECT_EQ(w_.SumLeft, 0) << "a field that fails leaves the interval as before";
        EXPECT_EQ(w_.SumRight, 1);
        // 0, 1 and 10 are the values of the valid start, typed before the bad fields.
        EXPECT_EQ(w_.SumStrips, 10);
    }
}

} // namespace

namespace {

TEST_F(VolumeDialogTest, KeyAStopsTheComputationAndNothingIsShownOrKept) {
    const int one = Add(201, 1, "1");
    // A second entry for the dialog that works with two graphs.
    Add(201, 1, "0");
    struct Case {
        const char* name;
        UINT command;
        ToolSlot slot;
        int radio;
    };
    const std::vector<Case> cases = {
        {"volume of revolution", kCmVolumeOfRevolution, ToolSlot::Revolve, 0},
        {"sector area", kCmSectorArea, ToolSlot::Sector, 0},
        {"shells on both sides of the axis", kCmVolumeTwo, ToolSlot::VolTwo, kIdr2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPreRiemDlg& d = Open(c.command, c.slot);
        testseam::Select(d, kIdlGraph1, one);
        if (c.radio)
            testseam::Click(d, c.radio);
        // The key has to wait in the queue beforehand, because the click in Compute returns only
        // after the computation has ended.
        testseam::PostKey(w_, 'A');
        // With 2*10^9 strips the computation is long enough to meet the key, and the number still
        // fits a signed 32-bit count. The interval [-1, 2] lies on both sides of x = 0, as the
        // shells case needs.
        Compute(d, {{kIde1, "-1"}, {kIde2, "2"}, {kIde3, "2*10^9"}});
        // A stop by the user is no error: unlike bad input it gives no message, but it leaves the
        // result just as empty.
        EXPECT_TRUE(testseam::MessageBoxes().empty());
        EXPECT_EQ(Shown(d), "");
        EXPECT_TRUE(Rows(one).empty());
        EXPECT_EQ(w_.SumLeft, -1) << "the interval as entered";
        EXPECT_EQ(w_.SumRight, 2);
    }
}

} // namespace
