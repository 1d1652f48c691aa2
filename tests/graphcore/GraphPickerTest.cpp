// Graph pickers and the point dialog, driven through the real dialogs: which graphs the lists
// show, what a choice stores, how the lists follow the inventory, and what the point dialog
// accepts.
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "graphcore/ComboDlg.h"
#include "graphcore/EditCoorDlg.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tests/graphcore/FormulaWindowTest.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

// Turns the writing of settings off already in the constructor, before SetUp does the same. The
// constructor has to keep the parent and title arguments, because FormulaWindowTest creates its
// window with them.
class TPickerWin : public TPlotWin {
public:
    TPickerWin(TWindow* parent, const char* title) : TPlotWin(parent, title) {
        WriteSettingsFlag = false;
    }
};

// A picker that counts the choices reported to it.
class TCountingPicker : public T2ComboDlg {
public:
    using T2ComboDlg::T2ComboDlg;
    // Choices made while the lists are first filled count too, so a picker with lines in its lists
    // starts at 1 and not at 0.
    void SelectionChanged() override { ++changes; }
    void SelectionChanged2() override { ++changes2; }
    int changes = 0;
    int changes2 = 0;
};

// What Add puts into an inventory entry. The defaults describe a plain graph; polynomial and
// derivedKind make a picker leave it out unless asked for such graphs, and mode -1 leaves it out
// in every case tested here.
struct Entry {
    std::uint16_t type;
    const char* text;
    std::int16_t colour = 1;
    bool polynomial = false;
    std::int16_t derivedKind = 0;
    std::int16_t mode = 0;
};

class GraphPicker : public FormulaWindowTest<TPickerWin> {
protected:
    void Add(const Entry& e) {
        PlotInventory& inv = w_.Inventory;
        const int i = ++inv.LastIndex;
        inv[i].Init(static_cast<std::int16_t>(e.type), e.colour, 50);
        inv[i].polynomial = e.polynomial ? 1 : 0;
        inv[i].derivedKind = e.derivedKind;
        inv[i].typeMode = e.mode;
        inv[i].SetText(kDisplayText, e.text);
    }
    void AddAll(const std::vector<Entry>& entries) {
        for (const Entry& e : entries)
            Add(e);
    }
    // Deletes entry i as the inventory does, without the window's bookkeeping.
    void Remove(int i) {
        PlotInventory& inv = w_.Inventory;
        // The entries above i move down by one, and the slot left over at the end is freed:
        // Remove(0) with two entries puts entry 1 at 0 and frees slot 1. The tests refill the
        // picker themselves afterwards.
        for (int k = i; k < inv.LastIndex; ++k)
            inv[k] = std::move(inv[k + 1]);
        inv[inv.LastIndex--].Free();
    }
    static std::vector<std::string> Lines(const TComboDlg& d, int id) {
        auto* box = dynamic_cast<TComboBox*>(d.GetDlgItem(id));
        std::vector<std::string> lines;
        for (int k = 0; box && k < box->GetCount(); ++k)
            lines.push_back(box->GetString(k));
        return lines;
    }
    static int Line(const TComboDlg& d, int id) {
        return dynamic_cast<TComboBox*>(d.GetDlgItem(id))->GetSelIndex();
    }
    std::unique_ptr<TCountingPicker> Picker(std::vector<int> types, bool polynomials = false,
                                            bool derived = false) {
        // Kept in the fixture so that the list handed to the picker outlives this call. A second
        // call replaces it, so a test should be done with one picker before asking for the next.
        types_ = std::move(types);
        auto d = std::make_unique<TCountingPicker>(w_, "DIST", types_, types_);
        // Both switches have to be set before Create, which fills the lists and makes the first
        // choice.
        d->ListPolynomials = polynomials;
        d->ListDerived = derived;
        EXPECT_TRUE(d->Create());
        return d;
    }
    std::vector<int> types_;
};

// One entry for each reason to be listed or passed over: a point, two plain curves, a polynomial,
// a derived curve and one with mode -1.
const std::vector<Entry> kMixed{
    {209, "P(1|2)", 3},
    {201, "y = x^2", 4},
    {201, "Polynom", 5, true},
    {201, "Ableitung", 6, false, 5},
    {201, "Gitter", 7, false, 0, -1},
    {201, "y = sin(x)", 8},
};

TEST_F(GraphPicker, ListsOnlyTheAcceptedKindsOfGraph) {
    AddAll(kMixed);
    struct Case {
        const char* name;
        std::vector<int> types;
        bool polynomials;
        bool derived;
        std::vector<std::string> lines;
    };
    // A type list ends at the first -1: in the last row 201 and 209 stand behind it and count for
    // nothing. 450 matches no entry and does not keep the 209 after it from being accepted.
    // "Gitter" appears in no row.
    const std::vector<Case> cases{
        {"explicit curves", {201, -1}, false, false, {"y = x^2", "y = sin(x)"}},
        {"with polynomials", {201, -1}, true, false, {"y = x^2", "Polynom", "y = sin(x)"}},
        {"with derived", {201, -1}, false, true, {"y = x^2", "Ableitung", "y = sin(x)"}},
        {"a code beyond the mask", {450, 209, -1}, false, false, {"P(1|2)"}},
        {"a list that starts ended", {-1, 201, 209}, false, false, {}},
    };
    for (const Case& c : cases) {
        auto d = Picker(c.types, c.polynomials, c.derived);
        EXPECT_EQ(Lines(*d, kIdlGraph1), c.lines) << c.name;
        EXPECT_EQ(Lines(*d, kIdlGraph2), c.lines) << c.name;
    }
}

TEST_F(GraphPicker, AChoiceStoresTheEntryAndTakesItsColourForNewGraphs) {
    AddAll({{209, "P(1|2)", 3}, {201, "y = x^2", 12}, {201, "y = 2x", 14}});
    auto d = Picker({201, -1});
    // The first list starts on its first line, the second on its last.
    EXPECT_EQ(d->SelectedPosition, 0);
    EXPECT_EQ(d->Selected, 1);
    EXPECT_EQ(d->SelectedType, 201);
    EXPECT_EQ(d->Selected2, 2);
    EXPECT_EQ(d->SelectedPosition2, 1);
    // Colour 12 belongs to the first list's entry; the second list starts on the curve with 14 and
    // must not put that in the slot.
    EXPECT_EQ(w_.ColourSlots[kToolColourSlot], 12);
    EXPECT_EQ(d->changes, 1);
    EXPECT_EQ(d->changes2, 1);
    EXPECT_EQ(d->FindComboIndex(2), 1);
    EXPECT_EQ(d->FindComboIndex(0), -1);

    ASSERT_TRUE(testseam::Select(*d, kIdlGraph1, 1));
    EXPECT_EQ(d->Selected, 2);
    EXPECT_EQ(w_.ColourSlots[kToolColourSlot], 14);
    EXPECT_EQ(d->changes, 2);
    // The second list does not touch the colour.
    ASSERT_TRUE(testseam::Select(*d, kIdlGraph2, 0));
    EXPECT_EQ(d->Selected2, 1);
    EXPECT_EQ(w_.ColourSlots[kToolColourSlot], 14);
    EXPECT_EQ(d->changes2, 2);
}

TEST_F(GraphPicker, RefillingAfterADeletionKeepsTheChoiceWhileItsLineExists) {
    AddAll({{201, "f1"}, {201, "f2"}, {201, "f3"}});
    auto d = Picker({201, -1});
    ASSERT_TRUE(testseam::Select(*d, kIdlGraph1, 2));
    Remove(2);
    d->RefillList();
    EXPECT_EQ(Lines(*d, kIdlGraph1), (std::vector<std::string>{"f1", "f2"}));
    EXPECT_EQ(Line(*d, kIdlGraph1), 0);
    EXPECT_EQ(d->Selected, 0);
    EXPECT_EQ(Line(*d, kIdlGraph2), 1);
    EXPECT_EQ(d->Selected2, 1);

    // A line that still exists stays chosen; its entry is the one now on that line.
    ASSERT_TRUE(testseam::Select(*d, kIdlGraph1, 1));
    Remove(0);
    d->RefillList();
    EXPECT_EQ(Line(*d, kIdlGraph1), 0);
    EXPECT_EQ(d->SelectedPosition, 0);
}

TEST_F(GraphPicker, AnEmptyListChoosesNothingAndReportsNothing) {
    Add({209, "P(1|2)"});
    auto d = Picker({201, -1});
    EXPECT_EQ(d->SelectedPosition, -1);
    EXPECT_EQ(d->SelectedPosition2, -1);
    // Filling an empty list must not report a choice. The sum is 0 only if both counts are, as
    // neither can go down.
    EXPECT_EQ(d->changes + d->changes2, 0);

    // A graph that appears later is chosen in both lists.
    Add({201, "y = x"});
    d->RefillList();
    EXPECT_EQ(d->SelectedPosition, 0);
    EXPECT_EQ(d->SelectedPosition2, 0);
    EXPECT_EQ(d->Selected2, 1);
}

TEST_F(GraphPicker, CloseHidesThePickerAndDropsTheToolMarks) {
    Add({201, "y = x"});
    auto d = Picker({201, -1});
    d->ShowWindow(SW_SHOW);
    // All marks are set first, so the test sees which ones the close clears.
    w_.LayerIsValid.fill(true);
    ASSERT_TRUE(Click(*d, IDCANCEL));
    EXPECT_TRUE(d->GetHandle()) << "the picker is kept";
    EXPECT_FALSE(d->IsWindowVisible());
    EXPECT_TRUE(d->IsHidden());
    // The composed layer (0) goes; the graphs (layer 1) stay.
    EXPECT_FALSE(w_.LayerValid(0));
    EXPECT_TRUE(w_.LayerValid(1));
    // Enter does not close it.
    d->ShowWindow(SW_SHOW);
    testseam::PressKey(*d, VK_RETURN);
    EXPECT_TRUE(d->IsWindowVisible());
}

TEST_F(GraphPicker, TheListsUseTheWindowsListFont) {
    Add({201, "y = x"});
    auto d = Picker({201, -1});
    ASSERT_NE(w_.ListFont(), nullptr);
    const std::string face = w_.ListFont()->GetObject().lfFaceName;
    for (int id : {kIdlGraph1, kIdlGraph2})
        EXPECT_EQ(dynamic_cast<TComboBox*>(d->GetDlgItem(id))->FontFace(), face);
}

// ---- the point dialog ----

class PointDialog : public FormulaWindowTest<TPickerWin> {
protected:
    // Runs the dialog on the point; the script acts on it.
    int Run(Point2& p, bool showDelete, bool inView, testseam::DialogScript script) {
        // Scripted before Execute, which returns only once the dialog has ended; the script
        // therefore has to close the dialog.
        testseam::ScriptNextDialog(std::move(script));
        TEditCoorDlg d(w_, "LAGPT", p, showDelete, inView);
        return d.Execute();
    }
};

TEST_F(PointDialog, ShowsThePointAndStoresFormulasOnOk) {
    Point2 p{1.5L, -2};
    std::string shownX, shownY, caption;
    // Starts as true, so the later check fails if the script never ran.
    bool deleteVisible = true;
    const int result = Run(p, false, false, [&](TDialog& d) {
        shownX = TextOf(d, kIde1);
        shownY = TextOf(d, kIde2);
        caption = d.GetCaption();
        deleteVisible = testseam::IsVisible(d, kIdbDelete);
        TypeText(d, kIde1, "pi/2");
        TypeText(d, kIde2, "2^3");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shownX, FormatFixed(1.5L, 7, 5));
    EXPECT_EQ(shownY, FormatFixed(-2, 7, 5));
    EXPECT_EQ(caption, "Koordinaten");
    EXPECT_FALSE(deleteVisible);
    EXPECT_NEAR(static_cast<double>(p.x), 1.5707963267948966, 1e-15);
    EXPECT_EQ(p.y, 8);
}

TEST_F(PointDialog, RefusesWhatItCannotTakeAndStaysOpen) {
    // The expected message tells which check stopped the entry. 7 fails only with inView on, and
    // 1/0 is a formula that has no value. In the last row both fields are wrong and exactly one
    // message, the one for x, is expected, so y must not be looked at.
    struct Case {
        const char* name;
        bool inView;
        const char* x;
        const char* y;
        const char* message; // empty: accepted
    };
    // The view is -5 .. 5 in both directions.
    const std::vector<Case> cases{
        {"outside the view, view test on", true, "7", "0", "jenseits der Grenzen"},
        {"outside the view, view test off", false, "7", "0", ""},
        {"x not a formula", false, "2*(", "0", "Klammern nicht paarweise"},
        {"y without a value", false, "1", "1/0", "unverständlich"},
        {"an unknown x is not read further", false, "2a(", "1/0", "Klammern nicht paarweise"},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        Point2 p{1, 1};
        bool stayedOpen = false;
        const int result = Run(p, false, c.inView, [&](TDialog& d) {
            TypeText(d, kIde1, c.x);
            TypeText(d, kIde2, c.y);
            Click(d, IDOK);
            stayedOpen = d.GetHandle() != nullptr;
            // A refused entry leaves the dialog open, and it must then be cancelled, or Execute
            // would not return. After an accepted one the window is gone and there is nothing to
            // click.
            if (stayedOpen)
                Click(d, IDCANCEL);
        });
        const std::vector<std::string> messages = Messages();
        if (std::string(c.message).empty()) {
            EXPECT_EQ(result, IDOK) << c.name;
            EXPECT_TRUE(messages.empty()) << c.name;
            continue;
        }
        EXPECT_TRUE(stayedOpen) << c.name;
        EXPECT_EQ(result, IDCANCEL) << c.name;
        EXPECT_EQ(p, (Point2{1, 1})) << c.name;
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.name;
    }
}

// The typed 3 is what makes this a test of the point: Delete ends the dialog with its own result
// and must not store the fields, so the caller still has 1, 1.
TEST_F(PointDialog, DeleteEndsWithTheOrderToDeleteThePoint) {
    Point2 p{1, 1};
    const int result = Run(p, true, false, [](TDialog& d) {
        TypeText(d, kIde1, "3");
        EXPECT_TRUE(Click(d, kIdbDelete));
    });
    EXPECT_EQ(result, kDeletePointResult);
    EXPECT_EQ(p, (Point2{1, 1}));
}

} // namespace
