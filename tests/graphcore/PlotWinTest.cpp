// The graph-window core: the settings of a new window, its set-up by dimension, the inventory
// and its capacity, the term table behind term texts.
#include <cmath>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "formula/NodeCodes.h"
#include "framework/funcwin/FuncDlg.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/framework/HelpNames.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

class TTestPlotWin : public TPlotWin {
public:
    explicit TTestPlotWin(std::int16_t dimension = kDimension2D)
        : TPlotWin(nullptr, "Unbenannt1.qv2") {
        // Set before Create, which picks help names and other settings by dimension; a later
        // change would miss that set-up.
        Dimension = dimension;
        WriteSettingsFlag = false;
    }
};

class PlotWinTest : public GraphWindowTest {};

struct Default {
    // Both sides become Real whatever their type, so flags, counts and lengths fit one table. The
    // comparison is exact: a setting kept in less precision than its expected value, such as 0.7,
    // would fail.
    template <class A, class E>
    Default(const char* n, A a, E e)
        : name(n), actual(static_cast<Real>(a)), expected(static_cast<Real>(e)) {}
    const char* name;
    Real actual;
    Real expected;
};

using geometry::kPi;

TEST_F(PlotWinTest, ANewWindowHasTheDefaultsOfAGraphWindow) {
    // Create is not called, so the values below come from construction alone.
    TTestPlotWin w;
    const std::vector<Default> defaults{
        {"last index", w.Inventory.LastIndex, -1},
        {"capacity", w.Inventory.Capacity(), 36},
        {"window flag 0", w.WindowFlags[0], 0},
        {"window flag 3", w.WindowFlags[3], 1},
        {"real-time flag", w.WindowFlags[kFlagRealTime], 0},
        {"active map entry", w.ActiveMapEntry, -1},
        {"graph counter", w.GraphCounter, 0},
        {"new-graph pen width", w.NewGraphPenWidth, 1},
        {"box min z", w.BoxMin.z, 0},
        {"box max x", w.BoxMax.x, 2},
        {"box centre y", w.BoxCentre.y, 1},
        {"axis scale z", w.AxisScale.z, 1},
        {"projection mode", w.ProjectionMode, 3},
        {"hidden-line divisions", w.HiddenLineDivisions, 12},
        {"photo count", w.PhotoCount, 30},
        {"flatness", w.Flatness, 100},
        {"Riemann word", w.RiemannWord, 0},
        {"stereogram word 1", w.StereoWords[0], 60},
        {"stereogram word 2", w.StereoWords[1], 8},
        {"stereogram word 3", w.StereoWords[2], 1},
        {"3-D label word 1", w.Label3DWords[0], 3},
        {"3-D label word 2", w.Label3DWords[1], 1},
        {"level-axis slot", w.LevelAxisSlot, 0},
        {"hide edges", w.HideEdges, 0},
        {"box visible", w.BoxVisible, 0},
        {"cubic", w.Cubic, 0},
        {"critical angle", w.CriticalAngle, 1},
        {"infinite slope", w.InfiniteSlope, 1},
        {"flash", w.Flash, 0},
        {"no derivatives", w.NoDerivatives, 0},
        {"owns inventory", w.OwnsInventory, 1},
        {"window word", w.WindowWord, 0},
        {"region points", w.RegionPointCount, 10000},
        {"trajectory delay", w.TrajectoryDelay, 400},
        {"photo delay", w.PhotoDelay, 150},
        {"slider steps", w.SliderSteps, 100},
        {"slider divisor", w.SliderDivisor, 10},
        {"strips 1", w.SumStrips, 1000},
        {"strips 2", w.LineStrips, 1000},
        {"strips 3", w.FluxTStrips, 100},
        {"strips 4", w.FluxUStrips, 100},
        {"interval 4 to", w.FluxUHigh, 5},
        {"interval 1 from", w.SumLeft, 0},
        {"animation speed", w.AnimationSpeed, 1},
        {"loop tolerance", w.LoopTolerance, 0.7L},
        {"zero-vector tolerance", w.ZeroVectorTolerance, 0.1L},
        {"loop-check distance", w.LoopCheckDistance, 5},
        {"rotation step", w.RotationStep, kPi / 30},
        {"hidden-line step", w.HiddenLineStep, 1.0L / 12},
        {"flatness factor", w.FlatnessFactor, 0.1L},
        {"pixel width", w.PixelWidth, 0.1L},
        {"right-button setting", w.RightButtonSetting, 0.1L},
        {"flash interval", w.FlashInterval, 2 * kPi},
        {"hidden-line tolerance", w.HiddenLineTolerance, 0.1L},
        {"level value", w.LevelValue, 0},
        {"level tolerance", w.LevelTolerance, std::exp(42.0L)},
        {"stereogram ratio", w.StereoRatio, 0.75L},
        {"revolution to", w.RevolutionRange.to, 1},
        {"revolution angle to", w.RevolutionAngles.to, 2 * kPi},
        {"revolution axis b", w.RevolutionAxis.y, 1},
        {"revolution axis c", w.RevolutionAxis.z, 0},
        {"section from", w.SectionRange.from, -5},
        {"section to", w.SectionRange.to, 5},
        {"observer x", w.Observer.x, 60},
        {"observer y", w.Observer.y, 80},
        {"saved observer z", w.SavedObserver.z, 60},
        {"saved box max y", w.SavedBoxMax.y, 2},
        {"saved box min x", w.SavedBoxMin.x, 0},
        {"show inventory", w.ShowInventoryOnOpen, 0},
        {"term slot counter", w.TermSlotCounter, -1},
        {"dialog position 0 x", w.DialogPositions[0].x, -1},
        {"dialog position 69 y", w.DialogPositions[69].y, -1},
        {"used letter A", w.UsedLetters[kVarA], 0},
        // settings of the lower layers
        {"document version", w.Version, 23},
        {"mouse mode", w.MouseMode, 125},
        {"point size", w.PointSize, 2},
        {"scale flags", w.Axes.scaleFlags, 3},
        {"x decimals", w.Axes.decimals.x, 0},
        {"y decimals", w.Axes.decimals.y, 0},
        {"axis names shown", w.Axes.namesShown, 1},
        {"arrows shown", w.Axes.arrowsShown, 1},
        {"picture layer", w.PictureLayer, 1},
        {"solver tolerance", w.SolverTolerance(), 0.01L},
        {"picture export", w.CanExportPicture(), 1},
        {"anchors available", w.AnchorsAvailable, 1},
    };
    for (const Default& d : defaults)
        EXPECT_EQ(d.actual, d.expected) << d.name;

    EXPECT_EQ(w.ColourSlots, (std::array<std::int16_t, kColourSlotCount>{1, 4, 6, 0, 4, 6, 4, 4, 0,
                                                                         0, 21, 4, 0, 0, 0}));
    std::vector<std::string> captions;
    // Slot 0 is skipped, so captions[k] belongs to slot k + 1: "Cursor" is slot 1 and
    // "Koordinaten" slot 14, the readout colour that Create may change.
    for (int slot = 1; slot < kColourSlotCount; ++slot)
        captions.emplace_back(Cp1252ToUtf8(std::string(LoadStringRes(w.CaptionIds[slot]))));
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Cursor", "Box", "Achsen", "x-Gitterlinien", "y-Gitterlinien",
                            "Schattierung 1", "Schattierung 2", "Graphen", "Richtungsfeld",
                            "Gitterlinien", "Pfeil", "für y = x (Netz)", "Farbe", "Koordinaten"}));
    EXPECT_EQ(w.ChangeCodes, (std::array<std::int32_t, kColourSlotCount>{
                                 0, -1, 1, 1, 1, 1, -1, -1, -1, -1, 2, -1, -1, 3, -1}));
    // A fresh record is not blank: its first flag is on, so the first term "0" counts as shown,
    // with three decimals.
    for (const TermRecord& slot : w.TermTable) {
        EXPECT_EQ(slot.strings, (std::array<std::string, 4>{"0", "0", "0", "0"}));
        EXPECT_EQ(slot.flags, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));
        EXPECT_EQ(slot.decimals, (std::array<std::int32_t, 3>{3, 3, 3}));
    }
    for (int i = 0; i < w.Inventory.Capacity(); ++i) {
        EXPECT_TRUE(w.Inventory.Name(i).text.empty());
        EXPECT_EQ(w.Inventory.AuxTree(i), nullptr);
    }
    // The tree reads 0 - abs(...). The abs node has no right child, so code that walks the tree
    // must allow for null there.
    ASSERT_NE(w.PreparedTree, nullptr);
    EXPECT_EQ(w.PreparedTree->code, kSub);
    EXPECT_EQ(w.PreparedTree->left->value.re, 0);
    EXPECT_EQ(w.PreparedTree->right->code, kAbs);
    EXPECT_EQ(w.PreparedTree->right->right, nullptr);
}

TEST_F(PlotWinTest, EveryHelpNameFindsItsText) {
    for (std::int16_t dimension : {kDimension2D, kDimension3D}) {
        SCOPED_TRACE(dimension);
        TTestPlotWin w(dimension);
        ASSERT_TRUE(w.Create());
        EXPECT_EQ(MissingHelp(w), std::vector<std::string>{});
    }
}

TEST_F(PlotWinTest, SetUpByDimension) {
    struct Case {
        std::int16_t dimension;
        // A readout in the background's colour could not be seen, so Create replaces it: 0 on 0
        // becomes 1, and 5 on 5 becomes 0. Different colours, such as 0 on 1, stay.
        std::int16_t background, readout, readoutAfter;
        const char* firstHelp;
        const char* polynomialHelp;
    };
    for (const Case& c : {Case{kDimension2D, 1, 0, 0, "QV2FILEH", "QV2LAGH"},
                          Case{kDimension3D, 0, 0, 1, "QV3FILEH", ""},
                          Case{kDimension3D, 5, 5, 0, "QV3FILEH", ""}}) {
        SCOPED_TRACE(c.dimension);
        TTestPlotWin w(c.dimension);
        w.ColourSlots[0] = c.background;
        w.ColourSlots[14] = c.readout;
        ASSERT_TRUE(w.Create());
        EXPECT_EQ(w.MenuHelpNames[0], c.firstHelp);
        // The first three characters carry the dimension, so "QV2FILEH" leads to "QV2MISCH" and
        // "QV3FILEH" to "QV3MISCH".
        EXPECT_EQ(w.MenuHelpNames[7], std::string(c.firstHelp).substr(0, 3) + "MISCH");
        EXPECT_EQ(w.MenuHelpNames[8], c.polynomialHelp);
        EXPECT_EQ(w.GeneralHelpName, "PROGHELP");
        EXPECT_EQ(w.ColourSlots[14], c.readoutAfter);
        EXPECT_EQ(w.GetVarComplex(0).im, 0.01L); // the step of "@"
        EXPECT_GT(w.LabelLineHeight, 1);
        ASSERT_NE(w.ListFont(), nullptr);
        EXPECT_EQ(std::string(w.ListFont()->GetObject().lfFaceName),
                  std::string(w.Fonts.fonts[7].lfFaceName));
    }
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    std::vector<std::string> titles;
    for (int slot : {1, 2, 4, 5, 6, 7, 8})
        titles.emplace_back(LoadStringRes(static_cast<int>(w.Fonts.titles[slot])));
    EXPECT_EQ(titles, (std::vector<std::string>{"Achsenskala", "Gleichungen", "Textfenster",
                                                "Achsenbeschriftung", "Tabelle", "Inventar",
                                                "Koordinaten"}));
}

TEST_F(PlotWinTest, FontChangesRedrawWhatUsesTheFont) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    struct Case {
        int slot;
        bool backgroundValid, graphsValid;
    };
    // By the slot titles tested above, axis scale and axis labels (1, 5) invalidate layer 1 alone,
    // equations and coordinates (2, 8) both layers, and the text window and inventory (4, 7)
    // neither.
    for (const Case& c : {Case{1, true, false}, Case{5, true, false}, Case{2, false, false},
                          Case{8, false, false}, Case{4, true, true}, Case{7, true, true}}) {
        // FontChanged only has to invalidate, so each case starts with all layers valid; otherwise
        // it would inherit the result of the case before.
        w.LayerIsValid.fill(true);
        w.FontChanged(c.slot);
        EXPECT_EQ(w.LayerValid(0), c.backgroundValid) << c.slot;
        EXPECT_EQ(w.LayerValid(1), c.graphsValid) << c.slot;
    }
    // A larger label font makes taller label lines.
    const std::int16_t height = w.LabelLineHeight;
    // Multiplying keeps the sign: Windows takes a negative lfHeight as character height and a
    // positive one as cell height, and both grow in size. FontChanged then has to bring the line
    // height up to date.
    w.Fonts.fonts[2].lfHeight *= 3;
    w.FontChanged(2);
    EXPECT_GT(w.LabelLineHeight, height);
}

TEST_F(PlotWinTest, ClosingTheWindowClosesItsFunctionDialog) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    // The window owns the dialog, which was built on a reference to that window. Destroy has to
    // delete it and clear the pointer, though the window object itself lives on until the test
    // ends.
    w.FuncDialog = std::make_unique<TFuncDlg>(w, w.Engine());
    ASSERT_TRUE(w.FuncDialog->Create());
    w.Destroy();
    EXPECT_EQ(w.FuncDialog, nullptr);
    EXPECT_EQ(w.ListFont(), nullptr);
    EXPECT_EQ(w.GetHandle(), nullptr);
}

// Fills entries 0..last with curves named after their index.
void FillInventory(TPlotWin& w, int last) {
    // Entries are written before LastIndex takes them into use, so last must be below the
    // capacity. A second call with a smaller last does not clear the higher entries; it only puts
    // them out of use.
    for (int i = 0; i <= last; ++i) {
        w.Inventory[i].Init(201, 6, 80);
        w.Inventory[i].SetText(0, "x^" + std::to_string(i));
        w.Inventory.Name(i).Set("f" + std::to_string(i));
    }
    w.Inventory.LastIndex = static_cast<std::int16_t>(last);
}

TEST_F(PlotWinTest, RoomForEntriesAndTheMessageOnlyWhenAsked) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    // With capacity 36, entries 0 to 34 leave slot 35 free; filling up to 35 takes the last one.
    FillInventory(w, 34);
    EXPECT_TRUE(w.HasRoom(true));
    FillInventory(w, 35);
    // The silent call comes first: once the asking one has run, the message list could no longer
    // prove it silent.
    EXPECT_FALSE(w.HasRoom(false));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(w.HasRoom(true));
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Platz mehr"});
}

TEST_F(PlotWinTest, ResizingKeepsOrDropsTheEntries) {
    struct Case {
        int highest;
        bool keep;
        bool ok;
        int capacity, lastIndex;
    };
    // The argument is an index, so 45 gives capacity 46. Keeping needs room for the entries in
    // use: 35 just holds them, 34 fails and changes nothing. Without keeping, 9 is accepted and
    // leaves the inventory empty. A negative index or one above kMaxInventoryIndex is refused.
    for (const Case& c :
         {Case{45, true, true, 46, 35}, Case{35, true, true, 36, 35}, Case{34, true, false, 36, 35},
          Case{9, false, true, 10, -1}, Case{-1, false, false, 36, 35},
          Case{kMaxInventoryIndex + 1, true, false, 36, 35},
          Case{kMaxInventoryIndex, true, true, kMaxInventoryIndex + 1, 35}}) {
        SCOPED_TRACE(c.highest);
        TTestPlotWin w;
        FillInventory(w, 35);
        w.Inventory.AuxTree(3).reset(NewConstantNode(7));
        EXPECT_EQ(w.ResizeInventory(c.highest, c.keep), c.ok);
        EXPECT_EQ(w.Inventory.Capacity(), c.capacity);
        EXPECT_EQ(w.Inventory.HighestIndex(), c.capacity - 1);
        EXPECT_EQ(w.Inventory.LastIndex, c.lastIndex);
        if (c.lastIndex < 0)
            continue;
        EXPECT_EQ(w.Inventory[35].texts[0], "x^35");
        EXPECT_EQ(w.Inventory.Name(35).text, "f35");
        ASSERT_NE(w.Inventory.AuxTree(3), nullptr);
        EXPECT_EQ(w.Inventory.AuxTree(3)->value.re, 7);
        EXPECT_EQ(w.HasRoom(false), c.capacity > 36);
    }
}

TEST_F(PlotWinTest, AWindowCanShowItsOwnersInventory) {
    TTestPlotWin owner;
    FillInventory(owner, 2);
    {
        // The pointer makes the new window work on the owner's inventory rather than on one of its
        // own. The owner must outlive it; the inner scope ends the second window first and so
        // tests that its destructor leaves the entries alone.
        TPlotWin shower(nullptr, "Zeit", &owner.Inventory);
        EXPECT_EQ(shower.OwnsInventory, 0);
        EXPECT_EQ(shower.Inventory.Name(2).text, "f2");
        ASSERT_TRUE(owner.ResizeInventory(49, true));
        EXPECT_EQ(shower.Inventory.Capacity(), 50); // it follows a new capacity
    }
    EXPECT_EQ(owner.OwnsInventory, 1);
    EXPECT_EQ(owner.Inventory.LastIndex, 2); // the entries stay with their owner
    EXPECT_EQ(owner.Inventory[2].texts[0], "x^2");
}

TEST_F(PlotWinTest, PolynomialTemplateAndDialogSlots) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    FillInventory(w, 1);
    w.Inventory[1].polynomial = 1;
    EXPECT_FALSE(w.IsLagrange(0));
    EXPECT_TRUE(w.IsLagrange(1));
    EXPECT_FALSE(w.IsLagrange(2)); // not in use

    w.BuildPolyTemplate(1);
    for (int k = 0; k < 9; ++k)
        w.SetVar(1 + k, k + 1); // A = 1 ... I = 9
    Real value = 0;
    ASSERT_TRUE(w.EvaluateAt(w.Inventory[1].trees[1].get(), VarTable::kX, 2, value));
    Real expected = 0;
    for (int k = 9; k >= 1; --k)
        expected = expected * 2 + k;
    EXPECT_EQ(value, expected);

    // Each hundred from 200 on takes 25 places: 317 gives 25 + 17 = 42 and 419 gives 50 + 19 = 69.
    // 420 and the codes below 200 give -1, so callers must check before they use the result as an
    // index.
    for (const auto& [code, index] : std::vector<std::pair<int, int>>{{201, 1},
                                                                      {209, 9},
                                                                      {301, 26},
                                                                      {317, 42},
                                                                      {401, 51},
                                                                      {418, 68},
                                                                      {419, 69},
                                                                      {420, -1},
                                                                      {199, -1},
                                                                      {100, -1}})
        EXPECT_EQ(TPlotWin::KindIndex(code), index) << code;
    EXPECT_EQ(ParamValueCaption('B'), "aktueller B-Wert");
}

// A term record with the three terms and the name.
TermRecord Terms(std::array<std::string, 4> strings, std::array<std::uint8_t, 5> flags,
                 std::int32_t hyphen = 0) {
    TermRecord r;
    r.Init();
    r.strings = std::move(strings);
    // Flags 0 to 2 choose the terms to show, flag 3 the name and flag 4 the formulas.
    r.flags = flags;
    r.decimals = {2, 1, 0};
    r.hyphenCode = hyphen;
    return r;
}

TEST_F(PlotWinTest, TermTextsShowNamesFormulasAndValues) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    w.SetVar(1, 1.5L); // A
    w.SetVar(2, -2);   // B
    struct Case {
        TermRecord record;
        const char* text;
    };
    // With A = 1.5 and B = -2, a*2 is 3.00 and b is -2.0. Between tildes a name holds a formula,
    // so "P~b~" reads "P-2". Code 150 is the Cp1252 dash 0x96: it replaces the hyphen in the
    // formula a-b but not the minus sign in the name's value. A shown term that can't be evaluated
    // or parsed reads "?"; terms with flag 0 are left out, and without terms just the name
    // remains.
    const std::vector<Case> cases{
        {Terms({"a*2", "b", "", "Wert"}, {1, 0, 0, 0, 0}), "3.00"},
        {Terms({"a*2", "b", "", "Wert"}, {1, 1, 0, 1, 1}), "Wert (a*2,b) = (3.00,-2.0)"},
        {Terms({"a-b", "b", "", "P~b~"}, {1, 0, 0, 1, 1}, 150), "P-2 a\x96"
                                                                "b = 3.50"},
        {Terms({"a", "1/0", "x+", "n"}, {0, 1, 1, 0, 0}), "(?,?)"},
        {Terms({"a", "b", "", "Nur ~b~ cm"}, {0, 0, 0, 1, 0}), "Nur -2 cm "},
    };
    for (Case c : cases) {
        std::int16_t kind = -1;
        // Kind -1 asks for a new slot; StoreTerms writes the slot's kind back, and that number
        // leads TermText and GetTerms to the record.
        ASSERT_EQ(w.StoreTerms(c.record, kind, false), 0);
        EXPECT_EQ(w.TermText(kind), c.text) << c.text;
        TermRecord back;
        ASSERT_TRUE(w.GetTerms(back, kind));
        EXPECT_EQ(back.strings, c.record.strings);
        EXPECT_EQ(back.shownCount, c.record.CountShown());
    }
    EXPECT_TRUE(w.UsedLetters[kVarA]);
    EXPECT_TRUE(w.UsedLetters[kVarB]);
    // The "c" in " cm" stands outside the tildes and is plain text, so it marks no letter as used.
    EXPECT_FALSE(w.UsedLetters[kVarC]);
    TermRecord none;
    EXPECT_FALSE(w.GetTerms(none, 999));
    EXPECT_FALSE(w.GetTerms(none, kTermKindBase + kTermSlotCount));
}

TEST_F(PlotWinTest, TermSlotsRunOutAndChecksReportFormulaErrors) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    TermRecord record = Terms({"a", "", "", ""}, {1, 0, 0, 0, 0});
    for (int n = 0; n < kTermSlotCount; ++n) {
        std::int16_t kind = -1;
        ASSERT_EQ(w.StoreTerms(record, kind, false), 0);
        EXPECT_EQ(kind, kTermKindBase + n);
    }
    // A failed request must leave kind alone, or the caller would keep a number that belongs to no
    // slot.
    std::int16_t kind = -1;
    EXPECT_EQ(w.StoreTerms(record, kind, false), kErrNoMoreRoom); // the 52nd
    EXPECT_EQ(kind, -1);
    // A given kind just past the table is an error, not a request for a new slot.
    kind = kTermKindBase + kTermSlotCount;
    EXPECT_EQ(w.StoreTerms(record, kind, false), kErrOutOfRange);
    w.FreeTexts();
    // FreeTexts starts the slots again, so the next one is the first. The assignment in the
    // argument yields kind itself, so the same variable passes -1 in and takes the result.
    EXPECT_EQ(w.StoreTerms(record, kind = -1, false), 0);
    EXPECT_EQ(kind, kTermKindBase);

    struct Check {
        TermRecord record;
        std::int16_t code;
    };
    // With true the terms are only checked, so kind 5 comes back unchanged. A faulty formula
    // counts only if its term is shown: "x+" passes with flag 0 and fails with flag 1. The
    // expected code is taken from the parser itself, so no error number is fixed here.
    for (Check c : {Check{Terms({"a", "", "", ""}, {1, 0, 0, 0, 0}), 0},
                    Check{Terms({"", "b", "", ""}, {0, 1, 0, 0, 0}), kTermTextEmpty},
                    Check{Terms({"", "", "", ""}, {1, 0, 0, 0, 0}), 0},
                    Check{Terms({"a", "x+", "", ""}, {1, 0, 0, 0, 0}), 0},
                    Check{Terms({"a", "x+", "", ""}, {1, 1, 0, 0, 0}),
                          static_cast<std::int16_t>(w.Parse("x+").code)}}) {
        kind = 5;
        EXPECT_EQ(w.StoreTerms(c.record, kind, true), c.code) << c.record.strings[1];
        EXPECT_EQ(kind, 5);
    }
}

// The lines of the dialog's list box.
std::vector<std::string> Lines(TDialog& d, int id) {
    // A missing control or one of another class gives null, and so an empty result instead of a
    // crash.
    auto* list = dynamic_cast<TListBox*>(d.GetDlgItem(id));
    std::vector<std::string> lines;
    for (int i = 0; list && i < list->GetCount(); ++i)
        lines.push_back(list->GetString(i));
    return lines;
}

TEST_F(PlotWinTest, TheTextDialogOffersPointEntriesAndWritesTermTexts) {
    TTestPlotWin w;
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    FillInventory(w, 3);
    // Entries 1 and 3 become point entries; the curves 0 and 2 must not be offered as anchors.
    for (int i : {1, 3}) {
        w.Inventory[i].Init(i == 1 ? 209 : 309, 6, 1);
        w.Inventory[i].SetText(kDisplayText, "P" + std::to_string(i));
    }
    w.SetVar(1, 1.5L);

    auto rightClick = [&w](std::uint16_t mode, testseam::DialogScript script) {
        w.MouseMode = mode;
        // The script must be waiting before the click is posted, since the dialog runs inside the
        // click's handling. Pumping goes on until the script is taken; a second pump lets the
        // remaining messages through.
        testseam::ScriptNextDialog(std::move(script));
        testseam::PostMouse(w, WM_RBUTTONDOWN, {50, 50}, MK_RBUTTON);
        PumpUntil([] { return testseam::PendingScripts() == 0; });
        PumpWaitingMessages();
    };
    std::vector<std::string> anchors;
    rightClick(kCmMouseText, [&anchors](TDialog& d) {
        anchors = Lines(d, kIdlAnchors);
        testseam::TypeText(d, kIde1, "Q");
        testseam::Click(d, kIdr3);
        testseam::Select(d, kIdlAnchors, 1);
        testseam::Click(d, IDOK);
    });
    EXPECT_EQ(anchors, (std::vector<std::string>{"P1", "P3"}));
    ASSERT_EQ(w.Texts.size(), 1u);
    // List position 1 is inventory entry 3: the text keeps the entry's index, not its place in the
    // list.
    EXPECT_EQ(w.Texts[0].anchor, 3);

    rightClick(kCmMouseTerms, [](TDialog& d) {
        testseam::TypeText(d, kIde1, "a*2");
        testseam::TypeText(d, kIdeTermName, "Wert");
        testseam::Click(d, kIdx6); // show the name
        testseam::Click(d, IDOK);
    });
    ASSERT_EQ(w.TermTexts.size(), 1u);
    EXPECT_EQ(w.TermTexts[0].kind, kTermKindBase);
    std::string shown;
    w.TextOf(w.TermTexts[0], shown);
    // A is 1.5, so a*2 is 3, shown with the default three decimals. Without the formula no equals
    // sign follows the name.
    EXPECT_EQ(shown, "Wert 3.000");
    w.TextOf(w.Texts[0], shown);
    EXPECT_EQ(shown, "Q");

    EXPECT_TRUE(w.HasTexts());
    // Both kinds of text go, and the slot counter returns to -1, so the next term text gets
    // kTermKindBase again.
    w.FreeTexts();
    EXPECT_FALSE(w.HasTexts());
    EXPECT_EQ(w.TermSlotCounter, -1);
}

} // namespace
