/*
 * Turns drawing primitives into lines of PiCTeX text and sends them to one output stream.
 * WriteCommand adds the escape character and the line end and, like the other writing methods,
 * ends in Write, which drops the text while no stream is set. Lines, arrows, markers and texts go
 * out at once, whereas curves and dot lists gather in the shared curve buffer with curvePoints as
 * their count, so one must be ended before the next is begun. A picture needs PictexHead first and
 * PictexTail with the same mode last.
 */
#include "framework/pictex/PictexWriter.h"

#include <array>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "framework/frame2d/Arrowhead.h"

namespace {}

PictexWriter::PictexWriter() {
    curveOpen = std::string(1, escape) + "plot" + std::string(kLineEnd);
    curveClose = "/" + std::string(kLineEnd);
}

std::string PictexWriter::Value(Real v) const {
    return format_ ? FormatFixed(v, format_->fieldWidth, format_->decimals) : FormatFixed(v, 7, 5);
}

void PictexWriter::Write(std::string_view text) {
    if (out_)
        out_->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void PictexWriter::WriteCommand(std::string_view text) {
    std::string line(1, escape);
    line += text;
    line += kLineEnd;
    Write(line);
}

// LaTeX needs the macro files in the order prepictex, pictex, postpictex; plain TeX takes pictex
// alone. The standalone modes also define the fiverm font, which the dot marker and the shade
// symbol use, and open a vbox whose brace PictexTail closes.
void PictexWriter::PictexHead(int mode, int box) {
    const bool standalone = IsPictexStandalone(mode);
    const std::string p(1, escape);
    if (standalone)
        WriteCommand("font" + p + "fiverm = cmr5");
    if (mode == kPictexLatexStandalone)
        WriteCommand("input prepictex");
    if (mode != kPictexTexInsertable)
        WriteCommand("input pictex");
    if (mode == kPictexLatexStandalone)
        WriteCommand("input postpictex");
    if (standalone)
        WriteCommand("setbox" + std::to_string(box) + "=" + p + "vbox{");
    WriteCommand("beginpicture");
}

void PictexWriter::PictexCoordinates(const std::string& xUnit, const std::string& yUnit) {
    WriteCommand("setcoordinatesystem units <" + xUnit + "cm," + yUnit + "cm>");
}

void PictexWriter::PictexTail(int mode) {
    WriteCommand(IsPictexStandalone(mode) ? "endpicture}" : "endpicture");
}

void PictexWriter::PictexPoint(const Point2& p) {
    std::string line = Value(p.x) + " " + Value(p.y);
    line += kLineEnd;
    Write(line);
}

void PictexWriter::PictexDots() {
    WriteCommand("multiput {.} at");
}

void PictexWriter::PictexBeginDots() {
    curve.clear();
    curvePoints = 0;
}

// The buffer holds bare coordinates, because PictexBeginDots puts no plot command into it. The
// multiput line therefore goes out first, and PictexEndCurve then adds the closing slash and
// writes the points.
void PictexWriter::PictexEndDots(const Point2& last) {
    if (curvePoints == 0) {
        curve.clear();
        return;
    }
    // PictexEndCurve discards a list of fewer than two points, so the count is raised to 2 here.
    if (curvePoints == 1)
        PictexCurvePoint(last);
    PictexDots();
    PictexEndCurve();
}

void PictexWriter::PictexPhantom(const Point2& p) {
    Write(std::string(1, escape) + "put {" + escape + "phantom{.}} at ");
    PictexPoint(p);
}

void PictexWriter::PictexShadeSymbol() {
    WriteCommand("setshadesymbol <z,z,z,z> ({" + std::string(1, escape) + "fiverm .})");
}

void PictexWriter::PictexLine(const ViewFrame& view, const Point2& a, const Point2& b) {
    if (!view.InView(a.x, a.y) || !view.InView(b.x, b.y))
        return;
    WriteCommand("putrule from " + Value(a.x) + " " + Value(a.y) + " to " + Value(b.x) + " " +
                 Value(b.y));
}

void PictexWriter::PictexSegment(const ViewFrame& view, const Point2& a, const Point2& b,
                                 int dots) {
    const Real dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
    if ((dx + dy) * 5 < view.pixelSize.x)
        return;
    const std::string p(1, escape);
    if (dots > 0)
        Write(p + "setdots <" + std::to_string(dots) + "pt>" + std::string(kLineEnd));
    // A rule is always solid: a dotted line along an axis is a plot line too.
    if (dots <= 0 && (dx < 1e-16L || dy < 1e-16L)) {
        // Unlike the plot line below, this path drops the line when either end lies outside the
        // view.
        PictexLine(view, a, b);
    } else {
        std::string line = p + "plot " + Value(a.x) + " " + Value(a.y) + " " + Value(b.x) + " " +
                           Value(b.y) + " /";
        line += kLineEnd;
        Write(line);
    }
    if (dots > 0)
        Write(p + "setsolid" + std::string(kLineEnd));
}

void PictexWriter::PictexBeginCurve() {
    curve.assign(1, escape);
    curve += "plot ";
    curve += kLineEnd;
    curvePoints = 0;
}

void PictexWriter::PictexCurvePoint(const Point2& p) {
    curve += Value(p.x);
    curve += ' ';
    curve += Value(p.y);
    curve += kLineEnd;
    ++curvePoints;
}

void PictexWriter::PictexEndCurve() {
    curve += "/";
    curve += kLineEnd;
    if (curvePoints > 1)
        Write(curve);
    curve.clear();
    curvePoints = 0;
}

void PictexWriter::PictexArrow(const ViewFrame& view, const Point2& v, const Point2& tip,
                               Real length, bool filled, Real widthRatio) {
    const Point2 from = tip - v;
    // World length to centimetres: the picture's width stands for twice halfWidth, so with
    // pictureWidth 8 and halfWidth 5 a length of 0.5 gives 0.5 * 8 / 10 = 0.4 cm.
    const Real cm = length * pictureWidth / (view.halfWidth * 2);
    std::string line(1, escape);
    line += "arrow <" + FormatFixed(cm, 5, 3) + "cm> [" + FormatFixed(0.5L, 5, 3) + "," +
            FormatFixed(1.0L, 5, 3) + "] from " + FormatFixed(from.x, 7, 5) + " " +
            FormatFixed(from.y, 7, 5) + " to " + FormatFixed(tip.x, 7, 5) + " " +
            FormatFixed(tip.y, 7, 5);
    line += kLineEnd;
    Write(line);
    Point2 a, b;
    // The arrow command is already written, so without corners from ArrowheadPoints the arrow
    // simply stays unfilled.
    if (!filled || !ArrowheadPoints(v, length, view.aspect, widthRatio, a, b))
        return;
    const std::array<Point2, 3> head{tip, tip + a, tip + b};
    if (!PictexShade(head, true, 0))
        PictexShade(head, false, 0);
}

// Sizes 1 and 2 use scriptscriptstyle, 3 and 4 scriptstyle, and 5 upwards the symbol at its normal
// size; below 1, hollow is ignored. The text stops after "at " so that the caller can append the
// coordinates.
std::string PictexWriter::PictexMarker(int size, bool hollow) const {
    const std::string p(1, escape);
    std::string text = p + "put {";
    if (size < 1)
        return text + p + "fiverm .} at ";
    text += "$";
    if (size < 3)
        text += p + "scriptscriptstyle";
    else if (size < 5)
        text += p + "scriptstyle";
    return text + p + (hollow ? "circ$} at " : "bullet$} at ");
}

void PictexWriter::PictexMarkerAt(const Point2& pt, int size, bool hollow) {
    std::string line = PictexMarker(size, hollow) + Value(pt.x) + " " + Value(pt.y);
    line += kLineEnd;
    Write(line);
}

void PictexWriter::PictexDashStyle(int style, bool reset) {
    if (style < 1)
        return;
    // Stays in force for reset and for styles above 4, which have no pattern here.
    std::string_view word = "setsolid";
    if (!reset) {
        switch (style) {
        case 1: word = "setdots<2pt>"; break;
        case 2: word = "setdashes"; break;
        case 3: word = "setdashpattern<10pt,2pt,3pt,2pt>"; break;
        case 4: word = "setdashpattern<10pt,2pt,3pt,2pt,3pt,2pt>"; break;
        default: break;
        }
    }
    WriteCommand(word);
}

void PictexWriter::PictexText(std::string_view text, std::string_view orientation, const Point2& p,
                              bool math) {
    std::string line(1, escape);
    line += "put {";
    if (math)
        line += "$";
    line += text;
    if (math)
        line += "$";
    line += "} ";
    if (!orientation.empty()) {
        line += orientation;
        line += " ";
    }
    line += "at " + Value(p.x) + " " + Value(p.y);
    line += kLineEnd;
    Write(line);
}

bool PictexWriter::PictexShadeGrid(int density) {
    if (density == 1)
        return false;
    static constexpr std::array<int, 23> kSpanSteps{5, 1,  7,  8,  14, 17, 11, 9,  19, 4,  6, 18,
                                                    3, 11, 12, 22, 2,  13, 15, 20, 21, 23, 16};
    std::string span = "0.2";
    if (density != 0) {
        // Densities from 2 upwards pick a step by position and repeat after 23: density 2 gives k
        // = 5 and a span of 1.96 - 0.20 = 1.76pt, density 24 gives k = 16 and 1.32pt, and density
        // 25 is back at k = 5. A negative density takes k = 24, which is 1pt and finer than any
        // step of the table.
        const int k = density < 0 ? 24 : kSpanSteps[static_cast<std::size_t>((density - 2) % 23)];
        span = FormatFixed(1.96L - 0.04L * k, 9, 7);
    }
    WriteCommand("setshadegrid span <" + span + "pt>");
    return true;
}
