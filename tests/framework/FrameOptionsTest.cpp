// The option commands of the 2-D frame driven through its menu and the real input dialogs:
// pen widths, character codes, axis names, zoom factor and shift fraction, and the pens.
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/Dialog.h"
#include "tests/framework/TestGridWindow.h"

namespace {

using testseam::Click;
using testseam::ScriptNextDialog;
using testseam::TextOf;
using testseam::TypeText;

constexpr int kField = kIde1, kPrompt = kIdt1;

// What the input dialog showed when it was answered.
struct Shown {
    std::string caption, prompt, value;
};

// Answers the next one-line input dialog with the text, or cancels it when text is null.
void Answer(const char* text, Shown* shown = nullptr) {
    // The script is set before the command opens the dialog and runs only then, so the text and
    // the target of the pointer must still exist at that time.
    ScriptNextDialog([text, shown](TDialog& d) {
        // Read before anything is typed, so the value is the one the dialog offers. Caption and
        // prompt may hold umlauts and are converted to match the UTF-8 literals.
        if (shown)
            *shown = {Cp1252ToUtf8(d.GetCaption()), Cp1252ToUtf8(TextOf(d, kPrompt)),
                      TextOf(d, kField)};
        if (!text) {
            Click(d, IDCANCEL);
            return;
        }
        TypeText(d, kField, text);
        Click(d, IDOK);
    });
}

class FrameOptions : public GridWindowTest {
protected:
    // Runs the menu command with the entry; the messages it showed.
    std::vector<std::string> Run(UINT command, const char* entry, Shown* shown = nullptr) {
        // Messages of an earlier command would otherwise be counted with those of this one.
        testseam::ClearMessageBoxes();
        Answer(entry, shown);
        EXPECT_TRUE(testseam::ChooseMenuItem(*window_, command));
        return Messages();
    }
    bool Checked(UINT id) { return testseam::MenuItem(*window_, id).checked; }
};

// The expected messages are compared as whole lists, so a surplus message fails a test just as a
// missing one does.
const std::vector<std::string> kNone;
const std::vector<std::string> kNotPositive{"positiver Wert?"};
const std::vector<std::string> kOutOfRange{"jenseits der Grenzen"};

TEST_F(FrameOptions, PenWidthsTakeWholeNumbersOfZeroAndMore) {
    struct Case {
        UINT command;
        const char* entry;
        std::vector<std::string> messages;
        int axisScreen, axisPrint, gridScreen, gridPrint;
        bool modified;
    };
    // The rows build on each other: each starts with the widths the previous row left, so their
    // order matters. 40000 exceeds the 16-bit maximum of 32767, and 70000 cut to 16 bits would
    // pass as 4464, yet both must be refused. Text after the number is ignored, as "3 Pixel"
    // shows.
    const Case cases[] = {
        {kCmAxisWidthPrint, "0", kNone, 1, 1, 1, 2, true}, // print widths are at least 1
        {kCmAxisWidthScreen, "0", kNone, 0, 1, 1, 2, true},
        {kCmAxisWidthScreen, "-1", kNotPositive, 0, 1, 1, 2, false},
        {kCmGridWidthPrint, "40000", kNotPositive, 0, 1, 1, 2, false},
        {kCmGridWidthPrint, "70000", kNotPositive, 0, 1, 1, 2, false},
        {kCmGridWidthScreen, "3 Pixel", kNone, 0, 1, 3, 2, true},
        {kCmGridWidthScreen, "3", kNone, 0, 1, 3, 2, false}, // the same value
        {kCmGridWidthPrint, "4", kNone, 0, 1, 3, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.entry);
        // Cleared for each row, so the flag tells whether this entry alone changed the document;
        // refused and unchanged values must leave it clear.
        window_->Modified = false;
        EXPECT_EQ(Run(c.command, c.entry), c.messages);
        EXPECT_EQ(Axes().axisWidth,
                  (AxisPair<std::int16_t>{std::int16_t(c.axisScreen), std::int16_t(c.axisPrint)}));
        EXPECT_EQ(Axes().gridWidth,
                  (AxisPair<std::int16_t>{std::int16_t(c.gridScreen), std::int16_t(c.gridPrint)}));
        EXPECT_EQ(window_->Modified, c.modified);
    }
    // Cancelling opens the dialog just to read its texts; the value offered is the last one
    // accepted.
    Shown shown;
    Run(kCmGridWidthScreen, nullptr, &shown);
    EXPECT_EQ(shown.caption, "Eingabe");
    EXPECT_EQ(shown.prompt, "Stiftbreite für Anzeige");
    EXPECT_EQ(shown.value, "3");
    Run(kCmAxisWidthPrint, nullptr, &shown);
    EXPECT_EQ(shown.prompt, "Stiftbreite für Ausdruck");
}

// The axis grows to both sides of its column: with width 3 it covers c0 - 1 to c0 + 1, and c0 + 3
// stays white. Layer 1 must be invalid after the command, so that the old narrow axis is not kept.
TEST_F(FrameOptions, AxisWidthOnScreenWidensTheDrawnAxis) {
    Axes().axesShown = true;
    const int c0 = window_->XToPixel(0), row = window_->YToPixel(2.5L);
    EXPECT_EQ(window_->PixelAt(c0, row), RGB(255, 0, 0));
    EXPECT_EQ(window_->PixelAt(c0 + 1, row), RGB(255, 255, 255));
    Run(kCmAxisWidthScreen, "3");
    EXPECT_FALSE(window_->LayerValid(1));
    EXPECT_EQ(window_->PixelAt(c0 - 1, row), RGB(255, 0, 0));
    EXPECT_EQ(window_->PixelAt(c0 + 1, row), RGB(255, 0, 0));
    EXPECT_EQ(window_->PixelAt(c0 + 3, row), RGB(255, 255, 255));
}

TEST_F(FrameOptions, CharacterCodesLieBetween32And255) {
    struct Case {
        UINT command;
        const char* entry; // null: cancelled
        std::vector<std::string> messages;
        int piChar, hyphenCode;
        bool longHyphen;
    };
    // These rows are cumulative too. The limits 32 and 255 are accepted, while 31, 256 and text
    // that is no number get the same message. For the long hyphen a valid code also switches the
    // option on, a refused one leaves it as it was, and cancelling switches it off but keeps the
    // code 45.
    const Case cases[] = {
        {kCmPiSymbol, "31", kOutOfRange, 112, 150, false},
        {kCmPiSymbol, "256", kOutOfRange, 112, 150, false},
        {kCmPiSymbol, "Pi", kOutOfRange, 112, 150, false},
        {kCmPiSymbol, "32", kNone, 32, 150, false},
        {kCmPiSymbol, "255", kNone, 255, 150, false},
        {kCmLongHyphen, nullptr, kNone, 255, 150, false}, // cancel while off: nothing
        {kCmLongHyphen, "300", kOutOfRange, 255, 150, false},
        {kCmLongHyphen, "45", kNone, 255, 45, true},
        {kCmLongHyphen, nullptr, kNone, 255, 45, false}, // cancel switches it off
    };
    for (const Case& c : cases) {
        // A null entry stands for cancelling and must not be appended to a string.
        SCOPED_TRACE(std::to_string(c.command) + " " + (c.entry ? c.entry : "cancel"));
        EXPECT_EQ(Run(c.command, c.entry), c.messages);
        EXPECT_EQ(Axes().piChar, c.piChar);
        EXPECT_EQ(Axes().hyphenCode, c.hyphenCode);
        EXPECT_EQ(Axes().longHyphen, c.longHyphen);
        EXPECT_EQ(Checked(kCmLongHyphen), c.longHyphen);
    }
    Shown shown;
    Run(kCmPiSymbol, nullptr, &shown);
    EXPECT_EQ(shown.caption, "Aschenskala Pi symbol");
    EXPECT_EQ(shown.prompt, "verwendet ASCII-Wert");
    EXPECT_EQ(shown.value, "255");
    Run(kCmLongHyphen, nullptr, &shown);
    EXPECT_EQ(shown.caption, "Bindestrich verlängern");
    EXPECT_EQ(shown.prompt, "ASCII Wert für Bindestrich");
}

TEST_F(FrameOptions, CancellingTheLongHyphenRedrawsOnlyWhenItWasOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        Axes().longHyphen = on;
        // Carries out any pending paint first, so that the counter read below grows only through
        // the command.
        window_->UpdateWindow();
        window_->Modified = false;
        const int paints = window_->paints;
        Run(kCmLongHyphen, nullptr);
        EXPECT_FALSE(Axes().longHyphen);
        window_->UpdateWindow();
        EXPECT_EQ(window_->paints, paints + (on ? 1 : 0));
        // Cancelling while the option is off changes nothing, so the document must not be marked
        // as modified then.
        EXPECT_EQ(window_->Modified, on);
    }
}

TEST_F(FrameOptions, AxisNamesTakeNineteenCharactersEach) {
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.TemplateName(), "AXVBLS");
        EXPECT_EQ(TextOf(d, kIde1), "x");
        EXPECT_EQ(TextOf(d, kIde3), "z");
        TypeText(d, kIde1, "t");
        TypeText(d, kIde2, "Geschwindigkeit in km/h");
        Click(d, IDOK);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmAxisNames));
    // The second name is cut after 19 characters, which here keeps the blank after "in"; the third
    // field was not touched and keeps its name.
    EXPECT_EQ(Axes().axisNames, (std::array<std::string, 3>{"t", "Geschwindigkeit in ", "z"}));
    EXPECT_FALSE(window_->LayerValid(1));
    ScriptNextDialog([](TDialog& d) {
        TypeText(d, kIde1, "u");
        Click(d, IDCANCEL);
    });
    // Calls the handler directly; the name typed before cancelling must be discarded.
    window_->CmAxisNames();
    EXPECT_EQ(Axes().axisNames[0], "t");
}

TEST_F(FrameOptions, ZoomFactorAndShiftFractionAcceptFormulas) {
    Shown shown;
    EXPECT_EQ(Run(kCmZoomFactor, "2", &shown), kNone);
    EXPECT_EQ(shown.prompt, "Zoom-Faktor");
    EXPECT_EQ(shown.value, "1.01000");
    EXPECT_DOUBLE_EQ(double(View().zoomFactor), 2.0);
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmZoomOut));
    // Zooming out multiplies the half width by the factor: 5 * 2 = 10.
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 10.0);

    // 1e-17 is positive but still refused as too small. Unlike the pen widths, a refused factor
    // marks the document as modified.
    for (const char* bad : {"0", "-1", "1e-17"}) {
        window_->Modified = false;
        EXPECT_EQ(Run(kCmZoomFactor, bad), kNotPositive) << bad;
        EXPECT_TRUE(window_->Modified); // also after a refused entry
    }
    // An incomplete formula gives exactly one message, whose text is left open, and the factor
    // stays at 2.
    EXPECT_EQ(Run(kCmZoomFactor, "2*").size(), 1u); // the formula's error
    EXPECT_DOUBLE_EQ(double(View().zoomFactor), 2.0);
    EXPECT_EQ(Run(kCmZoomFactor, "sqrt(2)"), kNone);
    EXPECT_NEAR(double(View().zoomFactor), 1.41421356, 1e-8);

    // The formula gives 10, which is stored as the fraction 0.1.
    EXPECT_EQ(Run(kCmShiftFraction, "5*2", &shown), kNone);
    EXPECT_EQ(shown.prompt, "Anteil");
    EXPECT_EQ(shown.value, "1.00");
    EXPECT_NEAR(double(View().shiftFraction), 0.1, 1e-18);
    const Real x = View().viewCentre.x;
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmShiftRight));
    // The fraction refers to the whole width of the view, twice the half width: 0.1 * 2 * 10 moves
    // the centre by 2.
    EXPECT_NEAR(double(View().viewCentre.x - x), 0.2 * double(View().halfWidth), 1e-12);
    EXPECT_EQ(Run(kCmShiftFraction, "0"), kNotPositive);
    EXPECT_NEAR(double(View().shiftFraction), 0.1, 1e-18);
}

TEST_F(FrameOptions, FilledArrowheadsToggleWithTheirCheckMark) {
    window_->UpdateWindow();
    window_->Modified = false;
    int paints = window_->paints;
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmFilledArrows));
    EXPECT_TRUE(Axes().filledArrows);
    EXPECT_TRUE(Checked(kCmFilledArrows));
    EXPECT_TRUE(window_->Modified);
    window_->UpdateWindow();
    EXPECT_EQ(window_->paints, paints); // no arrowheads shown: nothing to redraw
    // Set directly on the settings, which paints nothing by itself, so the one extra paint below
    // comes from the toggle.
    Axes().axesShown = Axes().arrowsShown = true;
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmFilledArrows));
    EXPECT_FALSE(Axes().filledArrows);
    EXPECT_FALSE(Checked(kCmFilledArrows));
    window_->UpdateWindow();
    EXPECT_EQ(window_->paints, paints + 1);
}

TEST_F(FrameOptions, PensFollowTheOutput) {
    // Style -1 gives the null pen, and 7, beyond the known styles, falls back to a solid one.
    const struct {
        int style;
        int platformStyle;
    } styles[] = {{-1, PS_NULL},   {0, PS_SOLID},      {1, PS_DOT},  {2, PS_DASH},
                  {3, PS_DASHDOT}, {4, PS_DASHDOTDOT}, {7, PS_SOLID}};
    for (const auto& s : styles)
        EXPECT_EQ(window_->MakePenFromParts(4, 1, s.style).GetStyle(), s.platformStyle) << s.style;

    // On screen a pen in the background's colour is swapped for black so that it stays visible.
    EXPECT_EQ(window_->MakePen({4, 2, 0}).GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(window_->MakePen({kPaletteWhite, 2, 0}).GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(window_->MakePen({4, 2, 0}).GetWidth(), 2);
    // A document's width beyond the dialog's range is drawn within it.
    EXPECT_EQ(window_->MakePen({4, 30000, 0}).GetWidth(), 30);
    EXPECT_EQ(window_->MakePen({4, -7, 0}).GetWidth(), 0);
    window_->Printing = true;
    window_->ExtraPrintPenWidth = 1;
    window_->ScaledOutput = true;
    window_->OutputFactor = 9;
    // (2 + 1) * 9 = 27; adding after scaling would give 19. In print the red pen also turns black.
    EXPECT_EQ(window_->MakePen({4, 2, 0}).GetWidth(), 27); // the offset first, then the factor
    EXPECT_EQ(window_->MakePen({4, 2, 0}).GetColor(), RGB(0, 0, 0));
    // A scaled pen gets the same offset and factor, (1 + 1) * 9 = 18, but keeps the colour it is
    // given even in print.
    const TPen scaled = window_->MakeScaledPen(RGB(1, 2, 3), 1, PS_DASH);
    EXPECT_EQ(scaled.GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(scaled.GetStyle(), PS_DASH);
    EXPECT_EQ(scaled.GetWidth(), 18);
    window_->Printing = window_->ScaledOutput = false;

    // A pen of style -1 draws nothing, style 7 a solid line.
    TBitmap bitmap(20, 20);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect({0, 0, 20, 20}, TBrush(RGB(255, 255, 255)));
    // Both lines run across the bitmap in the same way, so only the pen's style decides whether a
    // row stays white or turns red.
    for (auto [style, row] : {std::pair{-1, 5}, {7, 10}}) {
        dc.SelectObject(window_->MakePenFromParts(4, 1, style));
        dc.MoveTo(0, row);
        dc.LineTo(20, row);
    }
    for (int x : {0, 7, 15}) {
        EXPECT_EQ(dc.GetPixel(x, 5), RGB(255, 255, 255));
        EXPECT_EQ(dc.GetPixel(x, 10), RGB(255, 0, 0));
    }
    // Takes the bitmap out of the context before the two are destroyed.
    dc.RestoreBitmap();
}

} // namespace
