#pragma once
// The settings file of a graph window kind and the header that also opens every graph
// document: an 80-byte header of twenty 32-bit words, the shared blocks (fonts, colour slots,
// palette) up to byte 1102, then in a settings file the 945-byte defaults bank and the
// 256-byte name of the last document (2303 bytes in all).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Complex.h"
#include "base/SmallRecords.h"
#include "framework/docwin/PrintArea.h"
#include "framework/graphbase/Palette.h"

class ByteReader;
class ByteWriter;

inline constexpr int kSettingsFontCount = 10;
inline constexpr int kColourSlotCount = 15;
inline constexpr std::size_t kFontRecordBytes = 60;
inline constexpr std::uint32_t kSettingsMarker1 = 19451947;
inline constexpr std::uint32_t kSettingsMarker2 = 19471945;
inline constexpr std::size_t kSettingsHeaderBytes = 80;
inline constexpr std::size_t kSharedBlocksEnd = 1102; // header and shared blocks
inline constexpr std::size_t kReservedSharedBytes = 68;
inline constexpr std::size_t kDefaultsBlockBytes = 945;
inline constexpr std::size_t kLastDocumentBytes = 256;
inline constexpr std::size_t kSettingsFileBytes = 2303;

// Window kind ids (word 0 of the header).
inline constexpr std::int32_t kKind2D = 841;
inline constexpr std::int32_t kKindPlanets = 842;
inline constexpr std::int32_t kKind3D = 961;

// A logical-font record as files store it (60 bytes).
using FontRecordBytes = std::array<std::uint8_t, kFontRecordBytes>;

// What the header and its shared blocks carry.
struct SharedSettings {
    std::int32_t kind = 0;
    std::uint32_t version = 0;
    WindowPlacement placement;
    bool coloursInDocument = true;
    PrintAreaSpec printArea;
    std::array<std::uint32_t, kSettingsFontCount> fontSizes{};
    std::array<FontRecordBytes, kSettingsFontCount> fonts{};
    std::array<ColourRef, kSettingsFontCount> fontColours{};
    std::array<std::int16_t, kColourSlotCount> colourSlots{};
    PaletteColours palette{};

    friend bool operator==(const SharedSettings&, const SharedSettings&) = default;
};

// The header and the shared blocks; the kind word is `kindWord` when it is at least 1, else
// the settings' own kind. The print values are stored in hundredths of an inch.
void WriteSettingsHeader(ByteWriter& out, const SharedSettings& settings, std::int32_t kindWord);

// Reads the header and the shared blocks. When word 0 is the expected kind and the whole
// block could be read, the values go into `settings` (the palette only when both format
// markers match; colour slots outside 0..60 read as 0) and the result is the version word.
// Otherwise `settings` is untouched and the result is 0: another kind, or a block that is cut
// short or carries impossible counts. Counts beyond the tables are read past and dropped.
std::uint32_t ReadSettingsHeader(ByteReader& in, std::int32_t expectedKind,
                                 SharedSettings& settings);

// The defaults bank of a window kind: nine arrays of 21 entries. The graph-window base keeps
// its delay and the graph-colour sequence in U1; the window kinds own every other entry.
inline constexpr int kDefaultsEntries = 21;
struct DefaultsBlock {
    std::array<std::uint32_t, kDefaultsEntries> u1{}, u2{}, u3{};
    std::array<Real, kDefaultsEntries> r1{}, r2{}, r3{};
    std::array<std::uint8_t, kDefaultsEntries> b1{}, b2{}, b3{};

    friend bool operator==(const DefaultsBlock&, const DefaultsBlock&) = default;
};

void WriteDefaultsBlock(ByteWriter& out, const DefaultsBlock& block);
void ReadDefaultsBlock(ByteReader& in, DefaultsBlock& block);

inline constexpr int kGraphColourCount = 10;
using GraphColours = std::array<std::int16_t, kGraphColourCount>;

// U1[0] = the delay, U1[1] = 10, U1[2..11] = the graph-colour sequence.
void StoreBaseDefaults(DefaultsBlock& block, std::uint32_t delay, const GraphColours& colours);
// The delay from U1[0] and the first U1[1] (at most 10) graph colours; an index outside 0..60
// reads as 0.
void TakeBaseDefaults(const DefaultsBlock& block, std::uint32_t& delay, GraphColours& colours);

struct SettingsFileContent {
    SharedSettings shared;
    DefaultsBlock defaults;
    std::string lastDocument; // at most 255 characters

    friend bool operator==(const SettingsFileContent&, const SettingsFileContent&) = default;
};

// The whole file, 2303 bytes.
std::vector<std::uint8_t> SettingsFileBytes(const SettingsFileContent& content);

enum class SettingsRead {
    Read,       // everything was read into the content
    OtherKind,  // a file of another window kind: nothing taken over
    Unreadable, // cut short or corrupt: nothing taken over
};

// Reads a settings file into `content` only when the whole file is sound and of the kind.
SettingsRead ReadSettingsFileBytes(std::span<const std::uint8_t> bytes, std::int32_t expectedKind,
                                   SettingsFileContent& content);
