/*
 * Turns an entry's box into dialog texts and evaluates what was typed against the box before the
 * dialog. The steps are ShowBox, RunBoxDialog and ReadBox, each working on plain values, so the
 * entry itself is left to the caller. The caller has to look at the error before using the
 * resulting box.
 */
#include "plot3d/BoxDlg.h"

#include <cmath>

#include "framework/dialogs/GenDlg.h"
#include "graphcore/EntryTypeCodes.h"

namespace {

using namespace type_code;

constexpr Real kMinExtent = 1e-13L; // a maximum must exceed its minimum by at least this
constexpr Real kMoved = 1e-16L;     // taxicab distance of a corner that counts as moved

bool IsSurface(std::uint16_t type) {
    switch (type) {
    case kExplicitSurface:
    case kCylindricalSurface:
    case kParamSurface:
    case kTube:
    case kRevolution:
    case kPlane:
    case kSphericalSurface: return true;
    default: return false;
    }
}

Real Taxicab(const Point3& a, const Point3& b) {
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

} // namespace

std::string_view BoxTemplateName(std::uint16_t type) {
    // Tested first, so a surface gets its template whatever its code is relative to kSpacePoint.
    if (IsSurface(type))
        return "AUTOBOXA";
    if (type == kImplicitSurface || type > kSpacePoint)
        return "AUTOBOXB";
    return "AUTOBOXC";
}

BoxFields ShowBox(const EntryBox& box, const NumberToText& format) {
    return {{format(box.min.x), format(box.max.x), format(box.min.y), format(box.max.y),
             format(box.min.z), format(box.max.z)},
            box.fixed,
            box.cover};
}

ErrorCode ReadBoxCorners(const std::array<std::string, 6>& texts, const TextToNumber& evaluate,
                         Point3& min, Point3& max) {
    // Field k of the dialog: 2 * axis for the minimum, 2 * axis + 1 for the maximum.
    Real* const minima[] = {&min.x, &min.y, &min.z};
    Real* const maxima[] = {&max.x, &max.y, &max.z};
    for (int side = 0; side < 2; ++side)
        for (int axis = 0; axis < 3; ++axis) {
            Real* target = side == 0 ? minima[axis] : maxima[axis];
            // The texts alternate minimum and maximum while the loop reads all minima first: the
            // maximum of y (side 1, axis 1) is text 3.
            const std::string& text = texts[static_cast<std::size_t>(2 * axis + side)];
            // A nonzero code ends the reading; corners read before it have already been written to
            // min and max.
            if (const auto code = static_cast<ErrorCode>(evaluate(text, *target)))
                return code;
        }
    for (int axis = 0; axis < 3; ++axis)
        if (*maxima[axis] < *minima[axis] + kMinExtent)
            return kErrContradictory;
    return kErrNone;
}

BoxOutcome ReadBox(const EntryBox& before, const BoxFields& typed, const TextToNumber& evaluate) {
    BoxOutcome out;
    out.box.fixed = typed.fixed;
    out.box.cover = typed.cover;
    out.changed = typed.fixed != before.fixed;
    // A box that is not fixed ignores the corner texts, so faulty ones raise no error. The corners
    // stay zero, and a different cover flag alone does not count as a change.
    if (!typed.fixed)
        return out;
    if (const ErrorCode code = ReadBoxCorners(typed.texts, evaluate, out.box.min, out.box.max)) {
        out.error = code;
        out.changed = false;
        return out;
    }
    // Reached with a fixed box. Switching fixed on has already set changed; otherwise a new cover
    // flag or a moved corner decides.
    if (!out.changed)
        out.changed = typed.cover != before.cover || Taxicab(before.min, out.box.min) > kMoved ||
                      Taxicab(before.max, out.box.max) > kMoved;
    return out;
}

bool RunBoxDialog(TWindow* parent, std::string_view templateName, BoxFields& fields) {
    // The dialog writes into a copy, so cancelling leaves the caller's fields untouched.
    BoxFields typed = fields;
    auto& t = typed.texts;
    TGenBoolDlg dialog(parent, templateName, &typed.cover, &typed.fixed, kBoxFieldChars + 1, &t[0],
                       &t[1], &t[2], &t[3], &t[4], &t[5]);
    if (dialog.Execute() != IDOK)
        return false;
    fields = std::move(typed);
    return true;
}
