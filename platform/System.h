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

// Milliseconds since start, for busy waits.
std::uint64_t TickCount();
