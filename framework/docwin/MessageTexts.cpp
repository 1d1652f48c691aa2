/*
 * Builds the error and About texts from string resources and the build date from the compiler's
 * date macro. AboutText joins its sections in a fixed order and takes the date line from
 * BuildLine.
 */
#include "framework/docwin/MessageTexts.h"

#include <cstdlib>
#include <string_view>

#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kErrorTextMax = 255;
constexpr std::size_t kAboutTextMax = 2000;
constexpr std::string_view kLineBreak = "\r\n";

} // namespace

std::string ErrorText(int code) {
    return std::string(LoadStringRes(kStrErrorBase + code).substr(0, kErrorTextMax));
}

BuildDate ProgramBuildDate() {
    // __DATE__ is "Mmm dd yyyy".
    static constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const std::string_view date = __DATE__;
    BuildDate result;
    // The position of the name divided by three gives the month: "Mar" is found at 6, so 6 / 3 + 1
    // = 3.
    result.month = static_cast<int>(kMonths.find(date.substr(0, 3)) / 3) + 1;
    // A day below 10 is padded with a space, which atoi skips.
    result.day = std::atoi(std::string(date.substr(4, 2)).c_str());
    result.year = std::atoi(std::string(date.substr(7)).c_str());
    return result;
}

std::string BuildLine(const BuildDate& date) {
    std::string line(LoadStringRes(kStrBuiltOn));
    line += ' ';
    line += std::to_string(date.day);
    line += ". ";
    // Month 1 loads the first month string, so the month must lie in 1 to 12.
    line += LoadStringRes(kStrMonthFirst + date.month - 1);
    line += ' ';
    line += std::to_string(date.year);
    return line;
}

std::string AboutText(const BuildDate& date) {
    std::string text(LoadStringRes(kStrAboutProduct));
    text += kLineBreak;
    text += BuildLine(date);
    text += kLineBreak;
    text += kLineBreak;
    for (int i = 0; i < 8; ++i) {
        text += LoadStringRes(kStrAboutInfoFirst + i);
        text += kLineBreak;
        if (i == 2 || i == 6)
            text += kLineBreak;
    }
    text += kLineBreak;
    for (int id = kStrAboutCreditFirst; id < kStrAboutCreditEnd; ++id) {
        const std::string_view line = LoadStringRes(id);
        // The first empty string ends the credits, so a gap in the string range hides the lines
        // after it.
        if (line.empty())
            break;
        text += line;
        text += kLineBreak;
    }
    text += kLineBreak;
    text += LoadStringRes(kStrAboutClosing);
    if (text.size() > kAboutTextMax)
        text.resize(kAboutTextMax);
    return text;
}
