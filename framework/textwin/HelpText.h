#pragma once
// Help texts: raw Windows-1252 text resources with CR LF line ends that end with "???".
#include <string>
#include <string_view>

// The text shown for a help resource: its bytes up to the marker "???" (and up to a zero byte,
// should one occur), cut to the 64000 characters a text window holds.
std::string CutHelpText(std::string_view resourceBytes);
