// Pasted pictures in a graph window: pasting at the click (fitted into the window), the picture
// dialog with its errors and actions, anchored pictures and what the window shows.
#include <string>

#include "framework/picwin/MetaDlg.h"
#include "tests/framework/TestPictureWindow.h"
#include "tests/support/TestColours.h"

namespace {

using testseam::Click;
using testseam::TypeText;

// Fixture for a window that, by the expected values below, is 300 x 200 pixels. Paste goes the way
// a user does, over the clipboard and EditPicture, so each test starts from a record the window
// made itself.
class PastedPictures : public PictureWindowTest {
protected:
    // A 60 x 40 picture pasted with its corner at (x, y).
    PictureRecord& Paste(int x, int y) {
        // The point has to be free: over an existing picture EditPicture opens the dialog for that
        // picture instead of pasting a new one.
        PutOnClipboard(RedPicture(60, 40));
        window_->EditPicture(x, y);
        EXPECT_FALSE(window_->Pictures.empty());
        return window_->Pictures.back();
    }
    // Empty when the clipboard holds no metafile, which is how the dialog cases tell a copy from a
    // plain delete.
    std::optional<TEnhMetaFile> OnClipboard() { return TClipboard().GetMetaFile(); }
    void Drag(TPoint from, TPoint to) { DragWithMouse(*window_, from, to); }
};

// A picture's rectangle is half open: 60 x 40 at (50, 30) fills columns 50 to 109 and rows 30 to
// 69. The probes sit on both corners and just outside the left, right and lower edge.
TEST_F(PastedPictures, APastedPictureIsDrawnAtTheClick) {
    window_->Modified = false;
    const PictureRecord& first = Paste(50, 30);
    EXPECT_EQ(window_->PixelsOf(first), TRect(50, 30, 110, 70));
    EXPECT_EQ(first.number, 0);
    EXPECT_EQ(first.anchor, kNoAnchor);
    EXPECT_TRUE(first.transparent);
    EXPECT_TRUE(window_->Modified);
    EXPECT_EQ(window_->PixelAt(50, 30), kRed);
    EXPECT_EQ(window_->PixelAt(109, 69), kBlue);
    EXPECT_EQ(window_->PixelAt(49, 30), kWhite);
    EXPECT_EQ(window_->PixelAt(110, 50), kWhite);
    EXPECT_EQ(window_->PixelAt(80, 70), kWhite);
    // Numbers go on after the last picture, also past a removed one.
    EXPECT_EQ(Paste(200, 120).number, 1);
    // One picture is left, with number 1. Numbering by count would hand out 1 a second time; going
    // on from the last record gives 2.
    window_->RemovePicture(0);
    EXPECT_EQ(Paste(120, 120).number, 2);
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

// The same right click does two things, depending on what lies under it: on free ground it pastes,
// on a picture it opens the dialog.
TEST_F(PastedPictures, ARightClickInThePasteModePastesOrEdits) {
    PutOnClipboard(RedPicture(60, 40));
    window_->MouseMode = kCmMousePastePicture;
    testseam::PostMouse(*window_, WM_RBUTTONDOWN, {50, 30}, MK_RBUTTON);
    // The click is only posted to the message queue, so nothing has happened until the queue is
    // pumped.
    PumpUntil([&] { return !window_->Pictures.empty(); });
    ASSERT_EQ(window_->Pictures.size(), 1u);
    EXPECT_EQ(window_->PixelsOf(window_->Pictures[0]), TRect(50, 30, 110, 70));
    bool edited = false;
    // The script has to be waiting before the click is posted, because the dialog runs modally
    // inside the pump below and would otherwise find nobody to close it.
    testseam::ScriptNextDialog([&](TDialog& d) {
        edited = d.TemplateName() == "METADLG";
        Click(d, IDCANCEL);
    });
    testseam::PostMouse(*window_, WM_RBUTTONDOWN, {60, 40}, MK_RBUTTON);
    // The pending count falls to zero once a dialog has taken the script, which makes it the
    // signal that the click was handled.
    PumpUntil([] { return testseam::PendingScripts() == 0; });
    EXPECT_TRUE(edited);
    EXPECT_EQ(window_->Pictures.size(), 1u);
}

TEST_F(PastedPictures, DraggingMovesThePictureWithinTheWindow) {
    Paste(50, 30);
    window_->Modified = false;
    // The picture moves by the way of the mouse, (100, 60), and keeps the grabbed spot under the
    // pointer: (50, 30) becomes (150, 90).
    Drag({60, 40}, {160, 100});
    EXPECT_EQ(window_->PixelsOf(window_->Pictures[0]), TRect(150, 90, 210, 130));
    EXPECT_TRUE(window_->Modified);
    EXPECT_EQ(window_->PixelAt(150, 90), kRed);
    EXPECT_EQ(window_->PixelAt(50, 30), kWhite);
    // Dropped outside the window it stays where it was.
    window_->Modified = false;
    // The start point lies inside the moved picture, so this is a real drag whose drop at x = -40
    // is refused, and a refused drop must not mark the document as modified.
    Drag({160, 100}, {-40, 100});
    EXPECT_EQ(window_->PixelsOf(window_->Pictures[0]), TRect(150, 90, 210, 130));
    EXPECT_FALSE(window_->Modified);
}

// A picture that does not fit is scaled down as a whole instead of being cut or pushed back, so
// its corner stays at the click. The last row needs both steps: 15 columns left make 60 x 40 into
// 15 x 10, then 6 rows left make that 9 x 6, ending at (294, 200).
TEST_F(PastedPictures, NearTheEdgesThePictureShrinksWithItsAspect) {
    const struct {
        TPoint at;
        TRect pixels;
    } cases[] = {
        {{270, 10}, {270, 10, 300, 30}},    // 30 columns left: half size
        {{10, 180}, {10, 180, 40, 200}},    // 20 rows left
        {{285, 194}, {285, 194, 294, 200}}, // both: the width first, then the height
    };
    for (const auto& c : cases) {
        // Without this an earlier picture could lie under the next click and open the dialog.
        window_->FreePictures();
        EXPECT_EQ(window_->PixelsOf(Paste(c.at.x, c.at.y)), c.pixels) << c.at.x << ", " << c.at.y;
    }
}

// The frame comes from the clipboard and may hold any numbers. The first one has a huge width and
// a negative height; in the second, right minus left does not fit into 32 bits and the height is
// zero. No sensible size follows from either, so only the corner and the window limits are
// checked.
TEST_F(PastedPictures, AnAbsurdFrameStillGivesAPictureInsideTheWindow) {
    for (TRect frame : {TRect{0, 0, 0x7FFFFFFF, -100}, TRect{0x7FFFFFFF, 0, -0x7FFFFFFF, 0}}) {
        window_->FreePictures();
        TMetaFileDC dc(TScreenDC(), frame, "");
        dc.FillRect({0, 0, 10, 10}, TBrush(kBlue));
        PutOnClipboard(dc.Close());
        window_->EditPicture(100, 50);
        ASSERT_EQ(window_->Pictures.size(), 1u);
        const TRect r = window_->PixelsOf(window_->Pictures[0]);
        EXPECT_EQ(r.left, 100);
        EXPECT_EQ(r.top, 50);
        EXPECT_LE(r.right, 300);
        EXPECT_LE(r.bottom, 200);
        window_->PixelAt(100, 50); // drawn without harm
    }
}

// Text on the clipboard is not a picture: the user gets a message, and neither the picture list
// nor the modified flag changes.
TEST_F(PastedPictures, WithoutAPictureOnTheClipboardNothingIsPasted) {
    window_->Modified = false;
    TClipboard().SetText("kein Bild");
    window_->EditPicture(50, 30);
    EXPECT_TRUE(window_->Pictures.empty());
    EXPECT_FALSE(window_->Modified);
    EXPECT_EQ(Messages(), std::vector<std::string>{"keine Grafik in der Ablage"});
}

// Hit testing must agree with drawing: the first and last pixel belong to the picture, while the
// points one step beyond each of its four edges do not.
TEST_F(PastedPictures, ThePicturesTopLeftPixelBelongsToIt) {
    Paste(50, 30);
    TPoint grab;
    TSize size;
    EXPECT_NE(window_->PictureAtPoint({50, 30}, grab, size), nullptr);
    // The grab offset is counted from the picture's corner, so the corner itself gives (0, 0).
    EXPECT_EQ(grab, TPoint(0, 0));
    EXPECT_EQ(size, TSize(60, 40));
    EXPECT_NE(window_->PictureAtPoint({109, 69}, grab, size), nullptr);
    for (TPoint miss : {TPoint{49, 30}, TPoint{50, 29}, TPoint{110, 50}, TPoint{80, 70}})
        EXPECT_EQ(window_->PictureAtPoint(miss, grab, size), nullptr) << miss.x << "," << miss.y;
}

TEST_F(PastedPictures, TheDialogShowsTheSizeInCentimetres) {
    Paste(50, 30);
    std::string width, height;
    // Both flags start with the value the test does not expect, so a script that never ran makes
    // it fail.
    bool transparent = false, anchorShown = true;
    testseam::ScriptNextDialog([&](TDialog& d) {
        width = testseam::TextOf(d, kIde1);
        height = testseam::TextOf(d, kIde2);
        transparent = testseam::IsChecked(d, kIdx3);
        // Either control being visible counts as shown, so the check below demands that the list
        // and its tick box are both hidden.
        anchorShown = testseam::IsVisible(d, kIdlAnchors) || testseam::IsVisible(d, kIdx2);
        EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Grafik bearbeiten");
        Click(d, IDCANCEL);
    });
    window_->EditPicture(60, 40);
    // 60 x 40 pixels at 96 per inch.
    EXPECT_EQ(width, " 1.59");
    EXPECT_EQ(height, " 1.06");
    EXPECT_TRUE(transparent);
    EXPECT_FALSE(anchorShown) << "a window without point objects hides the anchor list";
}

// What a run of the dialog on the first picture leaves behind.
struct Outcome {
    // The rows of the case table fill these members by position, so a new member or another order
    // has to be carried into each row.
    std::vector<std::string> messages;
    std::size_t pictures;
    bool modified;
    // Stays true when the picture is gone, as there is no record left to ask.
    bool transparent;
    // An empty rectangle when the picture is gone.
    TRect pixels;
    bool onClipboard;

    // Comparing the whole struct at once means that a side effect a row does not expect, such as a
    // stray message or a changed clipboard, fails that row too.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Each row runs one script on a freshly pasted picture and compares all that is left behind.
// Refused sizes leave the picture and the modified flag alone, copying does not count as a change,
// and cutting differs from deleting only in what is on the clipboard afterwards.
TEST_F(PastedPictures, TheDialogChangesRemovesOrCopiesThePicture) {
    using Script = void (*)(TDialog&);
    const TRect at{50, 30, 110, 70};
    const struct {
        const char* what;
        Script script;
        Outcome outcome;
    } cases[] = {
        {"OK without a change",
         [](TDialog& d) { Click(d, IDOK); },
         {{}, 1, false, true, at, false}},
        {"a new size of 2.54 x 1.27 cm",
         [](TDialog& d) {
             Click(d, kIdx1);
             // 2.54 cm are 96 pixels and 1.27 cm are 48, so the rectangle grows from its fixed
             // corner to (146, 78).
             TypeText(d, kIde1, "2.54");
             TypeText(d, kIde2, "1.27");
             Click(d, IDOK);
         },
         {{}, 1, true, true, {50, 30, 146, 78}, false}},
        {"a width below 0.1 cm",
         [](TDialog& d) {
             Click(d, kIdx1);
             TypeText(d, kIde1, "0.05");
             Click(d, IDOK);
         },
         {{"widersprüchliche Daten"}, 1, false, true, at, false}},
        {"a width past the right edge",
         [](TDialog& d) {
             Click(d, kIdx1);
             // 7 cm are about 265 pixels, and 50 + 265 = 315 lies beyond the 300 columns of the
             // window. Unlike a paste, a typed size is not shrunk to fit.
             TypeText(d, kIde1, "7");
             Click(d, IDOK);
         },
         {{"widersprüchliche Daten"}, 1, false, true, at, false}},
        {"opaque",
         [](TDialog& d) { Click(d, kIdx3), Click(d, IDOK); },
         {{}, 1, true, false, at, false}},
        {"Ausschneiden", [](TDialog& d) { Click(d, kIdbCut); }, {{}, 0, true, true, {}, true}},
        {"In Ablage kopieren",
         [](TDialog& d) { Click(d, kIdbCopy); },
         {{}, 1, false, true, at, true}},
        {"Löschen", [](TDialog& d) { Click(d, kIdbDelete); }, {{}, 0, true, true, {}, false}},
    };
    for (const auto& c : cases) {
        window_->FreePictures();
        Paste(50, 30);
        // Paste itself puts a picture on the clipboard and sets the modified flag. Both are reset
        // after it, or the outcome would show traces of the preparation.
        TClipboard().EmptyClipboard();
        testseam::ClearMessageBoxes();
        window_->Modified = false;
        testseam::ScriptNextDialog(c.script);
        window_->EditPicture(70, 50);
        // A removed picture cannot be read any more; the substitutes used then are the values
        // written in the rows for cutting and deleting.
        const bool kept = !window_->Pictures.empty();
        const Outcome seen{Messages(),
                           window_->Pictures.size(),
                           window_->Modified,
                           kept ? window_->Pictures[0].transparent : true,
                           kept ? window_->PixelsOf(window_->Pictures[0]) : TRect{},
                           OnClipboard().has_value()};
        EXPECT_EQ(seen, c.outcome) << c.what;
        // A script still waiting would mean that no dialog opened, and it would run in the dialog
        // of the next row.
        EXPECT_EQ(testseam::PendingScripts(), 0u) << c.what;
    }
}

TEST_F(PastedPictures, AnOpaquePictureCoversTheDrawingTransparentOneNot) {
    // Parts of the picture that it does not draw show the drawing, or the background box.
    TMetaFileDC dc(TScreenDC(), FrameOf(100, 100), "");
    // Only the upper left tenth of the 100 x 100 frame is painted; the rest is the part through
    // which the drawing may show.
    dc.FillRect({0, 0, 10, 10}, TBrush(kBlue));
    PutOnClipboard(dc.Close());
    const int axis = window_->XToPixel(0);
    // The picture spans columns axis - 10 to axis + 89 and rows 90 to 189, so (axis - 5, 95) is in
    // the blue square and (axis, 140) is on the axis where the picture paints nothing.
    window_->EditPicture(axis - 10, 90); // over the y axis
    ASSERT_EQ(window_->Pictures.size(), 1u);
    EXPECT_EQ(window_->PixelAt(axis - 5, 95), kBlue);
    EXPECT_EQ(window_->PixelAt(axis, 140), kRed) << "the y axis shows through";
    window_->Pictures[0].transparent = false;
    // The flag was changed directly in the record, so the window has to be told to draw again.
    window_->Invalidate(false);
    EXPECT_EQ(window_->PixelAt(axis, 140), kWhite);
    EXPECT_EQ(window_->PixelAt(axis - 5, 95), kBlue);
    EXPECT_EQ(window_->PixelAt(axis, 88), kRed) << "outside the picture";
}

TEST_F(PastedPictures, AnAnchoredPictureFollowsItsPoint) {
    window_->anchors = {{1, 1}};
    PictureRecord& picture = Paste(50, 30);
    // Copied before PictureToRelative, so it keeps the world coordinates of the paste for working
    // out the expected shift.
    const Rect4 world = picture.bounds;
    picture.anchor = 0;
    // Setting the anchor alone would make the stored bounds count from the point and move the
    // picture. This call converts them, which is why the pixels below are unchanged.
    window_->PictureToRelative(picture);
    EXPECT_EQ(window_->PixelsOf(picture), TRect(50, 30, 110, 70));
    window_->anchors[0] = {2, 0}; // one unit right and one down: 30 pixels each at this view
    // The shift is taken from the window's own conversion instead of a fixed 30, so rounding is
    // the same on both sides of the comparison.
    const int dx = window_->XToPixel(world.xMin + 1) - 50;
    const int dy = window_->YToPixel(world.yMax - 1) - 30;
    window_->Invalidate(false);
    EXPECT_EQ(window_->PixelsOf(picture), TRect(50 + dx, 30 + dy, 110 + dx, 70 + dy));
    EXPECT_EQ(window_->PixelAt(50 + dx, 30 + dy), kRed);
    EXPECT_EQ(window_->PixelAt(50, 30), kWhite);
}

// The same binding as above, made through the dialog: index 1 of the list is the point (1, 1), and
// the first point is there to show that the choice matters.
TEST_F(PastedPictures, BoundInTheDialogThePictureFollowsItsPoint) {
    window_->AnchorsAvailable = true;
    window_->anchors = {{-3, -3}, {1, 1}};
    Paste(50, 30);
    const Rect4 world = window_->Pictures[0].bounds;
    const auto bind = [](TDialog& d) {
        Click(d, kIdx2);
        testseam::Select(d, kIdlAnchors, 1);
        Click(d, IDOK);
    };
    testseam::ScriptNextDialog(bind);
    window_->EditPicture(60, 40);
    const PictureRecord& picture = window_->Pictures[0];
    EXPECT_EQ(picture.anchor, 1);
    EXPECT_EQ(window_->PixelsOf(picture), TRect(50, 30, 110, 70));
    // The point moves by one unit in x and not at all in y, so the left edge shifts and the top
    // edge keeps its place. PixelsOf looks the point up at each call and needs no redraw first.
    window_->anchors[1] = {2, 1};
    EXPECT_EQ(window_->PixelsOf(picture).left, window_->XToPixel(world.xMin + 1));
    EXPECT_EQ(window_->PixelsOf(picture).top, window_->YToPixel(world.yMax));

    // The dialog shows the binding; unticking it alone changes nothing, together with another
    // change it unbinds the picture where it stands.
    bool ticked = false;
    testseam::ScriptNextDialog([&](TDialog& d) {
        ticked = testseam::IsChecked(d, kIdx2);
        Click(d, kIdx2);
        Click(d, IDOK);
    });
    // The picture has moved with its point, so the clicks that open the dialog are taken from
    // where it stands now.
    const TRect r = window_->PixelsOf(picture);
    window_->EditPicture(r.left + 5, r.top + 5);
    EXPECT_TRUE(ticked);
    EXPECT_EQ(picture.anchor, 1);
    testseam::ScriptNextDialog([](TDialog& d) {
        Click(d, kIdx2);
        Click(d, kIdx3);
        Click(d, IDOK);
    });
    window_->EditPicture(r.left + 5, r.top + 5);
    EXPECT_EQ(picture.anchor, kNoAnchor);
    EXPECT_FALSE(picture.transparent);
    // Unbinding converts the bounds back with the point's present position; returning to the place
    // of the original paste would be wrong.
    EXPECT_EQ(window_->PixelsOf(picture), r);
}

} // namespace
