// Free texts of a graph window as the user sees them: drawn with their colour, rotation and
// opaque box, written and edited by a right click in the mode "Text", dragged with the left
// button, kept in place by their anchor through view changes, shown, hidden and deleted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "platform/FontDialog.h"
#include "tests/framework/TestTextWindow.h"

namespace {

using testseam::Click;
using testseam::TypeText;

// These tests drive the text layer of a graph window with posted mouse messages and scripted
// dialogs, then check both the stored records in Texts and the pixels on the screen. A dialog
// script has to be queued before the click or menu command that opens the dialog. AddText takes
// the shorter way: it appends a record directly, converts it to its anchor's coordinates and
// repaints, which also measures the box in right and bottom. InkIn counts only pixels that are
// neither white nor red, so opaque boxes and the red band never count as text.
class TextAnnotation : public TextWindowTest {
protected:
    // Hides the base version with three arguments, so the call inside has to be qualified. The
    // base call returns only after pumping messages until no script is pending or its time limit
    // is reached.
    void RightClick(TPoint p, testseam::DialogScript script) {
        TextWindowTest::RightClick(p, std::move(script), kCmMouseText);
    }
    void Drag(TPoint from, TPoint to) { DragWithMouse(*w_, from, to); }
};

// Types the text and presses OK.
testseam::DialogScript Write(const char* text) {
    // The script runs later, when the dialog is open, and captures only the pointer. The
    // characters must live until then, as string literals do.
    return [text](TDialog& d) {
        TypeText(d, kIde1, text);
        Click(d, IDOK);
    };
}

TEST_F(TextAnnotation, RightClickWritesATextWhereClickedAndTheNextTakesItsLook) {
    RightClick({100, 80}, Write("Hallo"));
    ASSERT_EQ(w_->Texts.size(), 1u);
    TextRecord& first = w_->Texts[0];
    EXPECT_EQ(first.text, "Hallo");
    EXPECT_EQ(first.x, w_->PixelToX(100));
    EXPECT_EQ(first.y, w_->PixelToY(80));
    EXPECT_EQ(first.anchor, kAnchorDrawing);
    EXPECT_EQ(first.transparent, 0); // the first text of a window stands on a box
    EXPECT_TRUE(w_->Modified);
    const Ink ink = InkIn(*w_, Client());
    // The clicked pixel becomes the top left corner of the box, so no ink may start left of column
    // 100 or above row 80.
    EXPECT_GE(ink.left, 100);
    EXPECT_GE(ink.top, 80);
    EXPECT_LT(ink.bottom, 80 + 30);
    EXPECT_LE(w_->PixelToX(ink.right), first.right);

    // Give the first text a look that differs from the initial one, so that the second dialog can
    // only have got it from this record. The check box stands for the opaque box and is therefore
    // the reverse of transparent.
    first.colour = kBlue;
    first.transparent = 1;
    std::string shown;
    bool opaqueBox = true;
    RightClick({100, 150}, [&](TDialog& d) {
        shown = testseam::TextOf(d, kIde1);
        opaqueBox = testseam::IsChecked(d, kIdx1);
        Click(d, IDOK);
    });
    EXPECT_EQ(shown, "Hallo");
    EXPECT_FALSE(opaqueBox);
    ASSERT_EQ(w_->Texts.size(), 2u);
    EXPECT_EQ(w_->Texts[1].number, 1);
    EXPECT_EQ(w_->Texts[1].colour, kBlue);
    EXPECT_EQ(w_->Texts[1].y, w_->PixelToY(150));
}

TEST_F(TextAnnotation, EmptyingATextDeletesItAndCancelChangesNothing) {
    // The size is read before AddText appends, so the three texts get y = 4, 2 and 0.
    for (const char* t : {"eins", "zwei", "drei"})
        AddText(t, {-4, 4 - 2.0L * static_cast<int>(w_->Texts.size())});
    // The offset moves the click off the corner into the box of "zwei". A click on the edge would
    // miss it and start a new text.
    const TPoint onZwei = PixelOf({-4, 2}) + TPoint{6, 8};
    RightClick(onZwei, [](TDialog& d) { Click(d, IDCANCEL); });
    EXPECT_EQ(w_->Texts.size(), 3u);
    // AddText does not set Modified, so the flag shows the effect of Cancel alone.
    EXPECT_FALSE(w_->Modified);

    std::string shown;
    RightClick(onZwei, [&](TDialog& d) {
        shown = testseam::TextOf(d, kIde1);
        TypeText(d, kIde1, "");
        Click(d, IDOK);
    });
    EXPECT_EQ(shown, "zwei");
    ASSERT_EQ(w_->Texts.size(), 2u);
    // "drei" moves up from index 2 to 1, and its number has to follow, because number equals the
    // position in the list.
    EXPECT_EQ(w_->Texts[1].text, "drei");
    EXPECT_EQ(w_->Texts[1].number, 1);
}

TEST_F(TextAnnotation, HitOnlyStrictlyInsideTheBox) {
    AddText("Rand", {-2, 2});
    const TPoint corner = PixelOf({-2, 2});
    // One point lies on the left edge and one on the top edge; both count as outside.
    for (TPoint d : {TPoint{0, 5}, TPoint{5, 0}})
        EXPECT_EQ(w_->TextAtPoint(corner + d, w_->Texts).record, nullptr) << d.x << "," << d.y;
    EXPECT_NE(w_->TextAtPoint(corner + TPoint{1, 1}, w_->Texts).record, nullptr);
    // A hidden text cannot be hit, even well inside its box.
    w_->Texts[0].shown = 0;
    EXPECT_EQ(w_->TextAtPoint(corner + TPoint{5, 5}, w_->Texts).record, nullptr);

    // Turned upwards by 90 degrees, the box lies above and right of the corner.
    w_->Texts.clear();
    // The escapement is in tenths of a degree, so 900 is a quarter turn anticlockwise. Pixel rows
    // grow downwards, so -10 is above the corner.
    AddText("Rand", {-2, 2}, kAnchorDrawing, 900);
    EXPECT_NE(w_->TextAtPoint(corner + TPoint{5, -10}, w_->Texts).record, nullptr);
    EXPECT_EQ(w_->TextAtPoint(corner + TPoint{5, 10}, w_->Texts).record, nullptr);
}

TEST_F(TextAnnotation, DialogEntriesBecomeAngleHyphenAndAnchor) {
    struct Case {
        const char* angle;
        bool replaceHyphen;
        const char* code;
        std::int32_t escapement;
        const char* text;
    };
    // Angles are typed in degrees and stored in tenths, with full turns removed: 450 becomes 90
    // and is stored as 900, 3600 becomes 0, and -30 keeps its sign as -300. The hyphen is replaced
    // only when the box is ticked and the code is usable: 150 gives \x96 and 43 gives a plus sign,
    // while 0 and 256 leave it alone. The literal with \x96 is split because the following b would
    // otherwise be read as another hex digit.
    const Case cases[] = {
        {"450", false, "150", 900, "a-b"},
        {"-30", true, "150", -300,
         "a\x96"
         "b"},
        {"0", true, "0", 0, "a-b"},
        {"90", true, "256", 900, "a-b"},
        {"3600", true, "43", 0, "a+b"},
    };
    for (const Case& c : cases) {
        w_->Texts.clear();
        RightClick({50, 50}, [&](TDialog& d) {
            TypeText(d, kIde1, "a-b");
            TypeText(d, kIde4, c.angle);
            if (c.replaceHyphen)
                Click(d, kIdx2);
            TypeText(d, kIde3, c.code);
            Click(d, IDOK);
        });
        ASSERT_EQ(w_->Texts.size(), 1u) << c.angle;
        EXPECT_EQ(w_->Texts[0].font.lfEscapement, c.escapement) << c.angle;
        EXPECT_EQ(w_->Texts[0].text, c.text) << c.angle;
    }
    std::string angleShown;
    // The way back from record to dialog: -300 must be shown as -30. The text now slopes 30
    // degrees downwards, and the offset (2, 2) at 45 degrees still falls inside the turned box.
    w_->Texts[0].font.lfEscapement = -300;
    RightClick(PixelOf({w_->Texts[0].x, w_->Texts[0].y}) + TPoint{2, 2}, [&](TDialog& d) {
        angleShown = testseam::TextOf(d, kIde4);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(angleShown, "-30");
}

TEST_F(TextAnnotation, FontButtonSetsFontSizeAndColour) {
    // Three scripts serve two dialogs. The first leaves the text dialog open and opens the font
    // dialog, which takes the second; the third, queued by RightClick, presses OK in the text
    // dialog.
    testseam::ScriptNextDialog([](TDialog& d) {
        TypeText(d, kIde1, "Groß");
        Click(d, kIdbFont);
    });
    testseam::ScriptNextDialog([](TDialog& font) {
        TypeText(font, IDC_FONT_SIZE, "30");
        testseam::Select(font, IDC_FONT_COLOUR, 9);
        Click(font, IDOK);
    });
    RightClick({40, 40}, [](TDialog& d) { Click(d, IDOK); });
    ASSERT_EQ(w_->Texts.size(), 1u);
    const TextRecord& r = w_->Texts[0];
    EXPECT_EQ(r.pointSize, 30);
    // 30 points at 96 pixels per inch are 30 * 96 / 72 = 40 pixels. The minus sign means the
    // height of the characters, not of the whole cell.
    EXPECT_EQ(r.font.lfHeight, -40);
    EXPECT_EQ(r.colour, TChooseFontDialog::ColourAt(9));
    const Ink ink = InkIn(*w_, Client());
    EXPECT_GT(ink.bottom - ink.top, 20);
}

TEST_F(TextAnnotation, OtherAnchorTakesTheChosenObject) {
    std::vector<bool> visible;
    RightClick({50, 50}, [&](TDialog& d) {
        // While AnchorsAvailable is not set, the dialog hides both the object list and its radio
        // button.
        visible = {testseam::IsVisible(d, kIdlAnchors), testseam::IsVisible(d, kIdr3)};
        TypeText(d, kIde1, "P");
        Click(d, IDOK);
    });
    EXPECT_EQ(visible, (std::vector<bool>{false, false}));

    w_->AnchorsAvailable = true;
    w_->Texts.clear();
    int scriptsRun = 0;
    // No line chosen among several: the dialog stays open without a message.
    testseam::ScriptNextDialog([&](TDialog& d) {
        ++scriptsRun;
        TypeText(d, kIde1, "P");
        Click(d, kIdr3);
        Click(d, IDOK);
    });
    RightClick({60, 70}, [&](TDialog& d) {
        ++scriptsRun;
        testseam::Select(d, kIdlAnchors, 2);
        Click(d, IDOK);
    });
    // Both scripts ran on the same dialog: the first OK was refused without a message box, and the
    // second one stored the single text.
    EXPECT_EQ(scriptsRun, 2);
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    ASSERT_EQ(w_->Texts.size(), 1u);
    const TextRecord& r = w_->Texts[0];
    EXPECT_EQ(r.anchor, 2);
    // Stored relative to the object's point, drawn where it was clicked.
    EXPECT_NEAR(static_cast<double>(r.x + 3), static_cast<double>(w_->PixelToX(60)), 1e-9);
    // Object 2 lies at (3, -1), so adding the point back means x + 3 and y - 1.
    EXPECT_NEAR(static_cast<double>(r.y - 1), static_cast<double>(w_->PixelToY(70)), 1e-9);
}

TEST_F(TextAnnotation, OpaqueBoxCoversTheBandUnlessOutputIsWithoutBackground) {
    // The band runs from row 200 to 259; the text's box starts in it.
    const Point2 at{w_->PixelToX(40), w_->PixelToY(210)};
    struct Case {
        std::uint8_t transparent;
        bool deviceOutput;
        bool withBackground;
        bool covered;
    };
    // The box is painted for an opaque text on the screen. With ScaledOutput set it also needs
    // CopyWithBackground, otherwise the band stays visible between the strokes.
    for (const Case c : {Case{0, false, false, true}, Case{1, false, false, false},
                         Case{0, true, false, false}, Case{0, true, true, true}}) {
        w_->Texts.clear();
        TextRecord& r = AddText("II", at);
        r.transparent = c.transparent;
        w_->ScaledOutput = c.deviceOutput;
        w_->CopyWithBackground = c.withBackground;
        // The fields were set directly after AddText had already painted, and that alone does not
        // redraw the window.
        Repaint();
        // Between the two strokes of "II", inside the box.
        const Ink ink = InkIn(*w_, Client());
        int covered = 0;
        // Row 212 lies inside the red band, so a white pixel between the outermost ink columns can
        // only come from the text's box.
        for (int x = ink.left; x <= ink.right; ++x)
            covered += w_->PixelAt(x, 212) == kWhite;
        EXPECT_EQ(covered > 0, c.covered) << int(c.transparent) << c.deviceOutput;
        EXPECT_EQ(w_->PixelAt(ink.left - 3, 212), kRed); // outside the box
    }
}

TEST_F(TextAnnotation, PrintedTextsAreCentredOnTheirScreenBoxAtPrinterSize) {
    TextRecord& r = AddText("Mitte", {-1, 1});
    // right and bottom are valid here because AddText has painted the text once on the screen. The
    // printed text is centred on this box, not placed at its corner.
    const Point2 centre{(r.x + r.right) / 2, (r.y + r.bottom) / 2};
    const Ink screen = InkIn(*w_, Client());
    w_->Printing = true;
    // 18 points are 24 pixels at 96 per inch and 48 at 192, so the printed ink should be about
    // twice as tall.
    w_->DeviceVerticalResolution = 192; // twice the height of 18 points on the screen
    Repaint();
    const Ink printed = InkIn(*w_, Client());
    w_->Printing = false;
    EXPECT_NEAR(printed.bottom - printed.top, 2 * (screen.bottom - screen.top), 4);
    EXPECT_NEAR((printed.left + printed.right) / 2, w_->XToPixel(centre.x), 3);
    EXPECT_NEAR((printed.top + printed.bottom) / 2, w_->YToPixel(centre.y), 4);
    EXPECT_EQ(r.right, 2 * centre.x - r.x); // the screen box is kept
}

TEST_F(TextAnnotation, RotationTurnsTheTextAboutItsCorner) {
    const TPoint corner = PixelOf({-1, 0});
    struct Case {
        int escapement;
        std::function<bool(const Ink&)> placed;
    };
    // Pixel rows grow downwards. Unturned, the text lies below the corner and is wider than tall.
    // At 900 it reads upwards and lies above and to the right; at -900 it reads downwards and lies
    // below and to the left.
    const Case cases[] = {
        {0, [&](const Ink& i) { return i.top >= corner.y && i.right - i.left > i.bottom - i.top; }},
        {900,
         [&](const Ink& i) {
             return i.bottom <= corner.y && i.left >= corner.x &&
                    i.bottom - i.top > i.right - i.left;
         }},
        {-900,
         [&](const Ink& i) {
             return i.top >= corner.y && i.right <= corner.x && i.bottom - i.top > i.right - i.left;
         }},
    };
    for (const Case& c : cases) {
        w_->Texts.clear();
        AddText("Wort", {-1, 0}, kAnchorDrawing, c.escapement);
        const Ink ink = InkIn(*w_, Client());
        EXPECT_GT(ink.count, 0);
        EXPECT_TRUE(c.placed(ink)) << c.escapement << ": " << ink.left << " " << ink.top << " "
                                   << ink.right << " " << ink.bottom;
    }
}

TEST_F(TextAnnotation, TextsLeftOrAboveTheViewAreNotDrawnButMeasured) {
    TextRecord& r = AddText("weg", {-7, 1});
    EXPECT_EQ(InkIn(*w_, Client()).count, 0);
    EXPECT_GT(r.right, r.x);
    // World y grows upwards, so the bottom of a measured box is smaller than its y.
    EXPECT_LT(r.bottom, r.y);
}

TEST_F(TextAnnotation, AnchorsKeepTextsWithWhatTheyFollow) {
    const std::function<void(TTestTextWin&)> changes[] = {
        [](TTestTextWin& w) { w.SetCentreAndWidth(1, 2, 2.5L); },
        [](TTestTextWin& w) { w.ChangeView(0, 0, 8, 3, true); },
        [](TTestTextWin& w) { w.Zoom(true); },
        [](TTestTextWin& w) { w.ShiftView(0.1L, -0.2L); },
        [](TTestTextWin& w) {
            // Move away first, so that going back really changes the view.
            w.SetCentreAndWidth(3, 3, 1);
            w.LastView();
        },
        [](TTestTextWin& w) {
            w.SetCentreAndWidth(3, 3, 1);
            w.DefaultView();
        },
    };
    int k = 0;
    for (const auto& change : changes) {
        // Every round starts from the default view, so a change does not build on the one before
        // it. The text is added after that, because its stored position is relative to the view it
        // was placed in.
        w_->DefaultView();
        w_->SetupView();
        w_->Texts.clear();
        AddText("F", {-3, 3}, kAnchorView);
        const Ink before = InkIn(*w_, Client());
        change(*w_);
        Repaint();
        const Ink after = InkIn(*w_, Client());
        EXPECT_NEAR(after.left, before.left, 1) << k;
        EXPECT_NEAR(after.top, before.top, 1) << k;
        ++k;
    }
}

TEST_F(TextAnnotation, DrawingAndObjectAnchorsFollowTheWorld) {
    // The object has to be moved before AddText, which stores "B" as the offset (1, 1) from it.
    // When the object later goes to (0, 0), the text must appear at (1, 1) and be gone from (-1,
    // 2).
    w_->points[1] = {-2, 1};
    AddText("A", {3, -2});
    AddText("B", {-1, 2}, 1); // 1 unit right of and above point 1
    w_->SetCentreAndWidth(1, 0, 4);
    w_->points[1] = {0, 0};
    Repaint();
    // Looks at 20 x 20 pixels starting slightly left of and above the point, where the text's
    // corner should be.
    const auto inkNear = [&](Point2 p) {
        return InkIn(*w_, {PixelOf(p) - TPoint{2, 2}, TSize{20, 20}}).count;
    };
    EXPECT_GT(inkNear({3, -2}), 0);
    EXPECT_GT(inkNear({1, 1}), 0);
    EXPECT_EQ(inkNear({-1, 2}), 0);
}

TEST_F(TextAnnotation, ScaleChangesThatAreNotNumbersLeaveTextsInPlace) {
    TextRecord& r = AddText("C", {2, -1}, kAnchorView);
    const Real x = r.x, y = r.y;
    const Real inf = INFINITY;
    // The last check below shows the rule: x is multiplied by first / third and y by second /
    // fourth. These rows give 5 / 0, inf / 5, 5 / inf and NaN. One bad value leaves both
    // coordinates alone, even where the other ratio is 1.
    const std::array<std::array<Real, 4>, 4> cases{
        {{5, 5, 0, 0}, {inf, 5, 5, 5}, {5, 5, 5, inf}, {NAN, NAN, 5, 5}}};
    for (const auto& c : cases) {
        w_->ViewScaleChanged(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(r.x, x);
        EXPECT_EQ(r.y, y);
    }
    w_->ViewScaleChanged(10, 2.5L, 5, 5);
    EXPECT_EQ(r.x, 2 * x);
    EXPECT_EQ(r.y, y / 2);
}

TEST_F(TextAnnotation, LeftButtonDragsATextAndADropOutsideKeepsIt) {
    TextRecord& r = AddText("zieh", {-3, 1}, kAnchorView);
    const TPoint grab = PixelOf({-3, 1}) + TPoint{5, 6};
    // The text moves by the distance dragged and does not jump with its corner to the pointer.
    Drag(grab, grab + TPoint{40, 30});
    // A text anchored to the view is stored relative to it, while PixelOf needs world coordinates.
    // The record is converted for the comparison and put back before it is used again.
    w_->TextToAbsolute(r);
    EXPECT_EQ(PixelOf({r.x, r.y}), (PixelOf({-3, 1}) + TPoint{40, 30}));
    w_->TextToRelative(r);
    EXPECT_TRUE(w_->Modified);
    EXPECT_GE(InkIn(*w_, Client()).left, PixelOf({-3, 1}).x + 40);

    const Point2 placed{r.x, r.y};
    // The release at x = -50 is outside the client area, so the text returns to its place from
    // before this drag.
    Drag(grab + TPoint{40, 30}, {-50, 40});
    EXPECT_EQ(r.x, placed.x);
    EXPECT_EQ(r.y, placed.y);
}

TEST_F(TextAnnotation, ShowHideAndDeleteAllFromTheMenu) {
    AddText("eins", {-4, 4}).shown = 0;
    AddText("zwei", {-4, 2});
    EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmShowTexts));
    EXPECT_TRUE(w_->Texts[0].shown && w_->Texts[1].shown);
    EXPECT_GT(InkIn(*w_, {PixelOf({-4, 4}), TSize{40, 30}}).count, 0);
    // Showing hidden texts does not count as a change of the document.
    EXPECT_FALSE(w_->Modified);

    std::vector<std::string> asked;
    // No comes first and must keep both texts, so that Yes still has something to delete.
    for (int button : {kIdbNo, kIdbYes}) {
        testseam::ScriptNextDialog([&, button](TDialog& d) {
            // Dialog texts are in code page 1252, so they are converted before the comparison with
            // the UTF-8 literal below.
            asked.push_back(Cp1252ToUtf8(d.GetCaption() + " " + testseam::TextOf(d, kIdt1)));
            Click(d, button);
        });
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmDeleteTexts));
        EXPECT_EQ(w_->Texts.size(), button == kIdbNo ? 2u : 0u);
    }
    EXPECT_EQ(asked[0], "Vorsicht! Text vollständig löschen?");
    EXPECT_TRUE(w_->Modified);
    EXPECT_EQ(InkIn(*w_, Client()).count, 0);
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmDeleteTexts).enabled);
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmShowTexts).enabled);
}

TEST_F(TextAnnotation, PictexExportPutsEveryTextAtTheCentreOfItsBox) {
    AddText("a", {-2, 1});
    // Hidden only after AddText has painted and measured it. The expected output still contains
    // "b", so the export writes hidden texts too.
    AddText("b", {1, -1}).shown = 0;
    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    w_->Pictex.running = true;
    {
        TClientDC dc(*w_);
        w_->DrawTexts(dc, w_->Texts, 0);
    }
    // The window outlives this function's stream, whose address it was given, so the export is
    // switched off before the stream goes away.
    w_->Pictex.running = false;
    std::string expected;
    for (const TextRecord& r : w_->Texts)
        expected += "\\put {$" + r.text + "$} at " + w_->Pictex.Value((r.x + r.right) / 2) + " " +
                    w_->Pictex.Value((r.y + r.bottom) / 2) + "\r\n";
    EXPECT_EQ(tex.str(), expected);
}

} // namespace
