#pragma once
// PiCTeX output of the 2-D frame: while an export runs, the drawing routines write their lines,
// arrows, markers and texts as PiCTeX commands instead of drawing them. Every line ends with
// CR LF; coordinates are world coordinates in the window's number format.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "framework/docwin/NumberFormatSettings.h"
#include "framework/frame2d/ViewFrame.h"

// Output modes of an export: a standalone TeX or LaTeX2e file that sets a box, a TeX picture
// that loads the macros itself, and a picture to insert where the macros are loaded.
inline constexpr int kPictexTexStandalone = 0;
inline constexpr int kPictexLatexStandalone = 1;
inline constexpr int kPictexTexCompilable = 2;
inline constexpr int kPictexTexInsertable = 3;
inline constexpr bool IsPictexStandalone(int mode) {
    return mode == kPictexTexStandalone || mode == kPictexLatexStandalone;
}

class PictexWriter {
public:
    PictexWriter();

    // State of an export: the command prefix, the curve texts, the running flag, the pending
    // curve and its point count, the TeX picture width in centimetres.
    char escape = '\\';
    std::string curveOpen;
    std::string curveClose;
    bool running = false;
    std::string curve;
    int curvePoints = 0;
    Real pictureWidth = 8;

    // Where the commands go (the open .tex file); nothing is written without it.
    void SetOutput(std::ostream* out) { out_ = out; }
    // The window's number format, whose field width and decimals write the coordinates (7 and
    // 5 without one). The format must outlive the writer.
    void SetNumberFormat(const NumberFormatSettings& format) { format_ = &format; }
    std::string Value(Real v) const;

    // The lines before the picture for the mode, ending with the beginpicture line; the
    // standalone modes set box `box`.
    void PictexHead(int mode, int box);
    // The coordinate system in centimetres per world unit.
    void PictexCoordinates(const std::string& xUnit, const std::string& yUnit);
    // The endpicture line, closing the box in the standalone modes.
    void PictexTail(int mode);
    // One coordinate line, for lists opened by other commands.
    void PictexPoint(const Point2& p);
    // Opens a list of dots; the caller writes the points with PictexPoint.
    void PictexDots();
    // A list of dots gathered point by point: begun empty, a point added with
    // PictexCurvePoint, written at its end as one list; a single point, `last`, is written
    // twice, since a list needs two; nothing without points.
    void PictexBeginDots();
    void PictexEndDots(const Point2& last);
    // An invisible dot at p that widens the picture's box.
    void PictexPhantom(const Point2& p);
    // The symbol that shadings are drawn with.
    void PictexShadeSymbol();

    // A rule from a to b when both lie in the view; else nothing.
    void PictexLine(const ViewFrame& view, const Point2& a, const Point2& b);
    // A segment: nothing when shorter than a fifth of a pixel (taxicab length); a solid one
    // along an axis is a rule, any other a two-point plot line; with dots > 0 the line is
    // dotted ("setdots" of that many points) and the style is solid again after it.
    void PictexSegment(const ViewFrame& view, const Point2& a, const Point2& b, int dots);
    // The pending curve: begun empty, one line per point, written at its end when it has two
    // points or more.
    void PictexBeginCurve();
    void PictexCurvePoint(const Point2& p);
    void PictexEndCurve();
    // An arrow from tip - v to the tip with a head of world length `length`; a filled head is
    // shaded through the corners of the arrowhead (aspect and width ratio of the frame).
    void PictexArrow(const ViewFrame& view, const Point2& v, const Point2& tip, Real length,
                     bool filled, Real widthRatio);
    // The start of a marker line for the size (below 1: a dot in the five-point font).
    std::string PictexMarker(int size, bool hollow) const;
    void PictexMarkerAt(const Point2& p, int size, bool hollow);
    // Line style before a line (1 dots, 2 dashes, 3 and 4 dash patterns) or, with reset, solid
    // after it; nothing for styles below 1.
    void PictexDashStyle(int style, bool reset);
    // A text placed with an orientation option such as "[t]" or "[r]" (none: centred); with
    // math in "$...$".
    void PictexText(std::string_view text, std::string_view orientation, const Point2& p,
                    bool math);

    // The shading grid for a density; false and nothing written for density 1.
    bool PictexShadeGrid(int density);
    // Column shading of a polygon that is monotone along the sweep axis (x with vertical, else
    // y); false, and no columns written, when it cannot be shaded that way.
    bool PictexShade(std::span<const Point2> points, bool vertical, int density);

    // A command line: the command prefix, the text and the line end.
    void WriteCommand(std::string_view text);

private:
    void Write(std::string_view text);

    std::ostream* out_ = nullptr;
    const NumberFormatSettings* format_ = nullptr;
};
