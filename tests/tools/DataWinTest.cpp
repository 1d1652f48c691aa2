// The check-data window as a user sees it: the listing of each graph's data rows in the
// window's number format, F2 through the graphs, deleting rows, saving the listing, following
// new rows at once, and a listing of very many rows that stays whole and usable.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/FileIO.h"
#include "base/GeometryConstants.h"
#include "framework/docwin/DocumentFile.h"
#include "graphcore/SharedToolDialogs.h"
#include "platform/Menu.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/Plot11Window.h"
#include "tools/DataWin.h"
#include "tools/LineIntDlg.h"
#include "tools/SharedToolClasses.h"

namespace {

using testseam::ChooseMenuItem;

using geometry::kPi;

// Fixture for the check-data window: SetUp gives the graph window a menu with the tool commands,
// the tests fill its inventory with Graph and store rows with AddRow, Open brings up the listing
// through the menu, and Caption and Shown read back what it displays. Rows live in the marks of an
// inventory entry, and the listing follows them when MarkedPointsChanged is called.
class DataWindow : public Plot11WindowTest {
protected:
    // The base set-up has to run first because w_ is used right after it. The menu must carry both
    // command ids, since the tests reach the tools through ChooseMenuItem and not by a direct
    // call.
    void SetUp() override {
        Plot11WindowTest::SetUp();
        RegisterSharedToolClasses();
        auto menu = std::make_unique<TMenu>();
        TMenu& tools = menu->AppendPopup("&Zwei");
        tools.AppendItem("Daten pr&üfen ...", kCmCheckData);
        tools.AppendItem("K&urvenintegral ...", kCmLineIntegral);
        w_->SetMenu(std::move(menu));
    }
    // The tools are registered through free functions and not through w_, so both registrations
    // are replaced by empty ones here, before the base class takes the window down.
    void TearDown() override {
        RegisterSharedTool(SharedTool::LineIntegral, {});
        RegisterSharedTool(SharedTool::CheckData, {});
        Plot11WindowTest::TearDown();
    }
    void Graph(int i, std::uint16_t type, const std::vector<std::string>& texts,
               const char* shown) {
        // The display text is separate from the formula texts. It is what the listing's caption
        // names, so a test can tell from the caption which graph is shown.
        Entry(i, type, texts).SetText(kDisplayText, shown);
    }
    void ThreeGraphs() {
        Graph(0, 201, {"", "x^2"}, "y = x^2");
        Graph(1, 203, {"cos(t)", "sin(t)"}, "(cos(t)|sin(t))");
        Graph(2, 209, {"1", "2"}, "P(1|2)");
    }
    // A row stored by a tool, which then tells the window.
    void AddRow(int entry, std::uint16_t kind, const std::array<Real, 4>& values,
                std::int16_t count, const char* label) {
        // The row goes into the entry's own list first and the window is told afterwards, because
        // the notification is what makes an open listing show it.
        AddMarkedPoint(w_->Inventory[entry].marks, kind, values, count, label);
        w_->MarkedPointsChanged();
    }
    TDataWin& Open() {
        EXPECT_TRUE(ChooseMenuItem(*w_, kCmCheckData));
        // The lookup goes by tool kind and gives the same object after the window was closed and
        // opened again, so a reference from Open stays usable while the window is hidden.
        auto* d = dynamic_cast<TDataWin*>(w_->SharedToolWindow(SharedTool::CheckData));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // What the window shows: its caption and its text, in UTF-8.
    static std::string Caption(TDataWin& d) { return Cp1252ToUtf8(d.GetCaption()); }
    // The control's text is in code page 1252. It is converted so that expectations can be written
    // as ordinary UTF-8 literals with umlauts.
    static std::string Shown(TDataWin& d) { return Cp1252ToUtf8(d.Edit->GetText()); }
};

TEST_F(DataWindow, ListsEachRowAsAUserSeesItNewestFirst) {
    ThreeGraphs();
    // With 3 decimals in a field of 8, the value 5 is listed as three spaces and "5.000", and -2
    // as two spaces and "-2.000".
    w_->NumberFormat.decimals = 3;
    w_->NumberFormat.fieldWidth = 8;
    TDataWin& d = Open();
    EXPECT_EQ(Caption(d), "Daten für y = x^2");
    EXPECT_EQ(Shown(d), "bisher keine Daten");

    const Real inf = std::numeric_limits<Real>::infinity();
    AddRow(0, 10, {std::sqrt(2.0L), 0, 0, 0}, 1, "Nullstelle");
    AddRow(0, 20, {1, -2, 0, 0}, 2, "Schnittpunkt");
    // The label is given in code page 1252, where byte E4 is the a umlaut. The hex escape ends
    // before the n, which is not a hex digit.
    AddRow(0, 60, {0, kPi, 2, 4}, 4, "Bogenl\xe4nge");
    // Neither NaN nor infinity has a decimal form: both are listed as a bare question mark,
    // without padding to the field width.
    AddRow(0, 7, {std::nan(""), inf, 0, 0}, 2, "Pol");
    // Counts of a damaged document list what the row holds.
    for (const std::int16_t count : {0, 9}) {
        MarkedPoint odd;
        odd.values = {5, 6, 7, 8};
        odd.valueCount = count;
        odd.SetLabel("Anzahl " + std::to_string(count));
        // Inserting at the front imitates a newer row, so count 9 ends up above count 0. A count
        // of 0 still lists one value, and 9 is cut to the four the row holds.
        w_->Inventory[0].marks.insert(w_->Inventory[0].marks.begin(), odd);
    }
    w_->MarkedPointsChanged();
    EXPECT_EQ(Shown(d), "Anzahl 9 = (   5.000,   6.000,   7.000,   8.000)\r\n"
                        "Anzahl 0 =    5.000\r\n"
                        "Pol = (?,?)\r\n"
                        "Bogenlänge = (   0.000,   3.142,   2.000,   4.000)\r\n"
                        "Schnittpunkt = (   1.000,  -2.000)\r\n"
                        "Nullstelle =    1.414\r\n");
}

TEST_F(DataWindow, F2StepsThroughTheGraphsAndWraps) {
    ThreeGraphs();
    AddRow(2, 10, {1, 2, 0, 0}, 2, "Punkt");
    TDataWin& d = Open();
    std::vector<std::string> captions;
    for (int k = 0; k < 4; ++k) {
        // Posting only queues the key, so the queue has to be pumped before the caption is read.
        // Starting at graph 0, four presses lead to graphs 1, 2, 0 and 1.
        testseam::PostKey(d, VK_F2);
        PumpWaitingMessages();
        captions.push_back(Caption(d));
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Daten für (cos(t)|sin(t))", "Daten für P(1|2)",
                                        "Daten für y = x^2", "Daten für (cos(t)|sin(t))"}));
    EXPECT_EQ(Shown(d), "bisher keine Daten");
    // The menu command takes the same step as F2: from graph 1 to graph 2, the one that has a row.
    ASSERT_TRUE(ChooseMenuItem(d, kCmNextDataEntry));
    EXPECT_EQ(Shown(d), "Punkt = (1.00000,2.00000)\r\n");

    // The shown graph goes: the listing starts again at the first; with none left it says so.
    w_->Inventory[2].Free();
    // Lowering LastIndex to 1 takes entry 2, the shown one, out of the inventory; -1 further down
    // means that no entry is left.
    w_->Inventory.LastIndex = 1;
    w_->MarkedPointsChanged();
    EXPECT_EQ(Caption(d), "Daten für y = x^2");
    w_->Inventory.LastIndex = -1;
    ASSERT_TRUE(ChooseMenuItem(d, kCmNextDataEntry));
    EXPECT_EQ(Caption(d), "Daten für ");
    EXPECT_EQ(Shown(d), "bisher keine Daten");
}

TEST_F(DataWindow, NewRowsOfAnyGraphAreListedAtOnceShownOrHidden) {
    ThreeGraphs();
    TDataWin& d = Open();
    // This row belongs to graph 1 while graph 0 is shown, so the listing must stay empty.
    AddRow(1, 30, {0.5L, 1, 0, 0}, 2, "Maximum");
    EXPECT_EQ(Shown(d), "bisher keine Daten");
    AddRow(0, 10, {0, 0, 0, 0}, 1, "Nullstelle");
    EXPECT_EQ(Shown(d), "Nullstelle = 0.00000\r\n");

    // Closing only hides the window. The object and its text live on, which is why d can still be
    // read and why the next row must appear in it while hidden.
    ASSERT_TRUE(ChooseMenuItem(d, kCmClose));
    EXPECT_FALSE(d.IsWindowVisible());
    AddRow(0, 10, {-1, 0, 0, 0}, 1, "Nullstelle");
    EXPECT_EQ(Shown(d), "Nullstelle = -1.00000\r\nNullstelle = 0.00000\r\n");
    ASSERT_TRUE(ChooseMenuItem(*w_, kCmCheckData));
    EXPECT_TRUE(d.IsWindowVisible());
    EXPECT_FALSE(d.Hidden);
    EXPECT_EQ(w_->SharedToolWindow(SharedTool::CheckData), &d) << "the same window again";
}

TEST_F(DataWindow, ALineIntegralIsListedWithItsRangeAndStrips) {
    Graph(0, 210, {"-y", "x"}, "dx/dt = -y");
    Graph(1, 203, {"cos(t)", "sin(t)"}, "Kreis");
    TDataWin& data = Open();
    ASSERT_TRUE(ChooseMenuItem(*w_, kCmLineIntegral));
    auto* line = dynamic_cast<TLineDlg*>(w_->SharedToolWindow(SharedTool::LineIntegral));
    ASSERT_NE(line, nullptr);
    // Only the upper limit is typed, as a formula; the lower limit 0 and the 1000 strips are what
    // the dialog already holds. Along the circle (-y, x) times the tangent is sin^2 + cos^2 = 1,
    // so the value is 2 pi = 6.28319.
    testseam::TypeText(*line, kIde2, "2pi");
    ASSERT_TRUE(testseam::Click(*line, kIdbIntervalCompute));
    EXPECT_EQ(Shown(data),
              "(links,rechts,Wert,Teilung) = (0.00000,6.28319,6.28319,1000.00000)\r\n");
}

TEST_F(DataWindow, DeletingTheRowsAsksFirst) {
    ThreeGraphs();
    AddRow(0, 10, {1, 0, 0, 0}, 1, "Nullstelle");
    TDataWin& d = Open();
    // Cleared as a baseline, so that the checks below see only what the delete command does to the
    // flag.
    w_->Modified = false;
    std::string question;
    // Two dialogs are scripted ahead, answered in this order: the first delete command gets No,
    // the second Yes. The answer is captured by value because the loop variable is gone when the
    // box opens.
    for (const int answer : {kIdbNo, kIdbYes})
        testseam::ScriptNextDialog([&question, answer](TDialog& box) {
            question = Cp1252ToUtf8(box.GetCaption() + ": " + testseam::TextOf(box, kIdt1));
            testseam::Click(box, answer);
        });
    ASSERT_TRUE(ChooseMenuItem(d, kCmDeleteData));
    EXPECT_EQ(question, "Vorsicht!: Daten von diesem Eintrag löschen?");
    EXPECT_EQ(Shown(d), "Nullstelle = 1.00000\r\n");
    EXPECT_FALSE(w_->Modified);

    ASSERT_TRUE(ChooseMenuItem(d, kCmDeleteData));
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
    EXPECT_EQ(Shown(d), "bisher keine Daten");
    EXPECT_TRUE(w_->Modified);
}

TEST_F(DataWindow, SavesTheListingAsPlainTextUnderPlotData) {
    ThreeGraphs();
    AddRow(0, 10, {1, 0, 0, 0}, 1, "Nullstelle");
    AddRow(0, 20, {1, 2, 0, 0}, 2, "Schnittpunkt");
    TDataWin& d = Open();
    EXPECT_EQ(d.FileData.FileName, "PlotData.txt");
    const std::string path = Path("daten.txt");
    // The answer must be in place before the command runs, since saving opens the file chooser.
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(ChooseMenuItem(d, kCmSave));
    const std::string text = "Schnittpunkt = (1.00000,2.00000)\r\nNullstelle = 1.00000\r\n";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // The file holds the listing with its CR LF line ends, followed by one zero byte.
    bytes.push_back(0);
    EXPECT_EQ(ReadFileBytes(PathFromText(path)), bytes);
    EXPECT_EQ(Caption(d), "Daten für y = x^2");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DataWindow, AHundredThousandRowsAreListedWholeAndCanBeSearchedAndSaved) {
    ThreeGraphs();
    TDataWin& d = Open();
    constexpr int kRows = 100'000;
    std::vector<MarkedPoint>& rows = w_->Inventory[0].marks;
    // The rows are appended directly and announced once after the loop, so the listing is not
    // built anew for each of them. Appending keeps row 0 at the top, unlike AddRow.
    for (int k = 0; k < kRows; ++k) {
        MarkedPoint row;
        row.kind = 10;
        row.values = {Real(k), 0.5L, -1, 4};
        row.valueCount = 4;
        row.SetLabel("Zeile " + std::to_string(k));
        rows.push_back(std::move(row));
    }
    w_->MarkedPointsChanged();

    const std::string shown = d.Edit->GetText();
    const std::string first = "Zeile 0 = (0.00000,0.50000,-1.00000,4.00000)\r\n";
    const std::string last = "Zeile 99999 = (99999.00000,0.50000,-1.00000,4.00000)\r\n";
    EXPECT_EQ(shown.substr(0, first.size()), first);
    ASSERT_GE(shown.size(), last.size());
    EXPECT_EQ(shown.substr(shown.size() - last.size()), last) << "nothing is cut";
    // The line break after the last row opens one more, empty line, hence one line more than rows.
    EXPECT_EQ(d.Edit->GetNumLines(), kRows + 1);

    // The last row is found and scrolled into view; the listing scrolls line by line.
    EXPECT_TRUE(d.FindText("zeile 99999 ="));
    // The margin of 1000 lines leaves room for whatever number of lines fits in the window.
    EXPECT_GT(d.Edit->GetFirstVisibleLine(), kRows - 1000);
    // ScrollLines moves relative to the current place: the negative part returns to the top, and
    // the rest goes down 50,000 lines.
    d.Edit->ScrollLines(-d.Edit->GetFirstVisibleLine() + 50'000);
    EXPECT_EQ(d.Edit->GetFirstVisibleLine(), 50'000);

    const std::string path = Path("viele.txt");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(ChooseMenuItem(d, kCmSaveAs));
    const auto saved = ReadFileBytes(PathFromText(path));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size(), shown.size() + 1);
}

} // namespace
