#pragma once
// How the pens of every drawing routine follow the output: the style codes of pen records and
// the widths on screen, on a printer and in scaled (metafile) output.

// The platform pen style of a style code: -1 no line, 0 solid, 1 dotted, 2 dashed, 3 dash-dot,
// 4 dash-dot-dot, any other solid.
int PlatformPenStyle(int styleCode);

// What the current output does to pen widths.
struct PenOutput {
    bool printing = false;
    int printOffset = 0; // added to every width while printing
    bool scaled = false;
    int factor = 1; // every width is multiplied by it while scaled output is on
};

// The widest pen an entry may have (its dialog's limit); a document's wider pens are drawn this
// wide.
inline constexpr int kMaxRecordPenWidth = 30;

// An entry's stored pen width (or marker size) within its dialog's range 0..30.
inline int RecordPenWidth(int width) {
    return width < 0 ? 0 : width > kMaxRecordPenWidth ? kMaxRecordPenWidth : width;
}

// The width on the output: the print offset first, then the factor.
int OutputPenWidth(int width, const PenOutput& output);
