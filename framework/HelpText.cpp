#include "framework/HelpText.h"

#include "framework/TextWindowText.h"

std::string CutHelpText(std::string_view resourceBytes) {
    // Without the mark, find returns npos and substr keeps the whole text.
    return LimitWindowText(resourceBytes.substr(0, resourceBytes.find("???")));
}
