#pragma once
// The launcher's settings file "qv.ini": its restored placement, whether it was maximised and
// the two start-up options, 19 bytes little-endian.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class RandomGenerator;

inline constexpr std::size_t kLauncherSettingsSize = 19;

struct LauncherPlacement {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool maximised = false;
};

struct LauncherSettings {
    LauncherPlacement placement;
    bool openLastFile = false;       // "Letzte Datei öffnen"
    bool useStandardSettings = true; // "Standardeinstellungen"
};

// The settings the file holds; nothing when it is missing or shorter than 19 bytes (then the
// defaults stand). Flag bytes other than 0 count as on.
std::optional<LauncherSettings> ReadLauncherSettings(const std::filesystem::path& path);
// Replaces the file whole (a temporary file renamed over it); false when it cannot be written.
bool WriteLauncherSettings(const std::filesystem::path& path, const LauncherSettings& settings);
std::vector<std::uint8_t> LauncherSettingsBytes(const LauncherSettings& settings);

// A new launcher's placement before the file is read: left 100..299, top 20..59 (drawn first),
// 200 by 120.
LauncherPlacement DefaultLauncherPlacement(RandomGenerator& random);
// Whether the placement lies on a screen of that size and is at least 120 by 72.
bool PlacementFitsScreen(const LauncherPlacement& p, int screenWidth, int screenHeight);
// The placement used instead of one that does not fit: within 0..29 of the top left corner
// (top drawn first), 120 by 72, not maximised.
LauncherPlacement FallbackLauncherPlacement(RandomGenerator& random);
