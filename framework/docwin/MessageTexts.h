#pragma once
// Texts of the error box and the About box.
#include <string>

#include "framework/docwin/ErrorCodes.h"

// The text of an error code: string 400 + code, at most 255 characters; empty for a code that
// has no text.
std::string ErrorText(int code);

struct BuildDate {
    int day = 1;
    int month = 1; // 1..12
    int year = 2000;
};

// The day this program was compiled.
BuildDate ProgramBuildDate();

// "Version kompiliert" + " " + day + ". " + month name + " " + year.
std::string BuildLine(const BuildDate& date);

// The About text: product line, build line, the eight information lines (a blank line after
// the third and the seventh), the credit lines, the closing line; lines end in CR LF. At most
// 2000 bytes.
std::string AboutText(const BuildDate& date);
