// Deleting and swapping entries with everything that refers to them, also through saving and
// reopening the document, the entries built from others (vector field, segment end points),
// and point entries made in bulk.
#include <string>
#include <vector>

#include "graphcore/EntryTypeCodes.h"
#include "platform/Clipboard.h"
#include "platform/MetaFile.h"
#include "tests/graphcore/AddEditWindow.h"
#include "tests/graphcore/DocumentWindow.h"
#include "tests/graphcore/DrawingWindow.h"

namespace {

using type_code::kExplicit;
constexpr std::uint16_t kPoint = 209;
constexpr std::uint16_t kSegment = 205;

// The test using this passes either the index of an entry or a special value such as
// kAnchorDrawing as the anchor, and DeleteGraphs has to treat the two differently.
TextRecord AnchoredText(const char* text, std::int16_t anchor, Real x, Real y) {
    TextRecord r;
    r.text = text;
    r.anchor = anchor;
    r.x = x;
    r.y = y;
    return r;
}

// Nothing is drawn between opening the metafile and closing it, so the recording is empty. The
// deletion test looks only at the anchor of such a picture, and real drawings come from RedPicture
// in the document test.
PictureRecord AnchoredPicture(std::int32_t anchor) {
    TScreenDC screen;
    TMetaFileDC dc(screen, TRect(0, 0, 100, 100), "");
    PictureRecord picture(dc.Close());
    picture.anchor = anchor;
    picture.bounds = {1, 2, 3, 4};
    return picture;
}

class InventoryChanges : public AddEditTest {
protected:
    // Collects the anchors in the order of the texts, so that one comparison with a list also
    // shows that no text was dropped, added or moved.
    std::vector<std::int16_t> Anchors() {
        std::vector<std::int16_t> anchors;
        for (const TextRecord& t : w_.Texts)
            anchors.push_back(t.anchor);
        return anchors;
    }
    // The item is not part of the inventory. PastePoints and AddPointSeries receive it as the
    // pattern for the entries they make, which is why the tests can still expect an empty
    // inventory after building one.
    PlotItem PointTemplate() {
        PlotItem p(kPoint, 2, 50);
        return p;
    }
};

// Deleting f (0) also removes d1 (2), which is made from it, and d2 (3), which is made from d1.
// The point p is only a source of d2 and stays. The survivors 1, 4 and 5 move up to 0, 1 and 2,
// and every reference to them has to be renumbered in the same way.
TEST_F(InventoryChanges, DeletingASourceTakesItsWholeChainAndEverythingReferringToIt) {
    const int f = Add(kExplicit, 1, "x^2");    // 0
    const int p = Add(kPoint, 0, "1");         // 1
    const int d1 = AddDerived(f);              // 2: from f
    const int d2 = AddDerived(d1, 5, p);       // 3: from d1 and p
    const int g = Add(kExplicit, 1, "sin(x)"); // 4
    const int d3 = AddDerived(g, 7);           // 5: from g
    w_.Inventory.Name(g).Set("Sinus");
    // A shading goes when either of its ends goes: the first names f, the second ends at d2. The
    // other two keep their order and are renumbered, {4, kShadeBelow} to {1, kShadeBelow} and {5,
    // 4} to {2, 1}.
    w_.Shadings = {{static_cast<std::int16_t>(f), kShadeAbove},
                   {static_cast<std::int16_t>(g), static_cast<std::int16_t>(d2)},
                   {static_cast<std::int16_t>(g), kShadeBelow},
                   {static_cast<std::int16_t>(d3), static_cast<std::int16_t>(g)}};
    // Texts outlive the entry they are anchored to. The one at d2 falls back to kAnchorView, the
    // one at d3 follows it from 5 to 2, and the one at kAnchorDrawing is left as it is.
    w_.Texts = {AnchoredText("an d2", static_cast<std::int16_t>(d2), 1, 2),
                AnchoredText("an d3", static_cast<std::int16_t>(d3), 0, 0),
                AnchoredText("frei", kAnchorDrawing, 0, 0)};
    // Pictures also stay when their entry goes, but the lost anchor becomes kNoAnchor here and not
    // kAnchorView as with texts.
    w_.Pictures.push_back(AnchoredPicture(d2));
    w_.Pictures.push_back(AnchoredPicture(d3));
    w_.ActiveMapEntry = static_cast<std::int16_t>(d3);
    MakeLayers();

    const int list[] = {f};
    w_.DeleteGraphs(list);

    // p, g and d3 remain, in order, with their names, labels and references.
    ASSERT_EQ(w_.Inventory.LastIndex, 2);
    EXPECT_EQ(w_.Inventory[0].type, kPoint);
    EXPECT_EQ(w_.Inventory[1].texts[1], "sin(x)");
    EXPECT_EQ(w_.Inventory.Name(1).text, "Sinus");
    EXPECT_TRUE(w_.Inventory.Name(2).text.empty());
    EXPECT_EQ(w_.Inventory[2].firstSource, 1);
    EXPECT_EQ(LabelNumbers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LabelTexts(), DisplayTexts());
    ASSERT_EQ(w_.Shadings.size(), 2u);
    EXPECT_EQ(w_.Shadings[0], (ShadeRecord{1, kShadeBelow}));
    EXPECT_EQ(w_.Shadings[1], (ShadeRecord{2, 1}));
    EXPECT_EQ(Anchors(), (std::vector<std::int16_t>{kAnchorView, 2, kAnchorDrawing}));
    ASSERT_EQ(w_.Pictures.size(), 2u);
    EXPECT_EQ(w_.Pictures[0].anchor, kNoAnchor);
    EXPECT_EQ(w_.Pictures[1].anchor, 2);
    EXPECT_EQ(w_.ActiveMapEntry, 2);
    // The map entry was only renumbered from 5 to 2 and is still the same graph, so no change is
    // reported. The deletion at the end of this test, which does remove it, reports -1.
    EXPECT_TRUE(w_.graphsChanged.empty());

    // The refreshed picture draws exactly the entries that remain, with their labels.
    for (TextRecord& label : w_.EquationLabels)
        label.shown = 1;
    w_.EntriesChanged();
    EXPECT_EQ(w_.drawn, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(LayerPixel(1, TAddEditWin::SquareOf(i)), EntryColour(i)) << i;
    EXPECT_TRUE(w_.Modified);

    // Deleting the map entry clears it.
    const int last[] = {2};
    w_.DeleteGraphs(last);
    EXPECT_EQ(w_.ActiveMapEntry, -1);
    EXPECT_EQ(w_.graphsChanged, std::vector<int>{-1});
}

class DeletedChainDocument : public DocumentWindowTest {
protected:
    // Every reference of the window names an entry it has, and one entry per label.
    static void ExpectReferencesInRange(TDocPlotWin& w) {
        const int last = w.Inventory.LastIndex;
        const auto inRange = [last](int i) { return i <= last; };
        for (int i = 0; i <= last; ++i) {
            const PlotItem& e = w.Inventory[i];
            if (e.derivedKind < 1)
                continue;
            EXPECT_TRUE(e.firstSource >= 0 && e.firstSource < i) << i;
            EXPECT_TRUE(e.secondSource < i) << i;
        }
        for (const ShadeRecord& shade : w.Shadings) {
            EXPECT_TRUE(shade.firstGraph >= 0 && inRange(shade.firstGraph));
            EXPECT_TRUE(inRange(shade.second));
        }
        for (const TextRecord& text : w.Texts)
            EXPECT_TRUE(inRange(text.anchor)) << text.text;
        for (const PictureRecord& picture : w.Pictures)
            EXPECT_TRUE(inRange(picture.anchor));
        // The loop below indexes the labels up to last, so a wrong count has to stop here. The
        // assertion leaves only this helper, and the calling test goes on.
        ASSERT_EQ(static_cast<int>(w.EquationLabels.size()), last + 1);
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(w.EquationLabels[static_cast<std::size_t>(i)].number, i);
        EXPECT_TRUE(inRange(w.ActiveMapEntry));
    }
};

// Entry 0 takes the points (2) and the entry chained to them (3) with it. The point, the circle
// and the entry made from the circle move from 1, 4 and 5 to 0, 1 and 2. The same references are
// then checked in the window and once more after a round trip through a saved document.
TEST_F(DeletedChainDocument, SavedAndReopenedItNamesOnlyTheEntriesThatRemain) {
    auto w = NewWindow();
    Add(*w, 201, "").SetText(1, "x^2");  // 0 the source
    Add(*w, 209, "1").SetText(1, "2");   // 1 a point
    PlotItem& points = Add(*w, 215, ""); // 2 points on 0
    points.SetText(3, "-1; 0.5");
    points.derivedKind = 99;
    points.firstSource = 0;
    PlotItem& chained = Add(*w, 201); // 3 from 2 and 1
    chained.derivedKind = 82;
    chained.firstSource = 2;
    chained.secondSource = 1;
    // The reference is read again after a further Add, so entries must keep their address while
    // the inventory grows.
    PlotItem& circle = Add(*w, 204, "");    // 4 traced
    circle.SetText(2, "(x+3)^2+(y-3)^2-1"); // within the canvas's corner of the picture
    // The value 1 makes the next TraceImplicit search for the curve. That call resets it to 0 and
    // keeps the start values in attached, from which later calls draw.
    circle.paramOption = 1;
    circle.arrowOption = 1;         // as reading it leaves it
    PlotItem& other = Add(*w, 201); // 5 from 4 and 1
    other.derivedKind = 5;
    other.firstSource = 4;
    other.secondSource = 1;
    w->Inventory.Name(4).Set("Kreis");
    // Entries 0, 2 and 3 will go, so the first, second and last shading each lose an end. What can
    // remain is {4, kShadeBelow} as {1, kShadeBelow} and {5, 4} as {2, 1}.
    w->Shadings = {{0, kShadeAbove}, {4, 3}, {4, kShadeBelow}, {5, 4}, {1, 2}};
    const std::int16_t anchors[] = {2, 3, 4, kAnchorDrawing};
    for (const std::int16_t anchor : anchors) {
        TextRecord& text = w->Texts.emplace_back();
        text.text = "an " + std::to_string(anchor);
        text.anchor = anchor;
    }
    w->Pictures.emplace_back(RedPicture(20, 10)).anchor = 3;
    w->Pictures.emplace_back(RedPicture(20, 10)).anchor = 1;
    w->ActiveMapEntry = 3;
    w->SetupView();
    CompileAll(*w);
    w->RebuildPointSequence(2);
    {
        PlotCanvas c;
        // Tracing before the deletion fills the circle's attached pieces, so the deletion has
        // something to carry along to the new index.
        w->TraceImplicit(c.dc, 4);
        w->DrawEntryByIndex(c.dc, 2);
    }
    // Without any piece, the later comparison of the counts would hold as 0 == 0 and prove
    // nothing.
    ASSERT_FALSE(circle.attached.empty());
    // The count is copied now because the circle moves to index 1 in the deletion, after which the
    // reference above must not be relied on.
    const std::size_t traced = circle.attached.size();

    const int deleted[] = {0};
    w->DeleteGraphs(deleted);

    // The point, the circle and the entry from it remain; the circle draws its kept pieces.
    ASSERT_EQ(w->Inventory.LastIndex, 2);
    EXPECT_EQ(w->Inventory[1].type, 204);
    EXPECT_EQ(w->Inventory.Name(1).text, "Kreis");
    EXPECT_EQ(w->Inventory[2].firstSource, 1);
    EXPECT_EQ(w->Inventory[2].secondSource, 0);
    EXPECT_EQ(w->Inventory[1].attached.size(), traced);
    ExpectReferencesInRange(*w);
    {
        PlotCanvas c;
        EXPECT_EQ(w->TraceImplicit(c.dc, 1), 0);
        EXPECT_EQ(w->DrawEntryByIndex(c.dc, 0), 0);
        TClientDC window(*w);
        w->DrawPicture(window);
    }
    const std::string saved = Save(*w, "geloescht.qv2");

    auto reopened = NewWindow();
    // Everything below compares the two windows, so a failed read ends the test here.
    ASSERT_EQ(Read(*reopened, saved), kErrNone);
    ExpectSameEntries(*w, *reopened);
    ExpectReferencesInRange(*reopened);
    EXPECT_EQ(reopened->Shadings, w->Shadings);
    ASSERT_EQ(reopened->Texts.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(reopened->Texts[k].text, w->Texts[k].text);
        EXPECT_EQ(reopened->Texts[k].anchor, w->Texts[k].anchor);
    }
    EXPECT_EQ(reopened->Texts[2].anchor, 1); // the circle's
    ASSERT_EQ(reopened->Pictures.size(), 2u);
    EXPECT_EQ(reopened->Pictures[1].anchor, 0); // the point's
    {
        PlotCanvas c;
        EXPECT_EQ(reopened->TraceImplicit(c.dc, 1), 0);
        EXPECT_GT(c.PaintedCount(), 0);
        TClientDC window(*reopened);
        reopened->DrawPicture(window);
    }
}

// An end point's firstSource is the index of its segment, but its secondSource is the number of
// the text where its coordinates begin. Texts 0 and 1 give the first point, texts 2 and 3 the
// second. Only the first of the two fields may be renumbered when entries are deleted.
TEST_F(InventoryChanges, ASegmentsEndPointsNameItsTextsNotOtherEntries) {
    Add(kExplicit);                      // 0
    Add(kExplicit);                      // 1
    Add(kExplicit);                      // 2
    const int s = Add(kSegment, 0, "1"); // 3
    PlotItem& seg = w_.Inventory[s];
    for (int k = 0; k < 4; ++k)
        seg.SetText(k, std::to_string(k + 1));
    seg.polynomial = 1; // "Endpunkte"
    w_.AddSegmentEndPoints(s);
    ASSERT_EQ(w_.Inventory.LastIndex, 5);
    EXPECT_EQ(w_.Inventory[s].polynomial, 0);
    Point3 a, b;
    ASSERT_TRUE(w_.EntryPoint(4, a));
    ASSERT_TRUE(w_.EntryPoint(5, b));
    EXPECT_EQ(a, (Point3{1, 2, 0}));
    EXPECT_EQ(b, (Point3{3, 4, 0}));

    // Deleting entries 0 and 2 keeps the end points; they follow the segment's new texts.
    const int list[] = {0, 2};
    w_.DeleteGraphs(list);
    ASSERT_EQ(w_.Inventory.LastIndex, 3);
    EXPECT_EQ(w_.Inventory[2].firstSource, 1);
    EXPECT_EQ(w_.Inventory[3].secondSource, 2);
    // Text 2 is the x of the second end point. Once rebuilt, the point reads (7, 4), with the y
    // still coming from text 3.
    w_.Inventory[1].SetText(2, "7");
    ASSERT_TRUE(w_.RebuildLinkedPoint(3));
    ASSERT_TRUE(w_.EntryPoint(3, b));
    EXPECT_EQ(b, (Point3{7, 4, 0}));

    // A text that is no formula leaves the end point without trees.
    w_.Inventory[1].SetText(3, "4*(");
    EXPECT_FALSE(w_.RebuildLinkedPoint(3));
    EXPECT_FALSE(w_.EntryPoint(3, b));

    // Deleting the segment takes its end points.
    const int seg1[] = {1};
    w_.DeleteGraphs(seg1);
    EXPECT_EQ(w_.Inventory.LastIndex, 0);
}

TEST_F(InventoryChanges, ASwapNeverPutsAnEntryBeforeItsSource) {
    struct Case {
        const char* name;
        int a;
        int b;
    };
    // 0 f, 1 g, 2 from f, 3 h, 4 from g.
    const std::vector<Case> refused{
        {"a derived entry in front of its source", 2, 0},
        {"a source behind an entry between them derived from it", 0, 3},
        {"a source behind its derived entry", 1, 4},
    };
    const int f = Add(kExplicit, 1, "x");
    const int g = Add(kExplicit, 1, "2x");
    AddDerived(f);
    Add(kExplicit, 1, "3x");
    AddDerived(g);
    // A refused swap must leave the inventory as it was. The cases also depend on this, since they
    // share one inventory and their indices assume the original order.
    const std::vector<std::string> before = DisplayTexts();
    for (const Case& c : refused) {
        // Clears the messages of the case before, so that the comparison below sees exactly one,
        // from this swap.
        testseam::ClearMessageBoxes();
        EXPECT_FALSE(w_.SwapGraphs(c.a, c.b)) << c.name;
        EXPECT_EQ(Messages(), std::vector<std::string>{"cannot swap these"}) << c.name;
        EXPECT_EQ(DisplayTexts(), before) << c.name;
    }
}

// Entries 0 and 2 may change places although 3 is made from both, because both still stand before
// it. References follow the graphs and not the positions: the sources of 3 turn from 0 and 2 into
// 2 and 0, and the shading {0, 2} becomes {2, 0}. The text at g keeps its anchor 1.
TEST_F(InventoryChanges, ASwapExchangesEverythingThatBelongsToTheTwoEntries) {
    const int f = Add(kExplicit, 1, "x");           // 0
    const int g = Add(kExplicit, 1, "2x");          // 1
    const int h = Add(kExplicit, 1, "3x");          // 2
    AddDerived(f, 5, static_cast<std::int16_t>(h)); // 3: from f and h
    w_.Inventory.Name(f).Set("eff");
    w_.Shadings = {{static_cast<std::int16_t>(f), static_cast<std::int16_t>(h)}};
    w_.Texts = {AnchoredText("an f", static_cast<std::int16_t>(f), 0, 0),
                AnchoredText("an g", static_cast<std::int16_t>(g), 0, 0)};
    // Copied before the swap, because afterwards position 0 holds the label of the other entry.
    // The label text moves with its graph while the numbers stay 0 to 3 by position.
    const std::string fLabel = w_.EquationLabels[f].text;

    ASSERT_TRUE(w_.SwapGraphs(f, h));
    EXPECT_EQ(w_.Inventory[0].texts[1], "3x");
    EXPECT_EQ(w_.Inventory[2].texts[1], "x");
    EXPECT_EQ(w_.Inventory.Name(2).text, "eff");
    EXPECT_EQ(w_.EquationLabels[2].text, fLabel);
    EXPECT_EQ(LabelNumbers(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(w_.Inventory[3].firstSource, 2);
    EXPECT_EQ(w_.Inventory[3].secondSource, 0);
    EXPECT_EQ(w_.Shadings[0], (ShadeRecord{2, 0}));
    EXPECT_EQ(Anchors(), (std::vector<std::int16_t>{2, 1}));
    EXPECT_TRUE(w_.Modified);
}

TEST_F(InventoryChanges, TheVectorFieldOfAnEntryTakesItsDerivatives) {
    const int f = Add(204, 2, "x^2+y^2-1");
    ASSERT_NE(w_.Inventory[f].trees[4], nullptr) << "the implicit curve has a gradient";
    w_.AddDerivedGraph(f);
    ASSERT_EQ(w_.Inventory.LastIndex, f + 1);
    const PlotItem& field = w_.Inventory[f + 1];
    EXPECT_EQ(field.type, kTypeSystem2);
    EXPECT_EQ(field.derivedKind, kDerivedVectorField);
    EXPECT_EQ(field.pen.colourIndex, w_.Inventory[f].pen.colourIndex);
    // Variables 24 and 25 are the x and y of the formula. The gradient of x^2+y^2-1 is (2x, 2y),
    // so at x = 3, y = 2 the field must give 6 and 4, with 0 as its third component.
    w_.SetVar(24, 3);
    w_.SetVar(25, 2);
    Real v[3];
    for (int k = 0; k < 3; ++k) {
        // The value is read through the tree right after this, so a tree that cannot be evaluated
        // ends the test first.
        ASSERT_TRUE(w_.Evaluate(field.trees[k].get())) << k;
        v[k] = field.trees[k]->value.re;
    }
    EXPECT_EQ(v[0], 6);
    EXPECT_EQ(v[1], 4);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(w_.EquationLabels.size(), 2u);

    // A full inventory adds nothing and says so.
    while (w_.Inventory.HasRoom())
        Add(kExplicit);
    const int count = w_.Inventory.Count();
    w_.AddDerivedGraph(f);
    EXPECT_EQ(w_.Inventory.Count(), count);
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Platz mehr"});
}

TEST_F(InventoryChanges, PastedTextGivesPointsOfItsNumbers) {
    struct Case {
        const char* text;
        std::vector<std::string> numbers;
    };
    // A letter ends a number, so 1e5 gives 1 and 5 and no exponent is read. A leading minus is
    // kept and a leading plus dropped, while a minus between digits stays inside the text, as in
    // 3-1.
    const std::vector<Case> cases{
        {"1, 2, 3, 4, 5", {"1", "2", "3", "4", "5"}},
        {"1e5", {"1", "5"}},
        {"(3-1|+.5)", {"3-1", ".5"}},
        {"x = -2.5;y=7\r\n", {"-2.5", "7"}},
        {"keine", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumbersInText(c.text), c.numbers) << c.text;

    // The numbers are taken in pairs as x and y: (1, 2), then (3-1, 4), whose first text is
    // evaluated as a formula to 2. The 5 has no partner.
    ASSERT_TRUE(TClipboard(w_.GetHandle()).SetText("1, 2, 3-1, 4, 5"));
    EXPECT_EQ(w_.PastePoints(PointTemplate()), kErrNone);
    ASSERT_EQ(w_.Inventory.LastIndex, 1) << "the fifth number is dropped";
    Point3 p;
    ASSERT_TRUE(w_.EntryPoint(1, p));
    EXPECT_EQ(p, (Point3{2, 4, 0}));
    EXPECT_EQ(LabelNumbers(), (std::vector<int>{0, 1}));
}

// The letter runs from linkedNumber to tangentYLetter in steps of one, with both ends included.
// From -1 to 2 that makes four entries, 0 to 3, and the last has n = 2 and so the point (2, 4). A
// range whose end lies below its start is no error and adds nothing.
TEST_F(InventoryChanges, APointSeriesRunsItsLetterThroughTheValues) {
    PlotItem t = PointTemplate();
    t.SetText(0, "n");
    t.SetText(1, "n^2");
    t.familyLetter = 14; // N
    t.linkedNumber = 3;
    t.tangentYLetter = 1;
    EXPECT_EQ(w_.AddPointSeries(t), kErrNone);
    EXPECT_EQ(w_.Inventory.LastIndex, -1) << "from 3 to 1 there is nothing";

    t.linkedNumber = -1;
    t.tangentYLetter = 2;
    EXPECT_EQ(w_.AddPointSeries(t), kErrNone);
    ASSERT_EQ(w_.Inventory.LastIndex, 3);
    // The value is put into the text in brackets, which keep a negative sign with its number when
    // the letter stands in a power or a product.
    EXPECT_EQ(w_.Inventory[0].texts[0], "(-1)");
    Point3 p;
    ASSERT_TRUE(w_.EntryPoint(3, p));
    EXPECT_EQ(p, (Point3{2, 4, 0}));

    // A coordinate that does not parse returns its error code and adds no entry, so the four from
    // the run before are still the last.
    t.SetText(1, "n*(");
    EXPECT_EQ(w_.AddPointSeries(t), 108) << "the parse error of a coordinate";
    EXPECT_EQ(w_.Inventory.LastIndex, 3);
}

} // namespace
