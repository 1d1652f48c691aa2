#pragma once
// An item attached to a graph entry: an initial value of a differential equation, the start
// of a sequence, a body of a planet system, a start point of a traced curve, or a term item
// whose four formulas give the start values. Its file image is 95 bytes; a term item's four
// texts follow it as counted strings.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/PenRecord.h"
#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"

class ByteReader;
class ByteWriter;

inline constexpr std::size_t kSubRecImageBytes = 95;
inline constexpr int kTermTextCount = 4;
inline constexpr std::size_t kTermTextChars = 255;
// Kinds above this one are term items.
inline constexpr std::int16_t kTermItemKindBase = 1000;
// Values of `method` that name the start-point coordinate of a level-curve start item (its axis
// slot).
inline constexpr std::int16_t kAxisSlotX = 24;
inline constexpr std::int16_t kAxisSlotY = 25;
inline constexpr std::int16_t kAxisSlotZ = 26;

struct PlotSubRec {
    PlotSubRec() = default;
    // Kind, the three component selectors, the method (or axis slot), the parameter slot and
    // the end-recording flag; the start time 0, the end time 1, everything else zero.
    PlotSubRec(std::uint16_t kind, std::int16_t selectorX, std::int16_t selectorY,
               std::int16_t selectorZ, std::uint16_t method, std::uint16_t paramSlot,
               std::uint8_t recordEnd);
    // A copy has texts of its own with the same contents and clones of the trees.
    PlotSubRec(const PlotSubRec& other);
    PlotSubRec& operator=(const PlotSubRec& other);
    PlotSubRec(PlotSubRec&&) noexcept = default;
    PlotSubRec& operator=(PlotSubRec&&) noexcept = default;
    ~PlotSubRec() = default;

    Point3 start;               // initial value, start of a sequence, position of a body
    std::int16_t kind = 0;      // owning entry's type, 211 dy/dx, 212 sequence; > 1000 term
    std::uint8_t recordEnd = 0; // the first run stores where it stopped as endTime
    Real startTime = 0;         // t0
    Real endTime = 1;           // t1 (t1 < t0 runs backwards); terms of a sequence start
    std::int16_t method = 0;    // 0 Euler, 1 modified Euler, else Runge-Kutta; axis slot
    std::int16_t paramSlot = 0; // when positive, a run first sets this parameter ...
    Real paramValue = 0;        // ... to this value
    Real step = 0;              // step of a dy/dx initial value; a body's real
    std::int16_t serial = 0;    // 0 for the entry's first item, then one more each
    PenSpec pen;
    // Components of x', y', z': negative the constant 0, 0 to 6 tree k of the entry, 8 to 14
    // minus tree k - 8.
    std::array<std::int16_t, 3> selectors{-1, -1, -1};
    // Four formula texts of a term item (none for other items), at most kTermTextChars each.
    std::optional<std::array<std::string, kTermTextCount>> texts;
    std::array<TreePtr, kTermTextCount> trees;

    bool IsTermItem() const { return kind > kTermItemKindBase; }
    // Gives the item four empty texts.
    void AllocTexts();
    // Text k cut at its first zero byte and at kTermTextChars characters; gives the item its
    // texts first when it has none.
    void SetText(int k, std::string_view text);
    // The start-point coordinate that the axis slot names; 0 for any other slot.
    Real CoordinateByLetter() const;
    // The fields of the file image (everything but texts and trees).
    void CopyFieldsFrom(const PlotSubRec& other);
};

// The 95-byte image; four zero bytes where the list link was.
void WriteSubRecImage(ByteWriter& out, const PlotSubRec& item);
// Reads one image into the fields of `item`; texts and trees stay. On a short read the item
// stays as it was.
bool ReadSubRecImage(ByteReader& in, PlotSubRec& item);

// The attached-item block of one entry: the count, then each item's image, newest first; a
// term item's four texts follow its image as counted strings.
void WriteAttachedItems(ByteWriter& out, const std::vector<PlotSubRec>& items);
// Term items get their texts (each cut to kTermTextChars characters) but no trees yet: the
// window compiles them. On a fault the reader fails and items stays as it was.
bool ReadAttachedItems(ByteReader& in, std::vector<PlotSubRec>& items);
