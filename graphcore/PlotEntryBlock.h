#pragma once
// One inventory entry in the graph document: its 547-byte image, its attached items, its
// marked points, its seven formula texts as counted strings and its name.
#include <cstddef>
#include <vector>

class ByteReader;
class ByteWriter;
struct ItemName;
struct PlotFields;
struct PlotItem;
struct PlotSubRec;

// Documents before this version kept the restriction byte of implicit curves and surfaces
// for another use.
inline constexpr int kImplicitRestrictionVersion = 11;
// The name length a document writes (the name takes one byte more).
inline constexpr std::size_t kItemNameLength = 20;

// The image an entry is written with, the entry itself unchanged: a polynomial's points packed
// into its extra reals, a surface's level ranges too, and for a surface of revolution in cylinder
// mode the number of cylinders the user entered in place of the row count that compiling made of
// it.
PlotFields EntryImageFields(const PlotItem& item);

void WritePlotEntry(ByteWriter& out, const PlotItem& item, const ItemName& name);
// With the given image fields and attached items in place of the entry's own.
void WritePlotEntry(ByteWriter& out, const PlotItem& item, const ItemName& name,
                    const PlotFields& image, const std::vector<PlotSubRec>& attached);

// Reads an entry written by a document of the given version whose names take nameLength + 1
// bytes (none when nameLength is 0). The entry gets fresh buffers of its type; term items
// are not compiled yet. Implicit curves and surfaces are marked as read from a file, a
// polynomial gets its points back, a surface its level ranges, a point sequence takes its values
// from text 3, and mesh divisions or curve points below 1 become their defaults. On a fault the
// reader fails and item and name stay as they were.
bool ReadPlotEntry(ByteReader& in, int fileVersion, std::size_t nameLength, PlotItem& item,
                   ItemName& name);
