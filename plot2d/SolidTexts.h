#pragma once
// The formula texts of the solids that the 2-D window hands to a linked 3-D window: the faces
// of a solid over the region between two graphs f (above) and g (below) whose cross-sections
// perpendicular to the x-axis are squares, triangles, half discs, rectangles or half ellipses,
// and the integrand of its volume. Every text is a formula text of at most 255 characters; a
// text that would be longer is refused whole, never cut.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Complex.h"

class FormulaEngine;

// The cross-section of a section solid, with w(x) = f(x) - g(x) and the height h(x).
enum class SectionShape : std::uint8_t {
    Square = 1,      // w^2
    Equilateral = 2, // (sqrt(3)/4) w^2
    HalfDisc = 3,    // (pi/8) w^2
    Rectangle = 4,   // w h
    Isosceles = 5,   // (1/2) w h
    HalfEllipse = 6, // (pi/4) w h
};
// The area of the cross-section divided by w^2 (shapes 1-3) or by w h (shapes 4-6), doubled
// when each section is mirrored below the base plane.
Real SectionAreaFactor(SectionShape shape, bool doubled);
// Shapes 4-6 take the height formula.
bool UsesHeight(SectionShape shape);

// The parts joined into out; false, and out unchanged, when the result would be longer than a
// formula text may be.
bool JoinFormula(std::string& out, std::initializer_list<std::string_view> parts);
// Every X that the parser reads as the variable X (either case) replaced by the replacement;
// names that hold an x, such as "exp" or "max", stay. False, and the text unchanged, when the
// result would be longer than a formula text may be.
bool ReplaceVariableX(const FormulaEngine& w, std::string& text, std::string_view replacement);

// One face of a section solid: x, y, z of T and U, with T over tFrom..tTo.
struct SectionFace {
    std::array<std::string, 3> xyz;
    Real tFrom = 0;
    Real tTo = 1;
};
// What a section solid is made of: the graphs' y texts f and g and the height text h with the
// position along the solid (u) in place of X.
struct SectionInput {
    std::string f, g, h, u;
    SectionShape shape = SectionShape::Square;
    bool doubled = false;
};
// The faces of the solid (at most four): the base when not doubled, then the walls, top and
// bottom of the shape. False when a text would be too long; faces is then empty.
bool BuildSectionFaces(const SectionInput& in, std::vector<SectionFace>& faces);
// The integrand of the volume in X: "(f-(g))^2" for shapes 1-3, "(f-(g))(h)" for 4-6; false
// when it would be too long.
bool SectionVolumeText(std::string_view f, std::string_view g, std::string_view h,
                       SectionShape shape, std::string& out);
// The position along the solid between the interval ends: "u" when neither end is tied to a
// parameter letter, else "(" A "(1-u)" S B "u)" with u over 0..1, A the min letter or value, B
// the max letter or |max|, S "+" for a letter or a positive max, else "-". letters are 0 or
// 1..23 (A..W); the values are formatted by format.
template <class Format>
std::string SectionPosition(Real min, Real max, int minLetter, int maxLetter, Format format) {
    if (minLetter == 0 && maxLetter == 0)
        return "u";
    const auto letter = [](int k) { return std::string(1, static_cast<char>('@' + k)); };
    const std::string a = minLetter != 0 ? letter(minLetter) : format(min);
    const std::string b = maxLetter != 0 ? letter(maxLetter) : format(max < 0 ? -max : max);
    const char* s = maxLetter != 0 || max > 0 ? "+" : "-";
    return "(" + a + "(1-u)" + s + b + "u)";
}
