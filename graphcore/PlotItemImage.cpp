// The file image of a graph entry, written and read field by field.
#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/PlotItem.h"
#include "graphcore/RecordText.h"

namespace {

// Texts, buffers, lists and trees are kept in memory only; their 80 bytes are zero on file.
constexpr std::size_t kMemorySlotBytes = 80;

// One list of every field in image order, for the writer and the reader alike.
template <class Io, class Fields>
void VisitFields(Io& io, Fields& f) {
    // The order of these calls is the file layout: moving, adding or dropping one shifts
    // everything behind it in the document. Fields is const for the writer and mutable for the
    // reader. The 23 words here, the 15 bytes and the 5 counts below take 46 + 15 + 10 = 71 of the
    // 547 bytes; with the 80 zeros at the end, 396 remain for the reals and the pen.
    io.U16(f.type);
    io.I16(f.derivedKind);
    io.I16(f.firstSource);
    io.I16(f.secondSource);
    io.I16(f.entryCount);
    io.U16(f.entryWord);
    io.I16(f.density);
    io.I16(f.fieldRows);
    io.I16(f.fieldKind);
    io.I16(f.fieldMarkLength);
    io.U16(f.surfaceColour);
    io.U16(f.surfaceColour2);
    io.I16(f.typeSetting);
    io.I16(f.typeMode);
    io.I16(f.typeWord);
    io.I16(f.arrowSizeLess10);
    io.I16(f.typeChoice);
    io.I16(f.gridColour);
    io.I16(f.linkedNumber);
    io.I16(f.tangentYLetter);
    io.I16(f.familyLetter);
    io.I16(f.familySteps);
    io.U16(f.initCount);
    for (auto* byte : {&f.familyOn, &f.fixedInterval, &f.visible, &f.pointOption, &f.restricted,
                       &f.checkOption, &f.boundsOn, &f.autonomous, &f.optionByte, &f.altMode,
                       &f.paramOption, &f.periodic, &f.arrowOption, &f.polynomial, &f.polarOption})
        io.U8(*byte);
    for (auto* real : {&f.typeReal, &f.familyMin, &f.familyMax, &f.intervalFrom, &f.intervalTo})
        io.Real(*real);
    for (auto* count :
         {&f.meshDivisions1, &f.meshDivisions2, &f.thirdCount, &f.curvePoints1, &f.curvePoints2})
        io.I16(*count);
    // Both minima come before both maxima, not one range after the other.
    for (auto* real : {&f.rangeMin1, &f.rangeMin2, &f.rangeMax1, &f.rangeMax2})
        io.Real(*real);
    for (auto* point : {&f.boxMin, &f.boxMax, &f.box2Min, &f.box2Max})
        io.Point(*point);
    for (auto& real : f.extraReals)
        io.Real(real);
    io.Pen(f.pen);
}

// Has the same method names as ImageReader, so that VisitFields compiles against either; a new
// kind of field needs a method in both.
struct ImageWriter {
    ByteWriter& out;
    void U8(std::uint8_t v) { out.WriteU8(v); }
    void U16(std::uint16_t v) { out.WriteU16(v); }
    void I16(std::int16_t v) { out.WriteI16(v); }
    // The member function Real hides the type of that name inside the struct, hence the leading
    // colons.
    void Real(::Real v) { out.WriteReal(v); }
    void Point(const Point3& p) { WritePoint3(out, p); }
    void Pen(const PenSpec& p) { WritePen(out, p); }
};

// Takes references where the writer takes values, which lets the same visit store into the fields.
struct ImageReader {
    ByteReader& in;
    void U8(std::uint8_t& v) { v = in.ReadU8(); }
    void U16(std::uint16_t& v) { v = in.ReadU16(); }
    void I16(std::int16_t& v) { v = in.ReadI16(); }
    void Real(::Real& v) { v = in.ReadReal(); }
    void Point(Point3& p) { p = ReadPoint3(in); }
    void Pen(PenSpec& p) { p = ReadPen(in); }
};

} // namespace

void WritePlotItemImage(ByteWriter& out, const PlotFields& item) {
    ImageWriter writer{out};
    VisitFields(writer, item);
    out.WriteZeros(kMemorySlotBytes);
}

bool ReadPlotItemImage(ByteReader& in, PlotFields& item) {
    // Fields are read into a local and success is checked once after the last of them, so a short
    // image never leaves the item half filled. For a PlotItem, the final assignment replaces only
    // its numeric part; texts and buffers still belong to the former type until the caller
    // allocates anew.
    PlotFields read;
    ImageReader reader{in};
    VisitFields(reader, read);
    in.Skip(kMemorySlotBytes);
    if (!in.Ok())
        return false;
    item = read;
    return true;
}

void WriteItemName(ByteWriter& out, const ItemName& name) {
    out.WriteFixedText(name.text, kItemNameBytes);
}

bool ReadItemName(ByteReader& in, std::size_t storedBytes, ItemName& name) {
    // The stored size may differ from kItemNameBytes: a name field of 31 bytes is read as such,
    // and Set then keeps at most 20 characters.
    const std::string text = in.ReadFixedText(storedBytes);
    if (!in.Ok())
        return false;
    name.Set(text);
    return true;
}
