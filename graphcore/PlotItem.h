#pragma once
// One graph entry of a graph window's inventory: its type, the entries it is derived from,
// ranges, counts, options and pen, seven formula texts with their compiled trees, the point
// buffers of its drawing, its attached items and its marked points.
//
// The numeric fields (PlotFields) form the entry's 547-byte file image; texts, trees, buffers
// and lists are not in it and are rebuilt by the reader.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/PenRecord.h"
#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/PlotSubRec.h"

class ByteReader;
class ByteWriter;

inline constexpr std::size_t kPlotItemBytes = 547;
inline constexpr int kFormulaCount = 7;
inline constexpr std::size_t kFormulaTextChars = 255;
// Text 4 is the entry's one-line display text.
inline constexpr int kDisplayText = 4;
inline constexpr int kExtraRealCount = 18;

// Type codes named by the record operations.
inline constexpr std::uint16_t kTypeExplicit = 201;
inline constexpr std::uint16_t kTypeSystem2 = 210;
inline constexpr std::uint16_t kTypeSlopeField = 211;
inline constexpr std::uint16_t kTypePolynomial = 213; // stored as 201 with the polynomial flag
inline constexpr std::uint16_t kTypePointSequence = 215;
inline constexpr std::uint16_t kTypePlanets = 219;
inline constexpr std::uint16_t kTypeImplicitSurface = 305;

// Positions in PlotFields::extraReals of the uses the record operations know.
inline constexpr int kPeriodStartReal = 6;  // periodic 201
inline constexpr int kPeriodLengthReal = 7; // periodic 201
inline constexpr int kLastStepReal = 15;    // step of the last trajectory run
inline constexpr int kPutInValueReal = 16;  // value put in by a copy of derived kind 180

// The fields of the file image, in image order. Type-dependent words and bytes carry the
// uses named beside them; the equation dialog binds them to its controls per type.
struct PlotFields {
    std::uint16_t type = 0;           // graph type code
    std::int16_t derivedKind = 0;     // < 1 own formulas; >= 1 derived (77 tangent plane ...)
    std::int16_t firstSource = 0;     // inventory index of the first source entry, -1 none
    std::int16_t secondSource = 0;    // -1 none
    std::int16_t entryCount = 0;      // planet system: index of the last body
    std::uint16_t entryWord = 0;      // entry-specific word
    std::int16_t density = 0;         // drawing density; negative = coarser step
    std::int16_t fieldRows = 0;       // direction-field rows; point size of a polynomial
    std::int16_t fieldKind = 0;       // direction field 0 none, 1 marks, 2 vectors; line style
    std::int16_t fieldMarkLength = 0; // tenths of a percent of the picture width
    std::uint16_t surfaceColour = 0;  // palette index
    std::uint16_t surfaceColour2 = 0; // palette index
    // Field colour; profile type of a surface of revolution; point size of a sum; source type
    // of a point sequence; a parameter letter tied to the entry.
    std::int16_t typeSetting = 0;
    std::int16_t typeMode = 0; // cylinder mode of a surface of revolution; 4 on maps
    std::int16_t typeWord = 0; // type-dependent word
    std::int16_t arrowSizeLess10 = 0;
    // End-point marks of segments (0 to 3); coordinate kind of a 3-D point.
    std::int16_t typeChoice = 0;
    std::int16_t gridColour = 0; // palette index of a mesh's grid
    // Values of a point sequence; running number of a polynomial; letter code giving the x of
    // a tangent plane's point; letter number of a copy with a parameter value put in.
    std::int16_t linkedNumber = 0;
    std::int16_t tangentYLetter = 0; // letter code giving the y of a tangent plane's point
    std::int16_t familyLetter = 0;   // 1 = A
    std::int16_t familySteps = 0;    // its absolute value is used
    std::uint16_t initCount = 0;     // count given at initialisation
    std::uint8_t familyOn = 0;
    std::uint8_t fixedInterval = 0; // "Intervall setzen"
    std::uint8_t visible = 0;
    std::uint8_t pointOption = 0; // thick point; "@" after the density
    std::uint8_t restricted = 0;  // text 3 is compiled as the condition "0 <"
    std::uint8_t checkOption = 0; // check box 272 where a type has one
    std::uint8_t boundsOn = 0;    // "Grenzen setzen"
    std::uint8_t autonomous = 0;  // system without t; inverse of check box 276
    std::uint8_t optionByte = 0;
    // "Fortwährend"; roll on the left side; point as one complex number; complex recursion;
    // polynomial points always visible.
    std::uint8_t altMode = 0;
    // Bounds given as parameters; check box 272; set by the dialog for 204 and 305.
    std::uint8_t paramOption = 0;
    std::uint8_t periodic = 0; // periodic 201; check box 273 ("Verfolgen" on 204)
    // Arrow; end points in polar form; read from a file (204, 305); meshes: fast drawing off.
    std::uint8_t arrowOption = 0;
    // Polynomial through points (201); colour gradient; "Endpunkte"; "Anker".
    std::uint8_t polynomial = 0;
    // Polar form (203); letter of typeSetting used (201); mesh grid; "Punkte verbinden".
    std::uint8_t polarOption = 0;
    Real typeReal = 0;
    Real familyMin = 0;
    Real familyMax = 0;
    Real intervalFrom = 0; // fixed drawing interval
    Real intervalTo = 0;
    std::int16_t meshDivisions1 = 0;
    std::int16_t meshDivisions2 = 0;
    std::int16_t thirdCount = 0;
    std::int16_t curvePoints1 = 0;
    std::int16_t curvePoints2 = 0;
    Real rangeMin1 = 0; // x, t or r
    Real rangeMin2 = 0; // y, t or u
    Real rangeMax1 = 0;
    Real rangeMax2 = 0;
    Point3 boxMin; // 3-D extent of the graph
    Point3 boxMax;
    Point3 box2Min;
    Point3 box2Max;
    // Polynomial points as (x, y) pairs, period, end marks of ranges, axis of a surface of
    // revolution, last step, put-in value, tangent plane's point (see the k...Real positions).
    std::array<Real, kExtraRealCount> extraReals{};
    PenSpec pen;

    friend bool operator==(const PlotFields&, const PlotFields&) = default;
};

// More levels than this along one axis are refused: "Auto" searches each of them.
inline constexpr int kMostLevels = 1000;

// The levels of a surface along one axis: level k = lower + k (upper - lower) / intervals.
struct LevelRange {
    Real lower = 0;
    Real upper = 1;
    std::int16_t intervals = 4; // the number of levels minus one

    friend bool operator==(const LevelRange&, const LevelRange&) = default;
};

// How the level window searches a surface; the entry's paramOption says whether a search is
// pending (1: the next drawing searches).
struct LevelSearch {
    std::array<LevelRange, 3> ranges{}; // x, y, z
    std::uint8_t exhaustive = 0;        // trials until the abort key (bounded all the same)
    std::uint8_t slow = 0;              // each step shown as it is made
};

struct PixelPair {
    std::int32_t x;
    std::int32_t y;
};

struct PlotItem : PlotFields {
    // Every field zero and nothing owned; Init gives the starting values.
    PlotItem() = default;
    // Init with the type, colour and count.
    PlotItem(std::int16_t type, std::int16_t colour, std::uint16_t count);
    PlotItem(const PlotItem&) = delete;
    PlotItem& operator=(const PlotItem&) = delete;
    PlotItem(PlotItem&&) noexcept = default;
    PlotItem& operator=(PlotItem&&) noexcept = default;
    ~PlotItem() = default;

    std::array<std::string, kFormulaCount> texts; // at most kFormulaTextChars characters each
    std::array<TreePtr, kFormulaCount> trees;
    std::vector<Point3> points;
    std::vector<PixelPair> pixelPairs;
    std::vector<Real> reals;
    std::vector<std::uint8_t> bytes;
    std::vector<PlotSubRec> attached; // newest first
    std::vector<MarkedPoint> marks;   // newest first
    // The first mesh count that compiling a surface of revolution in cylinder mode wrote, and
    // the mode it was written for; both 0 while meshDivisions1 holds the count as entered.
    std::int16_t expandedRows = 0;
    std::int16_t expandedMode = 0;
    // The level ranges and search bytes of a surface; the document keeps the ranges.
    LevelSearch levels;
    // Set on the surfaces (301, 302) that the 3-D window's stereogram draws; not saved.
    std::uint8_t stereogramMark = 0;

    // Every field to its starting value, fresh texts and buffers of the type; 213 becomes
    // 201 with the polynomial flag.
    void Init(std::int16_t type, std::int16_t colour, std::uint16_t count);
    // Empty texts, no trees, no lists, and the buffers of the current type, zeroed.
    void AllocBuffers();
    // Releases texts, trees, lists and buffers.
    void Free();
    void FreeAttachedItems() { attached.clear(); }
    void FreeMarkedPoints() { marks.clear(); }
    // Text k cut at its first zero byte and at kFormulaTextChars characters.
    void SetText(int k, std::string_view text);

    // Every field but the type, and the text contents; with deep also the trees, the lists
    // and the contents of the buffers the destination has.
    void CopyFrom(const PlotItem& source, bool deep);
    // Init with the source's type (213 for a polynomial), then CopyFrom.
    void Assign(const PlotItem& source, bool deep);

    bool IsMeshType(bool exclude305) const;
    bool IsParamSurface() const;
    bool IsPolynomial() const { return type == kTypeExplicit && polynomial != 0; }
    void ClearOptionFlags();
    // Strictly inside the box boxMin..boxMax.
    bool ContainsPoint(const Point3& p) const;
};

// The 547-byte image: the fields, then zeros where texts, buffers, lists and trees are kept.
void WritePlotItemImage(ByteWriter& out, const PlotFields& item);
// Reads an image into the fields; on a short read nothing changes.
bool ReadPlotItemImage(ByteReader& in, PlotFields& item);

// The name of each entry, kept beside the inventory: at most 20 characters.
inline constexpr std::size_t kItemNameBytes = 21;
struct ItemName {
    std::string text;

    // Cut at the first zero byte and at 20 characters.
    void Set(std::string_view name);
    void Clear() { text.clear(); }
    friend bool operator==(const ItemName&, const ItemName&) = default;
};
// 21 bytes: the name and zeros.
void WriteItemName(ByteWriter& out, const ItemName& name);
// A name stored in storedBytes bytes; at most 20 characters are kept. On a short read the
// name stays as it was.
bool ReadItemName(ByteReader& in, std::size_t storedBytes, ItemName& name);
