// TDom2Win: the mapper's document is the common graph document; the range window's state
// travels in fields the mapper does not otherwise use: two header font slots, the axis names
// (each stored as "domain,range,") and spare fields of the two grid records.
#include <cmath>
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "graphcore/GraphSettingsMap.h"
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "platform/DC.h"
#include "platform/Run.h"

namespace {

constexpr std::uint32_t kRangeFieldsVersion = 21;
constexpr std::size_t kPairChars = 19;
constexpr int kAxisX = 0, kAxisY = 1;
constexpr std::size_t kHeaderBytes = 4096;

// Where a spare field of a grid record takes its value from in the range window's settings
// blocks (or from a setting the blocks do not carry).
enum class Source {
    Word,
    Flag,
    Real,
    Width,
    Height,
    ShiftFraction,
    HyphenCode,
    GridWidthScreen,
    GridWidthPrint,
    WordAsByte,
    Colours
};
struct SpareField {
    int record;
    std::size_t offset;
    Source source;
    int slot = 0;
};

// Offset 24 holds the grid's curve slot in this program and 49 the jump switch of its lines:
// the values meant for them go to the otherwise unused offsets 32 and 54.
constexpr SpareField kSpareFields[] = {
    {0, 8, Source::Width},           {0, 10, Source::Height},
    {0, 32, Source::Word, 16},       {0, 28, Source::Word, 14},
    {0, 30, Source::Word, 40},       {0, 34, Source::Word, 39},
    {0, 36, Source::Word, 38},       {0, 38, Source::Word, 8},
    {0, 54, Source::Flag, 4},        {0, 55, Source::Flag, 11},
    {0, 56, Source::Flag, 10},       {0, 57, Source::Flag, 3},
    {0, 59, Source::Flag, 5},        {0, 117, Source::Word, 21},
    {0, 119, Source::Word, 22},      {0, 281, Source::Real, 0},
    {0, 291, Source::Real, 1},       {0, 301, Source::Real, 2},
    {0, 311, Source::Real, 8},       {0, 321, Source::Real, 9},
    {0, 331, Source::Real, 25},      {0, 341, Source::ShiftFraction},
    {0, 371, Source::Colours},       {1, 32, Source::Word, 6},
    {1, 28, Source::Word, 7},        {1, 30, Source::HyphenCode},
    {1, 34, Source::Word, 11},       {1, 36, Source::GridWidthScreen},
    {1, 38, Source::GridWidthPrint}, {1, 54, Source::WordAsByte, 15},
    {1, 56, Source::Flag, 8},        {1, 57, Source::Flag, 9},
    {1, 117, Source::Word, 4},       {1, 119, Source::Word, 5},
};
// The range window's colour slots whose palette colours the first record keeps.
constexpr int kKeptColourSlots[] = {0, 1, 3, 10, 13};

// A record's 547-byte image, patched field by field and read back.
class RecordImage {
public:
    explicit RecordImage(const PlotFields& fields) {
        ByteWriter out;
        WritePlotItemImage(out, fields);
        bytes_ = out.TakeBytes();
    }
    void Put(std::size_t offset, std::span<const std::uint8_t> value) {
        std::copy(value.begin(), value.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    std::span<const std::uint8_t> At(std::size_t offset, std::size_t size) const {
        return std::span(bytes_).subspan(offset, size);
    }
    void ApplyTo(PlotFields& fields) const {
        ByteReader in(bytes_);
        ReadPlotItemImage(in, fields);
    }

private:
    std::vector<std::uint8_t> bytes_;
};

template <typename Write>
std::vector<std::uint8_t> Encoded(Write write) {
    ByteWriter out;
    write(out);
    return out.TakeBytes();
}

SettingsRefs RefsOf(TRan2Win& range, UpperLayerSettings& upper) {
    return {range, range, range, range, upper};
}

std::string NamePair(const std::string& domain, const std::string& range, const char* fallback) {
    const std::string pair = domain + "," + range + ",";
    return pair.size() > kPairChars ? fallback : pair;
}

// A stored range size: 50..800 pixels, else 300.
int BoundedRangeSize(int size) {
    return size >= 50 && size <= 800 ? size : 300;
}

// The two names of "a,b,"; false when the text has not two commas.
bool SplitPair(const std::string& pair, std::string& first, std::string& second) {
    const std::size_t a = pair.find(',');
    const std::size_t b = a == std::string::npos ? a : pair.find(',', a + 1);
    if (b == std::string::npos)
        return false;
    first = pair.substr(0, a);
    second = pair.substr(a + 1, b - a - 1);
    return true;
}

// The version word of the document's header; 0 when it cannot be read.
std::uint32_t DocumentVersion(const std::string& path, std::int32_t kind) {
    const auto bytes = ReadFileBytes(PathFromText(path), kHeaderBytes);
    if (!bytes)
        return 0;
    ByteReader in(*bytes);
    SharedSettings header;
    return ReadSettingsHeader(in, kind, header);
}

// Draws the window's whole picture as its paint does, at the size it has now, so that the paint
// that follows only shows it. A window not yet shown (a document read as it opens) is left to its
// first paint at its own size.
void PaintNow(TMap2Win& w) {
    if (!w.GetHandle() || !w.IsWindowVisible())
        return;
    w.InvalidateLayer(kGraphLayer);
    TClientDC dc(w);
    w.PaintWindow(dc);
}

} // namespace

bool TDom2Win::SaveAs() {
    if (!RangePartner || Inventory.Count() < 2)
        return TMap2Win::SaveAs();
    TRan2Win& range = *RangePartner;
    // The file gets the pairs; the windows keep their own names.
    const std::string ownX = Axes.axisNames[kAxisX], ownY = Axes.axisNames[kAxisY];
    Axes.axisNames[kAxisX] = NamePair(ownX, range.Axes.axisNames[kAxisX], "x,x,");
    Axes.axisNames[kAxisY] = NamePair(ownY, range.Axes.axisNames[kAxisY], "y,y,");
    for (auto [own, parked] :
         {std::pair{kFontScale, kParkedScaleFont}, std::pair{kFontAxisNames, kParkedNameFont}}) {
        Fonts.fonts[parked] = range.Fonts.fonts[own];
        Fonts.sizes[parked] = range.Fonts.sizes[own];
    }
    UpperLayerSettings upper;
    const DocSettings blocks = GatherSettings(RefsOf(range, upper));
    WindowPlacement placement = RangePlacement;
    if (range.GetHandle())
        range.GetPlacement(placement);
    RecordImage records[2] = {RecordImage(Inventory[kLinesX]), RecordImage(Inventory[kLinesY])};
    for (const SpareField& f : kSpareFields) {
        RecordImage& r = records[f.record];
        const auto u16 = [&](int v) {
            r.Put(f.offset,
                  Encoded([v](ByteWriter& o) { o.WriteU16(static_cast<std::uint16_t>(v)); }));
        };
        const auto u8 = [&](int v) {
            r.Put(f.offset,
                  Encoded([v](ByteWriter& o) { o.WriteU8(static_cast<std::uint8_t>(v)); }));
        };
        switch (f.source) {
        case Source::Word: u16(blocks.words[f.slot]); break;
        case Source::Flag: u8(blocks.flags[f.slot]); break;
        case Source::WordAsByte: u8(blocks.words[f.slot]); break;
        case Source::Width: u16(placement.width); break;
        case Source::Height: u16(placement.height); break;
        case Source::HyphenCode: u16(range.Axes.hyphenCode); break;
        case Source::GridWidthScreen: u16(range.Axes.gridWidth.x); break;
        case Source::GridWidthPrint: u16(range.Axes.gridWidth.y); break;
        case Source::Real:
            r.Put(f.offset, Encoded([&](ByteWriter& o) { o.WriteReal(blocks.reals[f.slot]); }));
            break;
        case Source::ShiftFraction:
            r.Put(f.offset, Encoded([&](ByteWriter& o) { o.WriteReal(range.View.shiftFraction); }));
            break;
        case Source::Colours:
            r.Put(f.offset, Encoded([&](ByteWriter& o) {
                      for (int slot : kKeptColourSlots)
                          o.WriteU32(range.GetColour(range.ColourSlots[slot]));
                  }));
            break;
        }
    }
    records[0].ApplyTo(Inventory[kLinesX]);
    records[1].ApplyTo(Inventory[kLinesY]);
    const bool saved = TMap2Win::SaveAs();
    Axes.axisNames[kAxisX] = ownX;
    Axes.axisNames[kAxisY] = ownY;
    if (saved)
        ShowRangeCaption();
    return saved;
}

void TDom2Win::FileLoaded() {
    TMap2Win::FileLoaded();
    // The view the document brings is set up with the half sizes it was saved with, not those
    // its aspect gives at the size the window has while it is read: the window's first paint at
    // its own size keeps them (PaintWindow).
    KeepHalfSizes(View.halfWidth, (View.viewBox.yMax - View.viewBox.yMin) / 2);
    RenameGridVariables();
    SetPlane(ComplexMode());
    if (!RangePartner)
        return;
    RangePartner->TakeUserFunctions();
    // The strokes stay; their images follow the document's map.
    MapPointList();
}

ErrorCode TDom2Win::ReadDocument() {
    // Reading draws both windows of the pair: one run, so that one A ends both drawings.
    const TRun reading(*this);
    const ErrorCode code = TMap2Win::ReadDocument();
    if (code != kErrNone)
        return code;
    if (ComplexMode())
        MazFileData.FileName = FileData.FileName;
    else
        Ma2FileData.FileName = FileData.FileName;
    const std::uint32_t version = DocumentVersion(FileData.FileName, KindId);
    ReadVersion = version;
    if (Inventory.Count() < 2) {
        MakeGrid();
    } else if (!IsGridEntry(Inventory[kLinesX]) || !IsGridEntry(Inventory[kLinesY]) ||
               !GridOfEntries(Inventory[kLinesX], Inventory[kLinesY]).CountsAndEdgesValid()) {
        RepairGrid();
    }
    // Both pictures are drawn inside the reading's run, so that one A ends both; the paints that
    // follow it show what was drawn.
    PaintNow(*this);
    if (!RangePartner)
        return code;
    TRan2Win& range = *RangePartner;
    if (version >= kRangeFieldsVersion)
        RestoreRangeShare(range);
    const bool viewStored = version >= kMapperRealsVersion && std::isfinite(MapperValue.re) &&
                            std::isfinite(MapperValue.im) && std::isfinite(MapperScale) &&
                            MapperScale > 0;
    if (viewStored) {
        range.SetViewBox(MapperValue.re, MapperValue.im, MapperScale, 0, false);
        // The stored view was widened by the first paint when it was fitted.
        range.FitPending = false;
    }
    if (range.GetHandle()) {
        if (version >= kRangeFieldsVersion)
            range.MoveWindow(range.Placement.x, range.Placement.y, RangePlacement.width,
                             RangePlacement.height);
        if (!viewStored)
            range.FitRangeToGrid();
        ShowRangeCaption();
        PaintNow(range);
    }
    return code;
}

void TDom2Win::RepairGrid() {
    const std::int16_t colours[2] = {ColourSlots[kSlotLinesX], ColourSlots[kSlotLinesY]};
    for (int i : {kLinesX, kLinesY})
        if (!IsGridEntry(Inventory[i]))
            InitGridEntry(Inventory[i], GridSpec{}, i == kLinesX, colours[i]);
    SetGridOfEntries(Inventory[kLinesX], Inventory[kLinesY], GridSpec{});
    for (int i : {kLinesX, kLinesY})
        CompileEntry(i);
    RenameGridVariables();
}

void TDom2Win::RestoreRangeShare(TRan2Win& range) {
    std::string domainName, rangeName;
    for (int axis : {kAxisX, kAxisY})
        if (SplitPair(Axes.axisNames[axis], domainName, rangeName)) {
            Axes.axisNames[axis] = domainName;
            range.Axes.axisNames[axis] = rangeName;
        }
    for (auto [own, parked] :
         {std::pair{kFontScale, kParkedScaleFont}, std::pair{kFontAxisNames, kParkedNameFont}}) {
        range.Fonts.fonts[own] = Fonts.fonts[parked];
        range.Fonts.sizes[own] = Fonts.sizes[parked];
    }
    UpperLayerSettings upper;
    DocSettings blocks = GatherSettings(RefsOf(range, upper));
    const RecordImage records[2] = {RecordImage(Inventory[kLinesX]),
                                    RecordImage(Inventory[kLinesY])};
    for (const SpareField& f : kSpareFields) {
        const RecordImage& r = records[f.record];
        ByteReader u16(r.At(f.offset, 2)), u8(r.At(f.offset, 1)), real(r.At(f.offset, 10));
        switch (f.source) {
        case Source::Word: blocks.words[f.slot] = u16.ReadU16(); break;
        case Source::Flag: blocks.flags[f.slot] = u8.ReadU8(); break;
        case Source::WordAsByte: blocks.words[f.slot] = u8.ReadU8(); break;
        case Source::Width: RangePlacement.width = BoundedRangeSize(u16.ReadU16()); break;
        case Source::Height: RangePlacement.height = BoundedRangeSize(u16.ReadU16()); break;
        case Source::HyphenCode: range.Axes.hyphenCode = u16.ReadI16(); break;
        case Source::GridWidthScreen: range.Axes.gridWidth.x = u16.ReadI16(); break;
        case Source::GridWidthPrint: range.Axes.gridWidth.y = u16.ReadI16(); break;
        case Source::Real: blocks.reals[f.slot] = real.ReadReal(); break;
        case Source::ShiftFraction: range.View.shiftFraction = real.ReadReal(); break;
        case Source::Colours: {
            ByteReader colours(r.At(f.offset, 4 * std::size(kKeptColourSlots)));
            for (int slot : kKeptColourSlots) {
                const ColourRef c = colours.ReadU32();
                const int index = range.ColourSlots[slot];
                if (index > 0 && index < kPaletteSize)
                    range.ThePalette.colours[static_cast<std::size_t>(index)] = c;
            }
            break;
        }
        }
    }
    ApplySettings(blocks, kGraphWindowVersion, RefsOf(range, upper));
}
