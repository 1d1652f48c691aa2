#pragma once
// Helpers shared by the graph records: texts held to their field's length, tree copies, and
// the small compound fields of the record images.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/PenRecord.h"
#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"

class ByteReader;
class ByteWriter;

// The text up to its first zero byte, cut to at most maxChars characters.
std::string CutText(std::string_view text, std::size_t maxChars);
// A copy of the tree owned by the caller; empty for an empty tree.
TreePtr CloneOwnedTree(const TreePtr& tree);

// Colour, width and style: 6 bytes.
void WritePen(ByteWriter& out, const PenSpec& pen);
PenSpec ReadPen(ByteReader& in);
// x, y, z: 30 bytes.
void WritePoint3(ByteWriter& out, const Point3& p);
Point3 ReadPoint3(ByteReader& in);
