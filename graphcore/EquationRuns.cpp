/*
 * Finds out which edit fields, check boxes, radio buttons and labels belong to a graph type. For
 * each kind of control a table lists IDs in runs, one run after another in the order of the type
 * codes, with -1 closing a run. ForType turns the last two digits of the code into a run number,
 * RunTable picks the table by the hundreds, and FindIdRun walks to the start of the run. The IDs
 * up to the next value that is not positive become set bits in the result.
 */
#include "graphcore/EquationRuns.h"

#include <array>

namespace {

// ---- 2-D types, runs for 201 to 219 ----
constexpr std::int16_t kEdits2D[] = {12, 15, 21, 23, 27, -1,             // 201
                                     13, 15, 21, 23, 27, -1,             // 202
                                     11, 12, 15, 21, 23, 27, 34, 35, -1, // 203
                                     14, 18, 27, -1,                     // 204
                                     11, 12, 13, 14, 27, 35, -1,         // 205
                                     12, 15, 21, 23, 27, -1,             // 206
                                     15, 21, 23, 27, 34, 35, 36, -1,     // 207
                                     11, 12, 13, 27, -1,                 // 208
                                     11, 12, 13, 27, -1,                 // 209
                                     11, 12, 14, 15, 25, 26, 27, -1,     // 210
                                     13, 25, 26, 27, -1,                 // 211
                                     11, 12, -1,                         // 212
                                     12, 15, 21, 23, 25, 27, -1,         // 213
                                     -1,                                 // 214
                                     14, 27, -1,                         // 215
                                     -1, -1,                             // 216, 217
                                     11, 12, 16, 17, 27, 35, -1,         // 218
                                     0};                                 // 219 and above: none
// Runs are found by counting the -1 entries, so a type without controls still needs its own -1, as
// 207 and 208 have here. Leaving one out would give the types after it the controls of their
// neighbours.
constexpr std::int16_t kChecks2D[] = {1,  2,  -1,                        // 201
                                      2,  -1,                            // 202
                                      1,  6,  -1,                        // 203
                                      1,  2,  3,  4,  -1,                // 204
                                      5,  -1,                            // 205
                                      1,  -1,                            // 206
                                      -1, -1,                            // 207, 208
                                      2,  3,  5,  6,  7,  -1,            // 209
                                      2,  4,  6,  -1,                    // 210
                                      4,  -1,                            // 211
                                      4,  6,  -1,                        // 212
                                      1,  2,  -1,                        // 213
                                      -1, -1, -1, -1,                    // 214 to 217
                                      2,  6,  -1,                        // 218
                                      0};
// The closing 0 stands where the run of 212 would begin. It is not positive, so that type gets no
// radio buttons, and for higher types the search runs on to the end of the table with the same
// effect.
constexpr std::int16_t kRadios2D[] = {-1, -1, -1, -1,              // 201 to 204
                                      1,  2,  3,  4,  5, 6, 7, -1, // 205
                                      -1,                          // 206
                                      1,  2,  -1,                  // 207
                                      1,  2,  3,  -1,              // 208
                                      1,  2,  -1,                  // 209
                                      1,  2,  3,  -1,              // 210
                                      1,  2,  -1,                  // 211
                                      0};
// Fifteen runs come before the 0, so 215 is the last type with a run of its own and those above it
// have no labels.
constexpr std::int16_t kLabels2D[] = {-1, -1, -1, -1,     // 201 to 204
                                      1,  2,  3,  4,  -1, // 205
                                      -1, -1, -1,         // 206 to 208
                                      1,  2,  3,  -1,     // 209
                                      -1, -1,             // 210, 211
                                      1,  2,  -1,         // 212
                                      -1, -1,             // 213, 214
                                      1,  -1,             // 215
                                      0};

// ---- 3-D types, runs for 301 to 317 ----
constexpr std::int16_t kEdits3D[] = {
    13, 16, 17, 19, 20, 21, 22, 23, 24, 27, -1,                     // 301
    13, 16, 17, 19, 20, 21, 22, 23, 24, 27, -1,                     // 302
    11, 12, 13, 16, 17, 19, 20, 21, 22, 23, 24, 27, -1,             // 303
    11, 12, 13, 19, 21, 23, 27, 34, 35, -1,                         // 304
    18, 27, -1,                                                     // 305
    11, 12, 13, 14, 16, 17, 19, 20, 21, 22, 23, 24, 27, -1,         // 306
    11, 12, 13, 16, 17, 19, 20, 21, 22, 23, 24, 27, 34, 35, 36, -1, // 307
    11, 12, 13, 14, 15, 16, 19, 27, 35, -1,                         // 308
    11, 12, 13, 27, -1,                                             // 309
    11, 12, 13, 14, 15, 27, -1,                                     // 310
    -1,                                                             // 311
    11, 12, 13, -1,                                                 // 312
    -1, -1,                                                         // 313, 314
    11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 27, -1,     // 315
    14, 16, 17, 19, 20, 21, 22, 23, 24, 27, -1,                     // 316
    18, 27, -1};                                                    // 317
// No closing 0 is needed here: the last -1 ends the run of 317, and a search for a higher type
// stops at the end of the table, which also gives an empty result.
constexpr std::int16_t kChecks3D[] = {2,  4,  5,  6, -1,            // 301
                                      2,  4,  5,  6, -1,            // 302
                                      2,  4,  5,  6, -1,            // 303
                                      1,  -1,                       // 304
                                      -1,                           // 305
                                      2,  4,  5,  6, -1,            // 306
                                      2,  4,  5,  6, -1,            // 307
                                      -1,                           // 308
                                      2,  3,  5,  6, 7,  -1,        // 309
                                      2,  6,  -1,                   // 310
                                      -1,                           // 311
                                      6,  -1,                       // 312
                                      -1, -1,                       // 313, 314
                                      2,  4,  5,  6, -1,            // 315
                                      2,  4,  5,  6, -1,            // 316
                                      1,  3,  4,  -1};              // 317
// Nine runs are present, for 301 to 309. A search for 310 lands on the first 0 and finds nothing.
constexpr std::int16_t kRadios3D[] = {-1, -1, -1, -1, -1, -1, -1,   // 301 to 307
                                      1,  2,  3,  4,  -1,           // 308
                                      1,  2,  -1,                   // 309
                                      0,  0};
// The seventh run, for 307, is the first with any IDs; the six -1 entries before it only keep the
// count right.
constexpr std::int16_t kLabels3D[] = {-1, -1, -1, -1, -1, -1, // 301 to 306
                                      1,  2,  3,  -1,         // 307
                                      -1,                     // 308
                                      1,  2,  3,  -1,         // 309
                                      0};

// ---- maps, runs for 401 and 402 ----
constexpr std::int16_t kEditsMap[] = {11, -1, 11, 12, -1, 0};
// Serves the families that maps do not use. Run 0 stops at the 0 and a higher run passes the end,
// so the result is empty for any run number.
constexpr std::int16_t kNone[] = {0};

} // namespace

// Returns the index just after the given number of -1 entries, or the table size if there are
// fewer. In kChecks2D run 2 skips 1, 2, -1 and 2, -1 and returns 5, where the IDs of 203 begin. A
// run of 0 or less gives index 0, so callers must sort out negative numbers themselves.
std::size_t FindIdRun(std::span<const std::int16_t> table, int run) {
    std::size_t i = 0;
    for (int ends = 0; ends < run && i < table.size(); ++i)
        if (table[i] == -1)
            ++ends;
    return i;
}

std::span<const std::int16_t> RunTable(std::uint16_t code, ControlFamily family) {
    // The position in these arrays is the numeric value of ControlFamily, so the order must stay
    // edits, checks, radios, labels. The tables are static, which keeps the returned span valid
    // after the call.
    static constexpr std::array<std::span<const std::int16_t>, 4> k2D{kEdits2D, kChecks2D,
                                                                      kRadios2D, kLabels2D};
    static constexpr std::array<std::span<const std::int16_t>, 4> k3D{kEdits3D, kChecks3D,
                                                                      kRadios3D, kLabels3D};
    static constexpr std::array<std::span<const std::int16_t>, 4> kMap{kEditsMap, kNone, kNone,
                                                                       kNone};
    const auto f = static_cast<std::size_t>(family);
    // The tests go from the highest group down, since a code above 400 would also pass the lower
    // ones. Codes up to 200 get an empty span.
    if (code > 400)
        return kMap[f];
    if (code > 300)
        return k3D[f];
    if (code > 200)
        return k2D[f];
    return {};
}

EquationControls EquationControls::ForType(std::uint16_t code) {
    EquationControls controls;
    // The run number counts from 0: 205 gives 4, 317 gives 16, and a full hundred such as 400
    // gives -1.
    const int run = code % 100 - 1;
    auto walk = [&](ControlFamily family, auto& bits) {
        const auto table = RunTable(code, family);
        // Both -1 and 0 end the walk, and an ID that does not fit into the bit set is passed over.
        for (std::size_t i = FindIdRun(table, run); i < table.size() && table[i] > 0; ++i)
            if (static_cast<std::size_t>(table[i]) < bits.size())
                bits.set(static_cast<std::size_t>(table[i]));
    };
    // Without this exit 400 would read the 3-D tables from their start and receive the controls of
    // 301.
    if (run < 0)
        return controls;
    // For 205 the four walks set edits 11 to 14, 27 and 35, check 5, radios 1 to 7 and labels 1 to
    // 4.
    walk(ControlFamily::Edit, controls.edits);
    walk(ControlFamily::Check, controls.checks);
    walk(ControlFamily::Radio, controls.radios);
    walk(ControlFamily::Label, controls.labels);
    return controls;
}
