// The inventory dialog driven headless on a window with a few entries: the lines it shows, the
// buttons a selection allows, deleting, copying, naming and swapping entries, and the busy
// state while an entry is edited.
#include <functional>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/FnListDlg.h"
#include "graphcore/Plot11Win.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tests/graphcore/FormulaWindowTest.h"

namespace {

using testseam::Click;

// A window whose equation dialog answers as the test says, whose kinds' refresh refills the
// inventory dialog, and whose entry tools record what they were asked to open.
class TInventoryWin : public TPlot11Win {
public:
    TInventoryWin(TWindow* parent, const char* title) : TPlot11Win(parent, title) {
        WriteSettingsFlag = false;
    }
    // Stands in for the modal equation dialog: the test's function gets the entry's index and
    // returns the button, and without a function the dialog counts as cancelled. The changes are
    // reported as 0 in both cases.
    int RunEquationDialog(int index, std::string_view, DialogPosition&,
                          std::uint16_t& changes) override {
        changes = 0;
        return answer ? answer(index) : IDCANCEL;
    }
    // Passes the refresh on to the inventory dialog, so that its lines follow changes the window
    // makes to the inventory.
    void UpdateMenuState(bool selectLast) override { RefillInventory(selectLast); }
    // One switch answers for every tool, so a test can turn table, family and cobweb off together.
    bool HasEntryTool(EntryTool) const override { return tools; }
    void OpenTable(int i) override { opened.push_back("table " + std::to_string(i)); }
    void OpenFamilyDlg(int i) override { opened.push_back("family " + std::to_string(i)); }
    void OpenWebDlg(int i) override { opened.push_back("cobweb " + std::to_string(i)); }
    // Unlike the other records this one carries no index, so a test sees that the command arrived
    // but not for which entry.
    void NewDerivative(int) override { opened.push_back("derivative"); }
    // An editor in a window of its own stays open after the command has returned.
    void OpenIntersectionCurveDialog(int) override { SetInventoryEditing(false); }

    // Assigning nullptr empties the function again, which brings back the cancelled dialog.
    std::function<int(int)> answer;
    bool tools = true;
    std::vector<std::string> opened;
};

// The buttons in the order of the enabled-state strings below, with their letters.
constexpr int kButtonIds[] = {kIdbEdit,      kIdbDelete,     kIdbEntryCopy,    kIdbCopy,
                              kIdbTable,     kIdbFamily,     kIdbGraphVisible, kIdbEquationLabel,
                              kIdbEntryName, kIdbSwapDerive, kIdbKindTool};
// Letter k belongs to kButtonIds[k]. Enabled() indexes both with the same k, so a new button needs
// its letter at the same place, and the expected strings grow with it.
constexpr char kButtonLetters[] = "EDKATSGLN78";

class FnListDlgTest : public FormulaWindowTest<TInventoryWin> {
protected:
    // The window makes the dialog hidden; the tests work on it shown.
    void SetUp() override {
        FormulaWindowTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use Dlg()
        // without checking the pointer.
        ASSERT_NE(w_.InventoryDialog, nullptr);
        EXPECT_TRUE(Dlg().IsHidden());
        w_.ShowInventory();
    }
    TFnListDlg& Dlg() { return *w_.InventoryDialog; }
    TListBox& List() { return *dynamic_cast<TListBox*>(Dlg().GetDlgItem(kIdlInventory)); }

    // An entry of the type with its display text and label; the list is filled again.
    int Add(std::uint16_t type, const std::string& text) {
        // LastIndex is the index of the last entry, not a count. It is raised first, so the first
        // entry of an empty inventory gets index 0.
        const int i = ++w_.Inventory.LastIndex;
        w_.Inventory[i].Init(static_cast<std::int16_t>(type), 3, 50);
        w_.Inventory[i].SetText(kDisplayText, text);
        w_.Inventory[i].visible = 1;
        // Labels are kept beside the entries, one for each entry added here, and EquationLabels is
        // read with the entry's index.
        w_.AddGraphLabel();
        Dlg().FillList(-1);
        return i;
    }
    // The order matters, as the tests select by line number: 0 is a function, 1 a point, 2 a
    // planet system and 3 a polynomial.
    void AddFour() {
        Add(201, "y = x^2");
        Add(209, "P(1|2)");
        Add(219, "Planeten");
        Add(213, "Polynom");
    }
    // Selects the lines as a user would with the control key held.
    void SelectLines(const std::vector<int>& lines) {
        // Index -1 addresses all lines of a multiple-selection list box, so this clears what an
        // earlier call or a refill had selected.
        List().SetSel(-1, false);
        for (const int line : lines)
            List().SetSel(line, true);
        // A list box sends no selection message when its selection is set from code, so the
        // handler is called directly; otherwise the buttons would keep their previous state.
        Dlg().EvSelChange();
    }
    // The letters of the enabled buttons, "-" for a greyed one.
    std::string Enabled() {
        std::string s;
        for (std::size_t k = 0; k < std::size(kButtonIds); ++k)
            s += Dlg().GetDlgItem(kButtonIds[k])->IsWindowEnabled() ? kButtonLetters[k] : '-';
        return s;
    }
    std::vector<std::string> DisplayTexts() {
        std::vector<std::string> texts;
        // The bound is inclusive, and an empty inventory yields no texts.
        for (int i = 0; i <= w_.Inventory.LastIndex; ++i)
            texts.push_back(w_.Inventory[i].texts[kDisplayText]);
        return texts;
    }
};

// A name goes in front of the display text with a colon, and an invisible entry gets the mark
// "versteckt: ". The third entry has neither and shows its bare text.
TEST_F(FnListDlgTest, ListsEachEntryWithItsNameAndHiddenMark) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    Add(209, "P(1|2)");
    w_.Inventory.Name(0).Set("Parabel");
    w_.Inventory[1].visible = 0;
    Dlg().FillList(2);
    EXPECT_EQ(Dlg().Lines(),
              (std::vector<std::string>{"Parabel: y = x^2", "versteckt: y = 2x", "P(1|2)"}));
    EXPECT_EQ(List().GetSelIndexes(), std::vector<int>{2});
    EXPECT_EQ(Dlg().SelectedEntries(), std::vector<int>{2});
    EXPECT_EQ(List().GetHorizontalExtent(), 1000);
    // An index that is not listed selects the first line; an empty list selects nothing.
    Dlg().FillList(7);
    EXPECT_EQ(List().GetSelIndexes(), std::vector<int>{0});
    w_.DeleteGraphs(std::vector<int>{0, 1, 2});
    Dlg().FillList(0);
    EXPECT_TRUE(Dlg().Lines().empty());
    EXPECT_EQ(Enabled(), "-----------");
}

// Each string is read against kButtonLetters. A single function allows everything, while several
// lines leave just the commands that can act on a group.
TEST_F(FnListDlgTest, TheButtonsFollowTheSelection) {
    AddFour();
    struct Case {
        std::vector<int> lines;
        bool tools;
        const char* enabled;
    };
    // With several lines the swap needs exactly two: {0, 1} keeps the 7 and {0, 1, 3} loses it. A
    // planet system in the selection takes away the D but not the swap, as {0, 2} shows.
    const std::vector<Case> cases{
        {{}, true, "-----------"},        {{0}, true, "EDKATSGLN78"},
        {{0}, false, "EDKA--GLN7-"}, // the window kind offers no table, family or cobweb
        {{1}, true, "EDKA-SGLN--"},  // a point
        {{2}, true, "E---T-G----"},  // a planet system
        {{3}, true, "EDKAT-GLN7-"},  // a polynomial
        {{0, 1}, true, "-D----GL-7-"},    {{0, 2}, true, "------GL-7-"},
        {{0, 1, 3}, true, "-D----GL---"},
    };
    for (const Case& c : cases) {
        // The switch is set before the selection because the buttons are enabled anew in the
        // selection handler, which SelectLines calls.
        w_.tools = c.tools;
        SelectLines(c.lines);
        EXPECT_EQ(Enabled(), c.enabled) << testing::PrintToString(c.lines) << c.tools;
    }
    // A greyed command does nothing even when it arrives.
    SelectLines({2});
    // The command is sent straight to the dialog, past the greyed button, so the dialog itself has
    // to refuse it.
    Dlg().RouteCommand(kIdbDelete);
    EXPECT_EQ(w_.Inventory.Count(), 4);
}

// With one entry in the list an empty selection stands for that entry. With four entries the same
// empty selection greys every button, as the first case of the test above expects.
TEST_F(FnListDlgTest, ASingleLineCountsAsSelected) {
    Add(201, "y = x^2");
    SelectLines({});
    EXPECT_EQ(Dlg().SelectedEntries(), std::vector<int>{0});
    EXPECT_EQ(Enabled(), "EDKATSGLN78");
}

TEST_F(FnListDlgTest, DeleteRemovesEverySelectedEntryInOneStep) {
    AddFour();
    w_.Inventory[2].type = 201; // no planet system: it blocks deleting
    // Two neighbouring entries show whether the indices are handled together. Deleting 1 and then
    // a stale 2 would remove "Polynom" and leave "Planeten", because the entries behind a deleted
    // one move up.
    SelectLines({1, 2});
    ASSERT_TRUE(Click(Dlg(), kIdbDelete));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DisplayTexts(), (std::vector<std::string>{"y = x^2", "Polynom"}));
    EXPECT_EQ(Dlg().Lines(), (std::vector<std::string>{"y = x^2", "Polynom"}));
    EXPECT_TRUE(Dlg().SelectedEntries().empty());
}

TEST_F(FnListDlgTest, CopyAddsTheEditedCopyAndSelectsIt) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    // Accepting the equation dialog is what makes the copy stay. It is appended at the end, so the
    // copy of entry 0 becomes entry 2 and takes the selection.
    w_.answer = [](int) { return IDOK; };
    ASSERT_TRUE(testseam::Select(Dlg(), kIdlInventory, 0));
    ASSERT_TRUE(Click(Dlg(), kIdbEntryCopy));
    EXPECT_EQ(DisplayTexts(), (std::vector<std::string>{"y = x^2", "y = 2x", "y = x^2"}));
    EXPECT_EQ(Dlg().SelectedEntries(), std::vector<int>{2});
    // A cancelled copy leaves the inventory and the selection as they were.
    w_.answer = nullptr;
    ASSERT_TRUE(Click(Dlg(), kIdbEntryCopy));
    EXPECT_EQ(w_.Inventory.Count(), 3);
    EXPECT_EQ(Dlg().SelectedEntries(), std::vector<int>{2});
    // The busy state has to end on the cancelled path too, or the next command would be refused.
    EXPECT_FALSE(Dlg().Busy());
}

TEST_F(FnListDlgTest, CopyRefusesPolynomialsAndAFullInventory) {
    struct Case {
        const char* name;
        std::uint16_t type;
        int capacity;
        const char* message;
    };
    for (const Case c : {Case{"polynomial", 213, 36, "nicht zu kopieren"},
                         Case{"full inventory", 201, 1, "kein Platz mehr"}}) {
        // Entries and labels are emptied together, so that both start again at index 0 for the
        // next case.
        w_.Inventory.Clear();
        w_.FreeLabels();
        // The argument is the highest index, hence capacity - 1. For the full inventory that is 0,
        // so the entry added next already takes the only place.
        ASSERT_TRUE(w_.ResizeInventory(c.capacity - 1, false));
        Add(c.type, "f");
        // Messages pile up over the cases, and the comparison below expects exactly the one of
        // this case.
        testseam::ClearMessageBoxes();
        ASSERT_TRUE(Click(Dlg(), kIdbEntryCopy)) << c.name;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(w_.Inventory.Count(), 1) << c.name;
    }
}

TEST_F(FnListDlgTest, WhileAnEntryIsEditedOnlyTheLabelToggleRuns) {
    AddFour();
    w_.Inventory[2].type = 201;
    SelectLines({0});
    // False marks the beginning of an edit and true its end, so the dialog counts as busy from
    // here until the call with true further down.
    w_.SetInventoryEditing(false);
    for (const int id : kButtonIds) {
        if (id == kIdbEquationLabel)
            continue;
        testseam::ClearMessageBoxes();
        ASSERT_TRUE(Click(Dlg(), id)) << id;
        // The refusal must come from every command but the label toggle, whatever the command
        // would have done with the selected function.
        EXPECT_EQ(Messages(), std::vector<std::string>{"am Bearbeiten"}) << id;
    }
    // A message alone would not prove that the command was stopped, so the entries, the visibility
    // and the opened tools are checked as well.
    EXPECT_EQ(w_.Inventory.Count(), 4);
    EXPECT_EQ(w_.Inventory[0].visible, 1);
    EXPECT_TRUE(w_.opened.empty());
    EXPECT_FALSE(w_.InventoryIdle());

    testseam::ClearMessageBoxes();
    ASSERT_TRUE(Click(Dlg(), kIdbEquationLabel));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(w_.EquationLabels[0].shown, 1);

    w_.SetInventoryEditing(true);
    EXPECT_TRUE(w_.InventoryIdle());
    // The mouse edit mode of polynomial points blocks the dialog too.
    w_.MouseMode = 126;
    // Here no edit is open, since the window has just reported itself idle; the mouse mode by
    // itself must lead to the same refusal.
    ASSERT_TRUE(Click(Dlg(), kIdbGraphVisible));
    EXPECT_EQ(Messages().back(), "am Bearbeiten");
    EXPECT_EQ(w_.Inventory[0].visible, 1);
}

TEST_F(FnListDlgTest, EditingAnEntryKeepsTheDialogBusyUntilTheEquationDialogCloses) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    SelectLines({1});
    std::vector<int> edited;
    // This runs inside the click on the edit button, while the equation dialog is open. The nested
    // delete must be refused, which is why both entries are still there afterwards.
    w_.answer = [&](int i) {
        edited.push_back(i);
        EXPECT_TRUE(Dlg().Busy());
        EXPECT_TRUE(Click(Dlg(), kIdbDelete));
        return IDCANCEL;
    };
    ASSERT_TRUE(Click(Dlg(), kIdbEdit));
    EXPECT_EQ(edited, std::vector<int>{1});
    EXPECT_EQ(Messages(), std::vector<std::string>{"am Bearbeiten"});
    EXPECT_EQ(w_.Inventory.Count(), 2);
    EXPECT_FALSE(Dlg().Busy());

    // For this type the edit button opens the intersection curve's editor, which the test window
    // replaces with a bare SetInventoryEditing(false). The click therefore returns with the dialog
    // still busy, and it stays so until the editor reports its end.
    w_.Inventory[1].type = 317;
    ASSERT_TRUE(Click(Dlg(), kIdbEdit));
    EXPECT_TRUE(Dlg().Busy()) << "the intersection curve's dialog is still open";
    w_.SetInventoryEditing(true);
    EXPECT_FALSE(Dlg().Busy());
}

// Every entry is inverted by itself and not brought to a common state: visibilities 1 and 0 become
// 0 and 1. The selection survives the refill of the list, so a second click would undo the first.
TEST_F(FnListDlgTest, GraphInvertsTheVisibilityOfEachSelectedEntry) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    w_.Inventory[1].visible = 0;
    SelectLines({0, 1});
    ASSERT_TRUE(Click(Dlg(), kIdbGraphVisible));
    EXPECT_EQ(w_.Inventory[0].visible, 0);
    EXPECT_EQ(w_.Inventory[1].visible, 1);
    EXPECT_EQ(Dlg().Lines(), (std::vector<std::string>{"versteckt: y = x^2", "y = 2x"}));
    EXPECT_EQ(Dlg().SelectedEntries(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(w_.Modified);
}

TEST_F(FnListDlgTest, TheNameKeepsAtMostTwentyCharacters) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    SelectLines({1});
    std::string caption;
    std::string prompt;
    // The script has to be in place before the click, because the name dialog runs within it.
    // Caption and prompt are copied out so that they can be compared after the dialog has closed.
    testseam::ScriptNextDialog([&](TDialog& d) {
        caption = d.GetCaption();
        prompt = testseam::TextOf(d, kIdt1);
        testseam::TypeText(d, kIde1, "Gerade durch den Ursprung");
        Click(d, IDOK);
    });
    ASSERT_TRUE(Click(Dlg(), kIdbEntryName));
    EXPECT_EQ(Cp1252ToUtf8(caption), "Beschreibung des Beispiels");
    EXPECT_EQ(Cp1252ToUtf8(prompt), "Länge höchstens: 20");
    // The typed text has 25 characters, and the first 20 are kept, ending within the last word.
    EXPECT_EQ(w_.Inventory.Name(1).text, "Gerade durch den Urs");
    EXPECT_EQ(Dlg().Lines()[1], "Gerade durch den Urs: y = 2x");
    EXPECT_EQ(Dlg().SelectedEntries(), std::vector<int>{1});
    EXPECT_TRUE(w_.Modified);
}

TEST_F(FnListDlgTest, TwoSelectedEntriesSwapUnlessTheWindowRefuses) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    Add(201, "Ableitung");
    // Makes entry 2 a derived one whose first source is entry 0; the -1 stands for no second
    // source.
    w_.Inventory[2].derivedKind = 5;
    w_.Inventory[2].firstSource = 0;
    w_.Inventory[2].secondSource = -1;
    // The derived entry would come before its source.
    SelectLines({0, 2});
    // The button serves two commands and is named by the selection: "Tauschen" with two lines,
    // "Ableiten" with one.
    EXPECT_EQ(testseam::TextOf(Dlg(), kIdbSwapDerive), "Tauschen");
    ASSERT_TRUE(Click(Dlg(), kIdbSwapDerive));
    EXPECT_EQ(Messages(), std::vector<std::string>{"cannot swap these"});
    EXPECT_EQ(DisplayTexts(), (std::vector<std::string>{"y = x^2", "y = 2x", "Ableitung"}));

    SelectLines({0, 1});
    ASSERT_TRUE(Click(Dlg(), kIdbSwapDerive));
    EXPECT_EQ(DisplayTexts(), (std::vector<std::string>{"y = 2x", "y = x^2", "Ableitung"}));
    // The source moved from index 0 to 1, and the derived entry's reference must follow it, or it
    // would now point to "y = 2x".
    EXPECT_EQ(w_.Inventory[2].firstSource, 1);
    // The message of the refused swap is still the only one, so the allowed swap raised none.
    EXPECT_EQ(Messages().size(), 1u);
    SelectLines({0});
    EXPECT_EQ(testseam::TextOf(Dlg(), kIdbSwapDerive), "Ableiten");
}

TEST_F(FnListDlgTest, TheEntryToolsOpenForTheSelectedEntry) {
    Add(201, "y = x^2");
    Add(201, "y = 2x");
    SelectLines({1});
    // With one line selected the swap button asks for a derivative, hence the fourth record. The
    // order of the ids here is the order of the records below.
    for (const int id : {kIdbTable, kIdbFamily, kIdbKindTool, kIdbSwapDerive})
        ASSERT_TRUE(Click(Dlg(), id)) << id;
    EXPECT_EQ(w_.opened,
              (std::vector<std::string>{"table 1", "family 1", "cobweb 1", "derivative"}));
    // Unlike kIdbEntryCopy, which adds an entry, this button puts the display text on the
    // clipboard.
    ASSERT_TRUE(Click(Dlg(), kIdbCopy));
    EXPECT_EQ(TClipboard().GetText(), "y = 2x");
}

TEST_F(FnListDlgTest, TheKindButtonsAreNamedByTheWindowKind) {
    struct Case {
        std::int16_t dimension;
        std::uint8_t mapper;
        const char* kindTool;
        const char* derive;
    };
    for (const Case c :
         {Case{kDimension2D, 0, "Netz", "Ableiten"}, Case{kDimension3D, 0, "Box", "Höhen"},
          Case{kDimension2D, 1, "Aktiv", "Ableiten"}}) {
        w_.Dimension = c.dimension;
        w_.MapperWindow = c.mapper;
        // The fixture's dialog already exists under its own window kind, so each case creates a
        // fresh one after the kind has been set.
        TFnListDlg d(w_, "INVENT");
        ASSERT_TRUE(d.Create());
        EXPECT_EQ(Cp1252ToUtf8(testseam::TextOf(d, kIdbKindTool)), c.kindTool);
        EXPECT_EQ(Cp1252ToUtf8(testseam::TextOf(d, kIdbSwapDerive)), c.derive);
        d.Destroy();
    }
}

TEST_F(FnListDlgTest, InventarShowsTheDialogWithTheDocumentName) {
    // Cancel hides the dialog and does not destroy it, so Dlg() stays usable and the command can
    // show it again.
    ASSERT_TRUE(Click(Dlg(), IDCANCEL));
    EXPECT_TRUE(Dlg().IsHidden());
    // With an empty inventory the command is greyed; the first entry enables it although the
    // dialog is still hidden.
    EXPECT_FALSE(w_.QueryCommand(kCmShowInventory).IsEnabled());
    Add(201, "y = x^2");
    EXPECT_TRUE(w_.QueryCommand(kCmShowInventory).IsEnabled());
    // The path is given in Cp1252, as the window keeps it, and the caption must show the file name
    // without its folders.
    w_.FileData.FileName = Utf8ToCp1252("/tmp/Übungen/Kurven.qv2");
    ASSERT_TRUE(w_.RouteCommand(kCmShowInventory));
    EXPECT_FALSE(Dlg().IsHidden());
    EXPECT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Cp1252ToUtf8(Dlg().GetCaption()), "Inventar für Kurven.qv2");
}

} // namespace
