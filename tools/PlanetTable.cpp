/*
 * Prints the stored state of a planet system as text. The entry's points are laid out in blocks,
 * one per quantity, and place k in each block belongs to the same body, so a single pass over k
 * gathers a body's lines across the blocks. The values of the whole system follow at the end.
 */
#include "tools/PlanetTable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/TextHelpers.h"
#include "graphcore/PlanetEntry.h"
#include "tools/TableWinText.h"

using namespace planet;

namespace {

constexpr std::string_view kRule = "---------------------------";

// A count as it was drawn, cut toward zero.
std::string Count(Real value) {
    // Converting NaN or infinity to an integer is undefined, so these give "0"; 12.9 gives "12".
    if (!std::isfinite(value))
        return "0";
    return std::to_string(
        static_cast<long long>(std::clamp<Real>(value, -kManyPositions, kManyPositions)));
}

} // namespace

std::string PlanetTableText(const PlotItem& e, const std::function<std::string(Real)>& format,
                            int cellWidth, const PlanetTableWords& words) {
    const auto cell = [&](Real value) { return FittedCell(format(value), cellWidth); };
    // The count is limited before it serves as an index into the blocks.
    const int n = std::clamp<int>(BodyCount(e), 0, kMaxBodies);
    std::string text;
    // An entry whose points end before kDisplayCopy gives an empty text instead of a read past the
    // end.
    if (e.points.size() < kDisplayCopy)
        return text;
    // The loop runs one step past the bodies: with n = 3, k = 0, 1 and 2 are bodies and k = 3 is
    // the centre of mass.
    for (int k = 0; k <= n; ++k) {
        const auto row = [&](std::size_t block) { return e.points[block + k]; };
        text += k < n ? std::string(words.body) + " " + std::to_string(k)
                      : std::string(words.centre) + " ";
        text += std::string(kLineEnd) + std::string(kLineEnd);
        const std::array<std::pair<std::string_view, Real>, 8> lines{{
            {"x0  ", row(kStartPosition).x},
            {"y0  ", row(kStartPosition).y},
            {"x0' ", row(kStartVelocity).x},
            {"y0' ", row(kStartVelocity).y},
            {"x   ", row(kPosition).x},
            {"y   ", row(kPosition).y},
            {"x'  ", row(kVelocity).x},
            {"y'  ", row(kVelocity).y},
        }};
        for (const auto& [label, value] : lines)
            text += std::string(label) + cell(value) + std::string(kLineEnd);
        // A mass is a single number and sits in the x part of its point.
        text += std::string(words.mass) + cell(row(kMass).x) + std::string(kLineEnd);
        text += std::string(kRule) + std::string(kLineEnd);
    }
    text += std::string(words.gravity) + " " + cell(Gravity(e)) + std::string(kLineEnd);
    text += std::string(words.duration) + " " + cell(Duration(e)) + std::string(kLineEnd);
    text += std::string(words.points) + " " + Count(Positions(e)) + std::string(kLineEnd);
    text += std::string(words.computations) + " " + Count(Computations(e)) + std::string(kLineEnd);
    return text;
}
