#pragma once
// TextRecord: one free text of a graph window (an annotation, a term text or an equation
// label) and the lists the window keeps them in. A record is stored in documents as an image of
// 179 bytes; a list as an i16 count followed by its records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Complex.h"
#include "platform/LogFont.h"
#include "platform/Win32Defs.h"

class ByteReader;
class ByteWriter;

// Anchors: the stored position is relative to the anchor point.
inline constexpr std::int16_t kAnchorDrawing = -1; // world coordinates as they are
inline constexpr std::int16_t kAnchorView = -2;    // the view centre, scaled with the view
// Kinds: a plain text, or kTermKindBase + n for the term text of term slot n.
inline constexpr std::int16_t kPlainText = -1;
inline constexpr std::int16_t kTermKindBase = 1000;

struct TextRecord {
    static constexpr std::size_t kImageSize = 179;
    static constexpr std::size_t kTextBytes = 61;

    // Position in its list, from 0.
    std::int16_t number = 0;
    // 0: the text stands on a box of the background colour.
    std::uint8_t transparent = 0;
    std::string text;
    COLORREF colour = 0;
    // Left and top edge, relative to the anchor point.
    Real x = 0;
    Real y = 0;
    // Right and bottom edge in world coordinates as last drawn on the screen.
    Real right = 0;
    Real bottom = 0;
    // The escapement is the rotation in tenths of a degree, counter-clockwise.
    LOGFONT font{};
    std::int16_t pointSize = 0;
    std::int16_t anchor = kAnchorDrawing;
    std::uint8_t shown = 1;
    std::int16_t kind = kPlainText;

    bool IsTermText() const { return kind >= kTermKindBase; }

    // The image: zeros where the next-record link is kept in memory.
    void Write(ByteWriter& out) const;
    void Read(ByteReader& in);
};

// Records in creation order.
using TextList = std::vector<TextRecord>;

// Numbers the records from `first` on.
void RenumberTexts(TextList& list, int first = 0);
// Removes the first record whose number is not below `number`, then numbers the rest from 0.
void RemoveText(TextList& list, int number);
// Every record's shown flag becomes the negation of the first record's.
void ToggleTexts(TextList& list);

// The i16 count and the records; a list too long for the count fails the writer.
void WriteTexts(ByteWriter& out, const TextList& list);
// Reads a block into `out`: every record a plain text, numbered from 0, shown unless the flags
// are kept. False (and `out` untouched) when the block is cut short.
bool ReadTexts(ByteReader& in, bool keepShownFlags, TextList& out);
