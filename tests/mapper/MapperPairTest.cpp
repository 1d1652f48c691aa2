// The mapper as a user meets it: the launcher's two commands open the linked pair; a map sends
// the grid's crossings where the mapping says; a stroke in the domain appears as its image; a
// saved pair comes back with both windows' state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "framework/textwin/TextWin.h"
#include "mapper/MapGrid.h"
#include "platform/Menu.h"
#include "platform/RichEdit.h"
#include "platform/Run.h"
#include "resources/Resources.h"
#include "tests/framework/HelpNames.h"
#include "tests/mapper/MapperPair.h"

namespace {

using MapperPairs = MapperPairTest;

// Both commands run in one launcher, so the order of the cases counts: the caption number goes on
// from 1 to 2 although the first pair is closed before the second opens. What differs between the
// planes is the file extension, the complex mode and whether the sum command is enabled.
TEST_F(MapperPairs, LauncherCommandsOpenTheLinkedPairInTheirPlane) {
    struct Case {
        UINT command;
        bool complexPlane;
        const char* caption;
    };
    for (const Case& c :
         {Case{kCmMapXy, false, "Abbildung1.ma2"}, Case{kCmMapZ, true, "Abbildung2.maz"}}) {
        SCOPED_TRACE(c.caption);
        const MapperPair pair = OpenByCommand(c.command);
        ASSERT_NE(pair.domain, nullptr);
        ASSERT_NE(pair.range, nullptr);
        EXPECT_EQ(pair.domain->GetCaption(), c.caption);
        EXPECT_EQ(Cp1252ToUtf8(pair.range->GetCaption()), "Wertebereich");
        EXPECT_TRUE(pair.range->IsWindowVisible());
        EXPECT_EQ(pair.domain->ComplexMode(), c.complexPlane);
        EXPECT_EQ(pair.range->ComplexMode(), c.complexPlane);
        // The addresses are compared, not the contents: the two windows work on one inventory, so
        // an entry added in the domain is at once an entry of the range window.
        EXPECT_EQ(&pair.range->Inventory, &pair.domain->Inventory);
        EXPECT_EQ(pair.domain->Inventory.Count(), 2) << "the grid";
        // -1 stands for no active map. The new document holds just the grid's entries 0 and 1, so
        // there is nothing yet to tabulate and the tables command is disabled.
        EXPECT_EQ(pair.domain->ActiveMapEntry, -1);
        EXPECT_FALSE(testseam::MenuItem(*pair.domain, kCmMapTables).enabled);
        EXPECT_EQ(testseam::MenuItem(*pair.domain, kCmNewSum).enabled, c.complexPlane);
        ClosePair(pair);
        // The pointer is read after the close, so this relies on the closed window's object still
        // being there, with its handle already null.
        EXPECT_EQ(pair.range->GetHandle(), nullptr) << "the range window goes with its domain";
    }
}

// The user closes the pair from a poll of the range window's drawing for the domain, and a second
// start opens a new pair from the same poll: the closed windows outlive the drawing, which goes on
// with them until it returns.
TEST_F(MapperPairs, PairClosedWhileTheRangeDrawsOutlivesTheDrawing) {
    const MapperPair closed = OpenByCommand(kCmMapXy);
    ASSERT_NE(closed.range, nullptr);
    NewMap(*closed.domain);
    // With the change flag cleared the posted WM_CLOSE raises no save question. Both messages are
    // posted before the drawing starts, the close first, so that one poll can find the close and
    // the command for a new pair behind it.
    closed.domain->Modified = false;
    PostMessage(closed.domain->GetHandle(), WM_CLOSE);
    PostMessage(frame_->GetHandle(), WM_COMMAND, kCmMapXy);
    // The zero delay makes the next poll due at once. Without it a short drawing could be over
    // before it polled, and the messages would be handled after the drawing instead of inside it.
    testseam::NextPollIn({});
    closed.range->Redraw(true); // as the domain's new entry has it redrawn
    EXPECT_EQ(closed.domain->GetHandle(), nullptr) << "closed from the drawing's poll";
    PumpWaitingMessages();
    // The new pair must be linked to itself: its range window names the new domain, not the one
    // closed during the drawing.
    const MapperPair opened = LastPair();
    ASSERT_NE(opened.range, nullptr);
    EXPECT_EQ(opened.range->Domain(), opened.domain);
    ClosePair(opened);
}

TEST_F(MapperPairs, EveryHelpNameFindsItsText) {
    for (UINT command : {kCmMapXy, kCmMapZ}) {
        const MapperPair pair = OpenByCommand(command);
        ASSERT_NE(pair.domain, nullptr);
        ASSERT_NE(pair.range, nullptr);
        // The names are compared as a list with an empty one, so a failure prints which help texts
        // are missing and not just how many.
        EXPECT_EQ(MissingHelp(*pair.domain), std::vector<std::string>{});
        EXPECT_EQ(MissingHelp(*pair.range), std::vector<std::string>{});
        ClosePair(pair);
    }
}

// The help text the window shows, as far as its end marker.
std::string ShownHelp(const TZEBWin& w) {
    return w.HelpWindow->Edit->GetText();
}
std::string HelpText(const char* name) {
    const RawResource* r = FindRawResource(name);
    return r ? std::string(r->bytes.substr(0, r->bytes.find("???"))) : std::string();
}

// "Hilfe ..." at the end of every menu of both windows shows that menu's text; the map dialog's
// "Hilfe" shows the map help.
TEST_F(MapperPairs, EveryMenuAndTheMapDialogShowTheirOwnHelp) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.domain, nullptr);
    ASSERT_NE(pair.range, nullptr);
    // Menu titles as they stand in the menus, with the & of their access keys, each mapped to the
    // resource its help item must show. The two windows differ for "&Maus", and the range window
    // has no equation, map or animation menu.
    const std::map<std::string, const char*> domain{
        {"&Datei", "QV2FILEH"}, {"&Gleichung", "QV2EQUAH"}, {"&Ansicht", "QV2VIEWH"},
        {"&Maus", "QVMBTNSH"},  {"Ab&bild", "QV2MAPH"},     {"&Anim", "QV2ANIMH"},
        {"E&xtras", "QV2MISCH"}};
    const std::map<std::string, const char*> range{{"&Datei", "QV2FILEH"},
                                                   {"&Ansicht", "QV2VIEWH"},
                                                   {"&Maus", "QV2BTNSH"},
                                                   {"E&xtras", "QV2MISCH"}};
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second, in plain braces, is converted to it.
    for (const auto& [w, names] :
         {std::pair<TZEBWin*, const std::map<std::string, const char*>*>{pair.domain, &domain},
          {pair.range, &range}}) {
        std::size_t menus = 0;
        for (const TMenu::Item& popup : w->GetMenu()->Items()) {
            if (!popup.popup)
                continue;
            SCOPED_TRACE(Cp1252ToUtf8(w->GetCaption()) + " " + popup.text);
            ++menus;
            // The help command is found by its place as the last item and not by an id, so an item
            // added below it in a menu makes this test fail.
            const TMenu::Item& last = popup.popup->Items().back();
            // Stops the test at a menu the table does not know, before names->at would throw for
            // it.
            ASSERT_TRUE(names->contains(popup.text));
            ASSERT_TRUE(testseam::ChooseMenuItem(*w, last.id));
            EXPECT_EQ(ShownHelp(*w), HelpText(names->at(popup.text)));
        }
        // The loop finds menus that are missing from the table; this count finds the opposite, a
        // title in the table that the window's menu lacks.
        EXPECT_EQ(menus, names->size());
    }
    // The dialog is modal, so its script has to be set before the command that opens it. Help is
    // clicked while the dialog is open, then Cancel ends it without a new map.
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::Click(d, kIdbEquaHelp);
        testseam::Click(d, IDCANCEL);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmNewMap));
    EXPECT_EQ(ShownHelp(*pair.domain), HelpText("QV2MAPH"));
    ClosePair(pair);
}

TEST_F(MapperPairs, BothWindowsCarryTheGraphWindowsOutputTextAndPictureItems) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.range, nullptr);
    // The range window keeps its own texts, pictures and looks, so it has their commands too.
    for (UINT id : {kCmHighResolution, kCmShowTexts, kCmDeleteTexts, kCmMousePastePicture,
                    kCmMouseText, kCmOpaqueLabels, kCmPiSymbol, kCmLongHyphen, kCmGridWidthScreen,
                    kCmGridWidthPrint, kCmMetafileToClipboard, kCmPictex}) {
        SCOPED_TRACE(id);
        for (TMap2Win* w :
             {static_cast<TMap2Win*>(pair.domain), static_cast<TMap2Win*>(pair.range)})
            EXPECT_TRUE(testseam::MenuItem(*w, id).exists);
        // The two text commands wait for a text.
        if (id != kCmShowTexts && id != kCmDeleteTexts) {
            EXPECT_TRUE(testseam::MenuItem(*pair.range, id).enabled);
        }
    }
    // The domain's document commands stay its own.
    for (UINT id : {kCmPlaneXy, kCmPlaneZ, kCmNewMap, kCmMapGrid, kCmMapTables, kCmNewPointZ,
                    kCmNewSum, kCmClearDrawing, kCmMouseDraw, kCmMouseCursor, kCmFitWindow})
        EXPECT_FALSE(testseam::MenuItem(*pair.range, id).exists) << id;
    EXPECT_TRUE(testseam::MenuItem(*pair.range, kCmFitRange).exists);

    // Each window has its own switch and mouse mode.
    const auto domainMode = pair.domain->MouseMode;
    // The switch is thrown in the range window and read in both, which would show a setting kept
    // in one shared place. The same is done with the mouse mode, where the domain's mode was noted
    // beforehand.
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.range, kCmHighResolution));
    EXPECT_TRUE(testseam::MenuItem(*pair.range, kCmHighResolution).checked);
    EXPECT_FALSE(testseam::MenuItem(*pair.domain, kCmHighResolution).checked);
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.range, kCmMousePastePicture));
    EXPECT_EQ(pair.range->MouseMode, kCmMousePastePicture);
    EXPECT_EQ(pair.domain->MouseMode, domainMode);
}

// The dialog's preset map sends (x, y) to (2x - y, x + y), so the crossing (1, 2) must show at (0,
// 3). With x and y from -5 to 5 the images reach 2*5 + 5 = 15 across and 5 + 5 = 10 up.
TEST_F(MapperPairs, RealMapSendsTheGridToItsImage) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    // The grid takes entries 0 and 1, so the first map is entry 2; a new map becomes the active
    // one.
    EXPECT_EQ(pair.domain->ActiveMapEntry, 2);
    EXPECT_TRUE(testseam::MenuItem(*pair.domain, kCmMapTables).enabled);
    const ViewFrame& view = pair.range->View;
    EXPECT_NEAR(double(view.viewCentre.x), 0, 1e-12);
    EXPECT_NEAR(double(view.viewCentre.y), 0, 1e-12);
    // Half of the width 30 with a margin of 6 percent: 15 * 1.06 = 15.9. The width decides the fit
    // because 30 by 20 is wider than the window's 4 to 3.
    EXPECT_NEAR(double(view.halfWidth), 0.53 * 30, 1e-12) << "images span -15..15 by -10..10";
    Repaint(*pair.domain);
    Repaint(*pair.range);
    for (const Crossing& c :
         {Crossing{1, 2}, Crossing{-3, 4}, Crossing{5, 5}, Crossing{-5, -5}, Crossing{2, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_TRUE(DrawnNear(*pair.domain, c.x, c.y));
        EXPECT_TRUE(DrawnNear(*pair.range, 2 * c.x - c.y, c.x + c.y));
    }
    // The middle of a cell lies between the images of its lines.
    EXPECT_FALSE(DrawnNear(*pair.range, 2 * 0.5L - 0.5L, 0.5L + 0.5L));
    EXPECT_FALSE(DrawnNear(*pair.domain, 0.5L, 0.5L));
}

TEST_F(MapperPairs, ComplexMapSquaresTheGrid) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    EXPECT_EQ(pair.domain->Inventory[2].texts[0], "zz");
    const ViewFrame& view = pair.range->View;
    // Here the height decides: squares of the grid's points span 50 across (-25 to 25) but 100 up,
    // taller than 4 to 3. Half of 100 with the 6 percent margin is 53.
    EXPECT_NEAR(double(view.halfHeight), 0.53 * 100, 1e-9) << "images reach from -50i to 50i";
    Repaint(*pair.range);
    for (const Crossing& c :
         {Crossing{1, 2}, Crossing{2, -1}, Crossing{0, 3}, Crossing{5, 5}, Crossing{-4, 1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Real and imaginary part of (x + iy) squared: the crossing (1, 2) goes to 1 - 4 = -3 and
        // 2 * 1 * 2 = 4.
        EXPECT_TRUE(DrawnNear(*pair.range, c.x * c.x - c.y * c.y, 2 * c.x * c.y));
    }
    // The middle of the cell at 4.5 + 0.5i goes to 20 + 4.5i. A cell far from 0 is taken because
    // squaring enlarges it about 9 times there; near 0 the images lie only a few pixels apart and
    // a blank spot would be hard to hit.
    EXPECT_FALSE(DrawnNear(*pair.range, 4.5L * 4.5L - 0.25L, 2 * 4.5L * 0.5L));
}

TEST_F(MapperPairs, NewPlaneAsksBeforeUnsavedChangesGo) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    ASSERT_TRUE(pair.domain->Modified);
    std::string question;
    // The script keeps the question's text and then cancels. Text and answer are both needed: the
    // text must name the document, and Cancel must leave plane, entries and active map as they
    // were.
    testseam::ScriptNextDialog([&question](TDialog& d) {
        question = Cp1252ToUtf8(testseam::TextOf(d, kIdt1));
        testseam::Click(d, IDCANCEL);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmPlaneZ));
    EXPECT_EQ(question, "Änderungen speichern unter Abbildung1.ma2?");
    EXPECT_FALSE(pair.domain->ComplexMode()) << "refused: nothing changes";
    EXPECT_EQ(pair.domain->Inventory.Count(), 3);
    EXPECT_EQ(pair.domain->ActiveMapEntry, 2);

    testseam::ScriptNextMessageBox(kIdbNo);
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmPlaneZ));
    // No script is left over, so the question was really asked and took the No; a change of plane
    // without asking would leave the script waiting.
    EXPECT_EQ(testseam::PendingScripts(), 0u);
    EXPECT_TRUE(pair.domain->ComplexMode());
    EXPECT_TRUE(pair.range->ComplexMode());
    EXPECT_EQ(pair.domain->Inventory.Count(), 2) << "a new document with the grid only";
    EXPECT_EQ(pair.range->ActiveMapEntry, -1);
    EXPECT_TRUE(pair.domain->FileData.FileName.ends_with(".maz"));
    EXPECT_TRUE(testseam::MenuItem(*pair.domain, kCmNewSum).enabled);

    // Unchanged documents go without a question.
    const int unscripted = testseam::UnscriptedModalCount();
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmPlaneXy));
    EXPECT_EQ(testseam::UnscriptedModalCount(), unscripted);
    EXPECT_FALSE(pair.domain->ComplexMode());
}

TEST_F(MapperPairs, ResizedDomainKeepsThePieceOfThePlaneItShows) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.domain, nullptr);
    // The grid -5..5 fitted into 400 x 300 pixels: half-height 0.53 x 10, half-width 4/3 of it.
    const Real hy = 0.53L * 10, hx = hy * 4 / 3;
    const Point2 centre{1, -2};
    pair.domain->SetCentreAndWidth(centre.x, centre.y, hx);
    PumpWaitingMessages();
    // A copy taken before the window is resized, to compare the label's place with afterwards. The
    // label is anchored to the view, and as the view keeps its piece of the plane, the label keeps
    // its world position.
    const TextRecord label = pair.domain->EquationLabels.at(0);
    ASSERT_EQ(label.anchor, kAnchorView);
    for (auto [width, height] : {std::pair{300, 400}, std::pair{600, 200}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ShowWithClientSize(*pair.domain, width, height);
        const ViewFrame& view = pair.domain->View;
        EXPECT_NEAR(double(view.halfWidth), double(hx), 1e-12);
        EXPECT_NEAR(double(view.halfHeight), double(hy), 1e-12);
        EXPECT_NEAR(double(view.viewCentre.x), double(centre.x), 1e-12);
        EXPECT_NEAR(double(view.viewCentre.y), double(centre.y), 1e-12);
        EXPECT_NEAR(double(pair.domain->EquationLabels.at(0).x), double(label.x), 1e-12);
        EXPECT_NEAR(double(pair.domain->EquationLabels.at(0).y), double(label.y), 1e-12);
        // The crossing (5, 3) where the stretched plane puts it.
        const int px = int(std::lround(double((5 - centre.x + hx) / (2 * hx) * (width - 1))));
        const int py = int(std::lround(double((centre.y + hy - 3) / (2 * hy) * (height - 1))));
        EXPECT_NEAR(pair.domain->XToPixel(5), px, 1);
        EXPECT_NEAR(pair.domain->YToPixel(3), py, 1);
        EXPECT_TRUE(DrawnNear(*pair.domain, 5, 3));
        EXPECT_FALSE(DrawnNear(*pair.domain, 4.5L, 2.5L));
    }
}

TEST_F(MapperPairs, UndefinedImagesBreakTheLinesAndStayOutOfTheFit) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    // Defined for |x| >= 1 only: every line y = k maps onto one curve with a gap at |x| < 1.
    NewMap(*pair.domain, "x", "sqrt(xx-1)");
    const ViewFrame& view = pair.range->View;
    EXPECT_NEAR(double(view.viewCentre.x), 0, 1e-12);
    // The defined images reach from 0 (at x = 1 and -1) to the root of 24 (at x = 5 and -5), so
    // the centre is half of that, about 2.45. Undefined points must add nothing to these limits.
    EXPECT_NEAR(double(view.viewCentre.y), std::sqrt(24.0) / 2, 1e-9);
    Repaint(*pair.range);
    EXPECT_TRUE(DrawnNear(*pair.range, -3, std::sqrt(8.0L)));
    EXPECT_TRUE(DrawnNear(*pair.range, 3, std::sqrt(8.0L)));
    // The two branches end at (-1, 0) and (1, 0). A line drawn on from one to the other would run
    // straight through the origin, so this is where a missing break shows.
    EXPECT_FALSE(DrawnNear(*pair.range, 0, 0)) << "no line across the gap";
}

TEST_F(MapperPairs, SumEntryDrawsThePartialSumsAndTheirImages) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    // Confirms the sum dialog with its preset formula; the new entry is number 3, behind the two
    // of the grid and the map.
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmNewSum));
    ASSERT_EQ(pair.domain->Inventory.Count(), 4);
    EXPECT_EQ(pair.domain->Inventory[3].texts[1], "cis(2pi*n/17)");
    Repaint(*pair.domain);
    Repaint(*pair.range);
    // The sums of the 17th roots of unity walk round a 17-gon and come back to 0.
    const Real turn = 2 * std::numbers::pi_v<Real> / 17;
    // The loop adds up the same terms as the entry, starting at n = 1. Each partial sum must show
    // in the domain and its square in the range window, because the active map is the preset zz.
    Real re = 0, im = 0;
    for (int n = 1; n <= 17; ++n) {
        re += std::cos(n * turn);
        im += std::sin(n * turn);
        SCOPED_TRACE(n);
        EXPECT_TRUE(DrawnNear(*pair.domain, re, im));
        EXPECT_TRUE(DrawnNear(*pair.range, re * re - im * im, 2 * re * im));
    }
    EXPECT_NEAR(double(re), 0, 1e-15);
}

TEST_F(MapperPairs, StrokeInTheDomainIsDrawnAsItsImage) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmMouseDraw));
    DragWithMouse(*pair.domain, PixelOf(*pair.domain, 1, 1), PixelOf(*pair.domain, 3, 0));
    const DrawnPointList& drawn = pair.domain->DrawnPoints;
    const DrawnPointList& image = pair.range->DrawnPoints;
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_EQ(image.size(), drawn.size());
    // The image is worked out from the point recorded, not from the (1, 1) asked for: the drag
    // goes through whole pixels, which convert back only nearly to the world points.
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const Point2 p = drawn[k].point;
        EXPECT_NEAR(double(image[k].point.x), double(2 * p.x - p.y), 1e-12);
        EXPECT_NEAR(double(image[k].point.y), double(p.x + p.y), 1e-12);
        // The image takes over the pen marks too: only the last point of the stroke lifts the pen,
        // so a following stroke would not be joined to it.
        EXPECT_EQ(image[k].penUp, k + 1 == drawn.size());
    }
    EXPECT_TRUE(drawn.back().penUp);
    Repaint(*pair.range);
    const COLORREF ink = pair.range->GetColour(pair.range->ColourSlots[kSlotDrawing]);
    EXPECT_EQ(PixelAt(*pair.range, PixelOf(*pair.range, image[0].point.x, image[0].point.y)), ink);

    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmClearDrawing));
    EXPECT_TRUE(pair.domain->DrawnPoints.empty());
    EXPECT_TRUE(pair.range->DrawnPoints.empty());
}

// Whatever changes the map, the range window shows the strokes' images under the new one; the
// strokes drawn in the domain stay as they are, through a new document and a document read too.
TEST_F(MapperPairs, TheStrokesImageFollowsEveryChangeOfTheMap) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    TDom2Win& domain = *pair.domain;
    TRan2Win& range = *pair.range;
    // The swap map is the first map and so entry 2; it keeps that number when "x+A" becomes entry
    // 3. It is saved before the second map is made, so the file read back at the end holds the
    // swap map alone.
    constexpr int kSwapMap = 2, kSlotA = 1;
    NewMap(domain, "y", "x");
    ASSERT_EQ(domain.ActiveMapEntry, kSwapMap);
    const std::string path = Path("swap.ma2");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(domain, kCmSaveAs));
    NewMap(domain, "x+A", "y");
    ASSERT_TRUE(testseam::ChooseMenuItem(domain, kCmMouseDraw));
    DragWithMouse(domain, PixelOf(domain, 1, 1), PixelOf(domain, 3, 0));
    // A copy, not a reference: it is the measure for the domain's strokes after each change, so it
    // must not change along with them.
    const DrawnPointList drawn = domain.DrawnPoints;
    ASSERT_EQ(drawn.size(), 3u);

    // The change is a std::function because it captures the windows; the expected image is a plain
    // function pointer, which a lambda without captures converts to. An ASSERT that fails inside a
    // change leaves only that lambda, and the checks after it still run.
    struct Case {
        const char* change;
        std::function<void()> make;
        Point2 (*image)(Point2);
    };
    // The cases build on one another and must keep their order: the first needs "x+A" active, the
    // second goes back to the older map, and the last reads the file into the document emptied by
    // the case before. Clearing Modified there avoids the save question.
    const Case cases[] = {
        {"the map's parameter A moved",
         [&] {
             domain.SetVar(kSlotA, 2);
             domain.ParameterChanged(kSlotA);
         },
         [](Point2 p) {
             return Point2{p.x + 2, p.y};
         }},
        {"another map made active", [&] { domain.GraphsChanged(kSwapMap); },
         [](Point2 p) {
             return Point2{p.y, p.x};
         }},
        {"a new map", [&] { NewMap(domain, "x-y", "2y"); },
         [](Point2 p) {
             return Point2{p.x - p.y, 2 * p.y};
         }},
        {"a new document without a map",
         [&] {
             domain.Modified = false;
             ASSERT_TRUE(testseam::ChooseMenuItem(domain, kCmPlaneXy));
         },
         [](Point2 p) { return p; }},
        {"the saved document read",
         [&] {
             testseam::AnswerNextChooser(true, path);
             ASSERT_TRUE(testseam::ChooseMenuItem(domain, kCmOpen));
             ASSERT_EQ(domain.ActiveMapEntry, kSwapMap);
         },
         [](Point2 p) {
             return Point2{p.y, p.x};
         }},
    };
    const COLORREF ink = range.GetColour(range.ColourSlots[kSlotDrawing]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        EXPECT_EQ(domain.DrawnPoints, drawn);
        ASSERT_EQ(range.DrawnPoints.size(), drawn.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const Point2 want = c.image(drawn[k].point);
            EXPECT_NEAR(double(range.DrawnPoints[k].point.x), double(want.x), 1e-12);
            EXPECT_NEAR(double(range.DrawnPoints[k].point.y), double(want.y), 1e-12);
            EXPECT_EQ(range.DrawnPoints[k].penUp, drawn[k].penUp);
        }
        const Point2 first = c.image(drawn[0].point);
        // Nothing repaints the range window before its pixel is read, so the change itself must
        // have brought the new image to the screen, not just into the list of points.
        EXPECT_EQ(PixelAt(range, PixelOf(range, first.x, first.y)), ink) << "on the screen";
    }
}

TEST_F(MapperPairs, CursorImageFollowsTheCrossWhileTheButtonIsHeld) {
    const MapperPair pair = OpenByCommand(kCmMapXy);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmMouseCursor));
    const TPoint at = PixelOf(*pair.domain, 2, 1);
    // Press and release are both queued before any message is handled, so the tracking begun by
    // the press finds its release waiting and comes to an end.
    testseam::PostMouse(*pair.domain, WM_LBUTTONDOWN, at, MK_LBUTTON);
    testseam::PostMouse(*pair.domain, WM_LBUTTONUP, at, 0);
    PumpWaitingMessages();
    Point2 p;
    // The pixel converted back gives the exact point under the mouse, which is only near (2, 1).
    // The range window keeps its last CursorPoint after the cross is hidden, so it can still be
    // compared.
    pair.domain->PixelToWorld(at, p);
    EXPECT_NEAR(double(pair.range->CursorPoint.re), double(2 * p.x - p.y), 1e-12);
    EXPECT_NEAR(double(pair.range->CursorPoint.im), double(p.x + p.y), 1e-12);
    EXPECT_FALSE(pair.domain->CursorShown) << "the cross goes with the release";
    EXPECT_FALSE(pair.range->CursorShown);
}

TEST_F(MapperPairs, SavedPairReopensWithBothWindowsState) {
    const MapperPair first = OpenByCommand(kCmMapXy);
    ASSERT_NE(first.range, nullptr);
    NewMap(*first.domain);
    // With two maps the active entry after reading is a real test: it must be 3, the last one, not
    // 2, the first.
    NewMap(*first.domain, "x+y", "x-y");
    first.domain->Axes.axisNames[0] = "u";
    first.domain->Axes.axisNames[1] = "v";
    first.range->Axes.axisNames[0] = "s";
    first.range->Axes.axisNames[1] = "t";
    // View and size are set to values that no automatic fit or default placement would be likely
    // to give, so finding them again means they came from the file. The messages are pumped before
    // the placement is read, so that the resize has been dealt with.
    first.range->SetCentreAndWidth(1.5L, -2, 7);
    first.range->MoveWindow(10, 20, 640, 480);
    PumpWaitingMessages();
    WindowPlacement saved;
    first.range->GetPlacement(saved);
    EXPECT_EQ(saved.width, 640);
    EXPECT_EQ(saved.height, 480);
    const std::string path = Path("pair.ma2");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*first.domain, kCmSaveAs));
    EXPECT_EQ(Cp1252ToUtf8(first.range->GetCaption()), "Wertebereich [pair.ma2]");
    EXPECT_EQ(first.domain->Axes.axisNames[0], "u") << "the window keeps its own names";

    frame_->OpenByExtension(path);
    PumpWaitingMessages();
    // The first pair is still open, so the search leaves out its two windows by their pointers;
    // what remains is the pair opened from the file.
    MapperPair second;
    for (TZEBWin* w : frame_->OpenWindows()) {
        if (auto* d = dynamic_cast<TDom2Win*>(w); d && d != first.domain)
            second.domain = d;
        if (auto* r = dynamic_cast<TRan2Win*>(w); r && r != first.range)
            second.range = r;
    }
    ASSERT_NE(second.range, nullptr);
    EXPECT_EQ(second.domain->ActiveMapEntry, 3) << "the last map read is active";
    EXPECT_EQ(second.range->ActiveMapEntry, 3);
    EXPECT_EQ(second.domain->Axes.axisNames[0], "u");
    EXPECT_EQ(second.domain->Axes.axisNames[1], "v");
    EXPECT_EQ(second.range->Axes.axisNames[0], "s");
    EXPECT_EQ(second.range->Axes.axisNames[1], "t");
    EXPECT_EQ(second.domain->DocumentWords[0], 1) << "the range view was set by hand";
    EXPECT_NEAR(double(second.range->View.viewCentre.x), 1.5, 1e-12);
    EXPECT_NEAR(double(second.range->View.viewCentre.y), -2, 1e-12);
    EXPECT_EQ(second.domain->RangePlacement.width, saved.width);
    EXPECT_EQ(second.domain->RangePlacement.height, saved.height);
    WindowPlacement reopened;
    second.range->GetPlacement(reopened);
    EXPECT_EQ(reopened.width, saved.width);
    EXPECT_EQ(reopened.height, saved.height);
    EXPECT_EQ(second.domain->CurrentGrid(), GridSpec{});
    EXPECT_EQ(Cp1252ToUtf8(second.range->GetCaption()), "Wertebereich [pair.ma2]");
}

// The window's client area as it shows it, row by row.
std::vector<COLORREF> ClientPicture(TWindow& w) {
    const TRect area = w.GetClientRect();
    TClientDC dc(w);
    std::vector<COLORREF> picture;
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            picture.push_back(dc.GetPixel(x, y));
    return picture;
}

// A new entry typed into the domain while the range window draws the document waits for the
// end of the drawing: run inside one of its polls, it would draw the range window anew into the
// picture being drawn, which then went on from where that drawing left the pen.
TEST_F(MapperPairs, AnEntryTypedWhileTheRangeWindowDrawsWaitsForTheDrawing) {
    for (UINT plane : {kCmMapXy, kCmMapZ}) {
        const MapperPair pair = OpenByCommand(plane);
        ASSERT_NE(pair.range, nullptr);
        NewMap(*pair.domain);
        const int entries = pair.domain->Inventory.Count();
        for (UINT key : {VK_F2, VK_F4}) {
            // The order matters: the script must be ready before the key can open its dialog, and
            // the key must be queued before the drawing polls. The pump after the drawing is where
            // the waiting key gets its turn.
            testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
            testseam::PostKey(*pair.domain, key);
            testseam::NextPollIn({}); // the drawing's first poll finds the key
            pair.range->Redraw(true);
            PumpWaitingMessages();
        }
        // Both keys must have made their entry: waiting for the drawing may delay a key but not
        // lose it.
        EXPECT_EQ(pair.domain->Inventory.Count(), entries + 2);
        // This picture is taken before the repaint, which draws over it. The second one, drawn
        // with no key waiting, is the standard it has to match.
        const std::vector<COLORREF> typedMeanwhile = ClientPicture(*pair.range);
        Repaint(*pair.range);
        const std::vector<COLORREF> drawnAlone = ClientPicture(*pair.range);
        ASSERT_EQ(drawnAlone.size(), typedMeanwhile.size());
        // Counting the differing pixels keeps a failure readable: it prints one number instead of
        // two lists of 120,000 colours.
        int differing = 0;
        for (std::size_t i = 0; i < drawnAlone.size(); ++i)
            differing += drawnAlone[i] != typedMeanwhile[i] ? 1 : 0;
        EXPECT_EQ(differing, 0) << "the range window shows what a drawing of its own draws";
        ClosePair(pair);
    }
}

TEST_F(MapperPairs, GridCountsFromADocumentAreBounded) {
    const MapperPair first = OpenByCommand(kCmMapXy);
    ASSERT_NE(first.range, nullptr);
    // A file whose grid asks for 30000 lines, as a damaged or hand-made file may.
    first.domain->Inventory[kLinesX].familySteps = 30000;
    first.domain->Modified = true;
    const std::string path = Path("wide.ma2");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*first.domain, kCmSaveAs));
    ClosePair(first);

    frame_->OpenByExtension(path);
    PumpWaitingMessages();
    const MapperPair second = LastPair();
    ASSERT_NE(second.domain, nullptr);
    // The whole grid is compared with the default: a count out of bounds brings back the default
    // grid and is not cut down to the largest count allowed.
    EXPECT_EQ(second.domain->CurrentGrid(), GridSpec{});
}

} // namespace

// A sum entry of 32,767 terms, each sent through the map, stops at a press of A: the partial
// sums of pi/16384 cis(pi n/16384) walk round the unit circle about i, and a press waiting
// when the drawing starts leaves the walk near 0.
TEST_F(MapperPairs, APressOfAEndsALongSumEntry) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    ASSERT_TRUE(testseam::ChooseMenuItem(*pair.domain, kCmNewSum));
    TDom2Win& w = *pair.domain;
    ASSERT_EQ(w.Inventory.Count(), 4);
    // Hides the grid and the map, entries 0 to 2, so that a pixel found drawn later belongs to the
    // sum and not to a grid line through the same point.
    for (int i = 0; i < 3; ++i)
        w.Inventory[i].visible = 0;
    w.Inventory[3].texts[1] = "cis(pi*n/16384)*pi/16384";
    w.Inventory[3].meshDivisions2 = 32767;
    // The text was changed directly in the inventory, so the entry is compiled again before it is
    // drawn; otherwise the drawing would not follow the new formula.
    w.CompileEntry(3);

    Repaint(w);
    // After n terms the walk has turned by pi n/16384: at n = 8192 it is a quarter round at 1 + i,
    // at n = 24576 three quarters round at -1 + i. Both points drawn means the undisturbed sum ran
    // through most of its terms.
    EXPECT_TRUE(DrawnNear(w, 1, 1));
    EXPECT_TRUE(DrawnNear(w, -1, 1));

    // The key is queued before the repaint, so an early poll of the drawing finds it. The same two
    // points must now stay blank; the first is reached after a quarter of the terms, so the stop
    // has to come before that.
    testseam::PostKey(w, 'A');
    Repaint(w);
    EXPECT_FALSE(DrawnNear(w, 1, 1));
    EXPECT_FALSE(DrawnNear(w, -1, 1));
}

// Drawn pixels of the window's client area on a lattice of every fourth pixel.
static int DrawnLatticePoints(TMap2Win& w) {
    const COLORREF background = w.GetColour(w.ColourSlots[0]);
    const TRect area = w.GetClientRect();
    TClientDC dc(w);
    int drawn = 0;
    for (int y = 0; y < area.Height(); y += 4)
        for (int x = 0; x < area.Width(); x += 4)
            drawn += dc.GetPixel(x, y) != background ? 1 : 0;
    return drawn;
}

// A frame of the domain window's animation draws the range window whole: A pressed meanwhile
// is left to the animation's loop, which reads it between frames.
TEST_F(MapperPairs, AnAnimationFrameDrawsTheRangeWindowWholeAndLeavesATheAnimation) {
    const MapperPair pair = OpenByCommand(kCmMapZ);
    ASSERT_NE(pair.range, nullptr);
    NewMap(*pair.domain);
    Repaint(*pair.range);
    const int whole = DrawnLatticePoints(*pair.range);
    // Makes sure the comparison below means something: with a nearly blank window a drawing that
    // was cut off could give the same count.
    ASSERT_GT(whole, 100);

    TDom2Win& w = *pair.domain;
    {
        // The run marks the domain as animating for as long as this block lasts; the refresh and
        // the poll both have to happen inside it.
        const TRun animation(w, kRunAnimation);
        testseam::PostKey(w, 'A');
        w.RefreshChildWindows();
        EXPECT_EQ(DrawnLatticePoints(*pair.range), whole);
        // The poll comes after the count and must still deliver the press: the range window's
        // drawing neither stopped at it nor took it out of the queue.
        EXPECT_EQ(w.PollKey(), kAbortKey);
    }
}
