/*
 * Turns the texts of two graphs and a shape into strings for a 3-D window: parametric faces in t
 * and u, and the integrand of the volume. Everything is assembled by JoinFormula, whose refusal of
 * an overlong text travels up as false through Face and BuildFaces to BuildSectionFaces, which
 * then drops the faces already made. Inserted texts are bracketed wherever a neighbouring operator
 * could otherwise split them.
 */
#include "plot2d/SolidTexts.h"

#include <cmath>
#include <numbers>

#include "formula/FormulaText.h"
#include "graphcore/PlotItem.h"

namespace {

constexpr Real kHalfTurn = std::numbers::pi_v<Real>;

// The texts of one face; false when one is too long.
bool Face(std::vector<SectionFace>& faces, std::string_view x,
          std::initializer_list<std::string_view> y, std::initializer_list<std::string_view> z,
          Real tFrom, Real tTo) {
    SectionFace face;
    face.tFrom = tFrom;
    face.tTo = tTo;
    if (!JoinFormula(face.xyz[0], {x}) || !JoinFormula(face.xyz[1], y) ||
        !JoinFormula(face.xyz[2], z))
        return false;
    faces.push_back(std::move(face));
    return true;
}

bool BuildFaces(const SectionInput& in, std::vector<SectionFace>& faces) {
    const std::string& f = in.f;
    const std::string& g = in.g;
    const std::string& u = in.u;
    // m is the midline between the graphs; w is the height for shapes that take one, else the
    // width f-(g). w carries its own brackets, so a factor such as t can stand directly before it.
    // base runs from g at t = 0 to f at t = 1.
    std::string m, w, base;
    if (!JoinFormula(m, {"0.5(", f, "+(", g, "))"}) ||
        !(UsesHeight(in.shape) ? JoinFormula(w, {"(", in.h, ")"})
                               : JoinFormula(w, {"(", f, "-(", g, "))"})) ||
        !JoinFormula(base, {"t(", f, ")+(1-t)(", g, ")"}))
        return false;
    // In a mirrored solid the base plane lies inside, so the base face is left out.
    const bool doubled = in.doubled;
    if (!doubled && !Face(faces, u, {base}, {"0.0"}, 0, 1))
        return false;
    switch (in.shape) {
    case SectionShape::Square:
    case SectionShape::Rectangle: {
        const Real from = doubled ? -1 : 0;
        return Face(faces, u, {g}, {"t", w}, from, 1) && Face(faces, u, {f}, {"t", w}, from, 1) &&
               Face(faces, u, {base}, {w}, 0, 1) &&
               (!doubled || Face(faces, u, {base}, {"-", w}, 0, 1));
    }
    case SectionShape::Equilateral:
    case SectionShape::Isosceles: {
        std::string z;
        // At t = 1 both walls meet over the midline; an equilateral section of width 2 has its
        // apex at sqrt(0.75)*2, about 1.73.
        if (!JoinFormula(z, {in.shape == SectionShape::Equilateral ? "t*sqrt(0.75)" : "t", w}))
            return false;
        for (const std::string* side : {&g, &f}) {
            const std::initializer_list<std::string_view> y{"t(", m, ")+(1-t)(", *side, ")"};
            if (!Face(faces, u, y, {z}, 0, 1) || (doubled && !Face(faces, u, y, {"-", z}, 0, 1)))
                return false;
        }
        return true;
    }
    case SectionShape::HalfDisc:
    case SectionShape::HalfEllipse: {
        // t = 0 lies on f and t = pi on g. With f = 3 and g = 1 the half disc is y = 2+cos(t), z =
        // sin(t); a full turn adds the mirrored half.
        const std::string_view r = in.shape == SectionShape::HalfDisc ? "0.5" : "";
        return Face(faces, u, {m, "+0.5(", f, "-(", g, "))cos(t)"}, {r, w, "sin(t)"}, 0,
                    doubled ? 2 * kHalfTurn : kHalfTurn);
    }
    }
    return false;
}

} // namespace

Real SectionAreaFactor(SectionShape shape, bool doubled) {
    Real k = 1;
    switch (shape) {
    case SectionShape::Square: k = 1; break;
    case SectionShape::Equilateral: k = std::sqrt(3.0L) / 4; break;
    case SectionShape::HalfDisc: k = kHalfTurn / 8; break;
    case SectionShape::Rectangle: k = 1; break;
    case SectionShape::Isosceles: k = 0.5L; break;
    case SectionShape::HalfEllipse: k = kHalfTurn / 4; break;
    }
    // A doubled half disc gives pi/4, the factor of a full disc of diameter w.
    return doubled ? 2 * k : k;
}

bool UsesHeight(SectionShape shape) {
    return shape == SectionShape::Rectangle || shape == SectionShape::Isosceles ||
           shape == SectionShape::HalfEllipse;
}

bool JoinFormula(std::string& out, std::initializer_list<std::string_view> parts) {
    std::size_t n = 0;
    for (std::string_view p : parts)
        n += p.size();
    if (n > kFormulaTextChars)
        return false;
    // Built apart from out, so a part may be a view of out itself.
    std::string joined;
    joined.reserve(n);
    for (std::string_view p : parts)
        joined += p;
    out = std::move(joined);
    return true;
}

bool ReplaceVariableX(const FormulaEngine& w, std::string& text, std::string_view replacement) {
    constexpr int kLetterX = 'X' - '@';
    std::string marked = text;
    MarkParamLetter(w, marked, kLetterX);
    // A marked X counts with the replacement's length: "x^2+x" with "(1(1-u)+3u)" gives 3 + 2*11 =
    // 25 characters.
    std::size_t n = 0;
    for (char c : marked)
        n += c == kPlaceholder ? replacement.size() : 1;
    if (n > kFormulaTextChars)
        return false;
    ReplacePlaceholder(marked, replacement, kFormulaTextChars);
    text = std::move(marked);
    return true;
}

bool BuildSectionFaces(const SectionInput& in, std::vector<SectionFace>& faces) {
    faces.clear();
    if (!BuildFaces(in, faces)) {
        faces.clear();
        return false;
    }
    return true;
}

bool SectionVolumeText(std::string_view f, std::string_view g, std::string_view h,
                       SectionShape shape, std::string& out) {
    return UsesHeight(shape) ? JoinFormula(out, {"(", f, "-(", g, "))(", h, ")"})
                             : JoinFormula(out, {"(", f, "-(", g, "))^2"});
}
