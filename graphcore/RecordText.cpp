/*
 * Holds the small shared steps of the graph records: cutting texts, copying trees, and writing or
 * reading pens and points. Each reader takes its fields in the order its writer puts them, so the
 * two must change together.
 */
#include "graphcore/RecordText.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

std::string CutText(std::string_view text, std::size_t maxChars) {
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find('\0'));
    return std::string(text.substr(0, maxChars));
}

TreePtr CloneOwnedTree(const TreePtr& tree) {
    return TreePtr(CloneTree(tree.get()));
}

void WritePen(ByteWriter& out, const PenSpec& pen) {
    out.WriteI16(pen.colourIndex);
    out.WriteI16(pen.penWidth);
    out.WriteI16(pen.penStyle);
}

PenSpec ReadPen(ByteReader& in) {
    PenSpec pen;
    pen.colourIndex = in.ReadI16();
    pen.penWidth = in.ReadI16();
    pen.penStyle = in.ReadI16();
    return pen;
}

void WritePoint3(ByteWriter& out, const Point3& p) {
    out.WriteReal(p.x);
    out.WriteReal(p.y);
    out.WriteReal(p.z);
}

Point3 ReadPoint3(ByteReader& in) {
    Point3 p;
    p.x = in.ReadReal();
    p.y = in.ReadReal();
    p.z = in.ReadReal();
    return p;
}
