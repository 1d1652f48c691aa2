#pragma once
// System services the program relies on: screen metrics, the settings folder, the random
// generator, the clock, and the seams through which tests make them deterministic.
#include <cstdint>
#include <string>

// Screen and frame metrics (SM_*). Tests may fix the screen size.
int GetSystemMetrics(int index);
void SetScreenSizeForTest(int width, int height); // 0, 0 returns to the real screen

// The folder of the settings files, ending in '/': $QUORVIL_SETTINGS_DIR when set, else
// $XDG_CONFIG_HOME/quorvil/ or ~/.config/quorvil/. Created on first use.
std::string SettingsFolder();
void SetSettingsFolderForTest(const std::string& folder); // empty returns to the rule above

// The runtime's pseudo-random generator: values 0..2147483647, seeded once at start.
constexpr std::int32_t RAND_MAX_31 = 2147483647;
void SeedRandom(std::uint32_t seed);
std::int32_t Random();

// Local time. Tests may fix it.
struct TLocalTime {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};
TLocalTime LocalTime();
// Seconds since midnight, local time, with fractions (what the animation timer compares).
double ClockSeconds();
// Milliseconds since start, for busy waits.
std::uint64_t TickCount();
void SetLocalTimeForTest(const TLocalTime* time); // null returns to the real clock
