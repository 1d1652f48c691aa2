#pragma once
// The box of a 3-D entry as the box dialog shows and edits it: six corner texts, whether the
// box is fixed at them (check box 272, "Feste Position" or "Sperre Position") and the entry's
// second box option (check box 271). The dialog is the generic two-flag field dialog on one
// of three templates, chosen by the entry's type; what OK means is worked out here, apart from
// the window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/SpaceGeometry.h"
#include "framework/docwin/ErrorCodes.h"

class TWindow;

struct EntryBox {
    Point3 min;
    Point3 max;
    bool fixed = false;
    bool cover = false;
};

// The dialog's fields: corner texts min x, max x, min y, max y, min z, max z (edits 211-216).
struct BoxFields {
    std::array<std::string, 6> texts;
    bool fixed = false;
    bool cover = false;
};

// What an OK of the dialog does to the entry.
struct BoxOutcome {
    ErrorCode error = kErrNone; // shown; the entry stays exactly as it was
    bool changed = false;       // new corners: recompute the box, refit and redraw
    // The flags are stored always; the corners only when changed, and they are all zero when
    // the box is no longer fixed (the automatic computation replaces them where it can).
    EntryBox box;
};

// The window's text-to-number operation (formulas allowed) and its number output.
using TextToNumber = std::function<std::uint16_t(std::string_view, Real&)>;
using NumberToText = std::function<std::string(Real)>;

// Largest number of characters a corner field takes.
inline constexpr int kBoxFieldChars = 19;

// "AUTOBOXA" for surfaces, "AUTOBOXB" for the implicit surface and the types above the point
// (ODE, recursion, intersection curve), "AUTOBOXC" for curves, segments and points.
std::string_view BoxTemplateName(std::uint16_t type);

BoxFields ShowBox(const EntryBox& box, const NumberToText& format);

// Six corner texts (min x, max x, min y, max y, min z, max z) read in the order min x, min y,
// min z, max x, max y, max z (the first error stops), each maximum at least its minimum + 1e-13
// (else error 6, "widersprüchliche Daten"); the first error code, or 0.
ErrorCode ReadBoxCorners(const std::array<std::string, 6>& texts, const TextToNumber& evaluate,
                         Point3& min, Point3& max);
// The typed fields against the box before the dialog: read in the order min x, min y, min z,
// max x, max y, max z (the first error stops), each maximum at least its minimum + 1e-13
// (else error 6, "widersprüchliche Daten").
BoxOutcome ReadBox(const EntryBox& before, const BoxFields& typed, const TextToNumber& evaluate);

// Runs the dialog modally on the fields; true on OK, when the fields hold what was typed.
bool RunBoxDialog(TWindow* parent, std::string_view templateName, BoxFields& fields);
