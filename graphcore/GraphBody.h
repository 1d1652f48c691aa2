#pragma once
// The body of a graph document as read, block by block, before any of it reaches a window:
// the settings blocks, the entries with their names, the axis names, the password block, the
// parameter tables, the user functions, the texts, the term texts with their term slots, the
// pictures, the equation labels, the shadings, the notes and the name of the background
// picture. The reader trusts no count, size or index of the file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formula/UserFunctionBlock.h"
#include "formula/VarTable.h"
#include "framework/docwin/PasswordBlock.h"
#include "framework/picwin/PictureRecord.h"
#include "framework/textanno/TermRecord.h"
#include "framework/textanno/TextRecord.h"
#include "graphcore/DocSettings.h"
#include "graphcore/PlotItem.h"
#include "graphcore/ShadeRecord.h"

class ByteReader;
class ByteWriter;

// Term texts kept from a document; the bytes of further ones are read and dropped.
inline constexpr std::size_t kMaxTermTexts = 51;
// Three reserved blocks between the parameter tables and the user functions.
inline constexpr std::size_t kReservedBodyBytes = 51;
// The background picture's name: a terminated, zero-filled buffer.
inline constexpr std::size_t kPictureNameBytes = 256;
// New capacity of an inventory read from a document: room for ten more entries.
inline constexpr int kInventoryHeadroom = 10;

struct GraphBody {
    DocSettings settings;
    std::vector<PlotItem> entries;
    std::vector<ItemName> names; // one per entry
    std::array<std::string, 3> axisNames;
    std::optional<PasswordBlock> passwords;
    VarTable vars{};
    UserFunctionBlock functions;
    TextList texts;
    // Kinds kTermKindBase + n in list order; termSlots[n] holds the formulas of term text n.
    TextList termTexts;
    std::vector<TermRecord> termSlots;
    PictureList pictures;
    TextList labels; // one per entry
    std::vector<ShadeRecord> shades;
    std::optional<std::string> notes;
    std::optional<std::string> pictureName;
};

// Reads a body written by a document of the given version. False, with the reader in its
// error state, for a body cut short, a count or size beyond the data, a negative inventory
// size, an entry that refers to itself or to a later entry, or a shading, anchor or label that
// names no entry.
bool ReadGraphBody(ByteReader& in, std::uint32_t fileVersion, GraphBody& body);

// The term-text block: the count, then per term text its record, the image of its term slot
// and the slot's four strings.
// The slot of a term text of kind kTermKindBase + n is table[n]; a kind that names no slot
// writes a fresh one.
void WriteTermTexts(ByteWriter& out, const TextList& termTexts, std::span<const TermRecord> table);
// Term texts get the kinds kTermKindBase + 0, 1, 2 ... in file order whatever the file holds.
bool ReadTermTexts(ByteReader& in, TextList& termTexts, std::vector<TermRecord>& slots);
