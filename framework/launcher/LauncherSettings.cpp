/*
 * Converts the launcher settings to and from a fixed record and supplies and checks window
 * placements. Reading and writing must handle the fields in the same order, as the record carries
 * no names or version.
 */
#include "framework/launcher/LauncherSettings.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileIO.h"
#include "base/Random.h"

std::optional<LauncherSettings> ReadLauncherSettings(const std::filesystem::path& path) {
    // Bytes beyond the record are not requested, so a longer file is still accepted.
    const auto bytes = ReadFileBytes(path, kLauncherSettingsSize);
    if (!bytes || bytes->size() < kLauncherSettingsSize)
        return std::nullopt;
    ByteReader in(*bytes);
    LauncherSettings s;
    // Four 32-bit numbers and three flag bytes make up the 19 bytes; a new field changes
    // kLauncherSettingsSize as well.
    s.placement.left = in.ReadI32();
    s.placement.top = in.ReadI32();
    s.placement.width = in.ReadI32();
    s.placement.height = in.ReadI32();
    s.placement.maximised = in.ReadU8() != 0;
    s.openLastFile = in.ReadU8() != 0;
    s.useStandardSettings = in.ReadU8() != 0;
    return s;
}

std::vector<std::uint8_t> LauncherSettingsBytes(const LauncherSettings& s) {
    ByteWriter out;
    out.WriteI32(s.placement.left);
    out.WriteI32(s.placement.top);
    out.WriteI32(s.placement.width);
    out.WriteI32(s.placement.height);
    // Flags are written as 0 or 1, so a byte of 5 that was read as on is saved as 1.
    out.WriteU8(s.placement.maximised ? 1 : 0);
    out.WriteU8(s.openLastFile ? 1 : 0);
    out.WriteU8(s.useStandardSettings ? 1 : 0);
    return out.TakeBytes();
}

bool WriteLauncherSettings(const std::filesystem::path& path, const LauncherSettings& settings) {
    return WriteFileReplacing(path, LauncherSettingsBytes(settings));
}

LauncherPlacement DefaultLauncherPlacement(RandomGenerator& random) {
    LauncherPlacement p;
    // Each draw advances the generator, so swapping top and left would give another placement from
    // the same seed.
    p.top = 20 + random.Next() % 40;
    p.left = 100 + random.Next() % 200;
    p.width = 200;
    p.height = 120;
    return p;
}

// Touching the edge still fits: on a screen 1920 wide, a width of 200 is accepted at left 1720 and
// refused at 1721.
bool PlacementFitsScreen(const LauncherPlacement& p, int screenWidth, int screenHeight) {
    // Sums in 64 bits: the file may hold any values.
    return p.left >= 0 && p.top >= 0 && p.height >= 72 && p.width >= 120 &&
           std::int64_t{p.left} + p.width <= screenWidth &&
           std::int64_t{p.top} + p.height <= screenHeight;
}

LauncherPlacement FallbackLauncherPlacement(RandomGenerator& random) {
    LauncherPlacement p;
    p.top = random.Next() % 30;
    p.left = random.Next() % 30;
    p.width = 120;
    p.height = 72;
    return p;
}
