#pragma once
// One inventory entry in the graph document: its 547-byte image, its attached items, its
// marked points, its seven formula texts as counted strings and its name.
#include <cstddef>

class ByteReader;
class ByteWriter;
struct ItemName;
struct PlotItem;

// Documents before this version kept the restriction byte of implicit curves and surfaces
// for another use.
inline constexpr int kImplicitRestrictionVersion = 11;
// The name length a document writes (the name takes one byte more).
inline constexpr std::size_t kItemNameLength = 20;

// A polynomial keeps its nine points in its point buffer; before it is written they go into
// its extra reals as (x, y) pairs.
void PackPolynomialPoints(PlotItem& item);

void WritePlotEntry(ByteWriter& out, const PlotItem& item, const ItemName& name);

// Reads an entry written by a document of the given version whose names take nameLength + 1
// bytes (none when nameLength is 0). The entry gets fresh buffers of its type; term items
// are not compiled yet. Implicit curves and surfaces are marked as read from a file, and a
// point sequence takes its values from text 3. On a fault the reader fails and item and name
// stay as they were.
bool ReadPlotEntry(ByteReader& in, int fileVersion, std::size_t nameLength, PlotItem& item,
                   ItemName& name);
