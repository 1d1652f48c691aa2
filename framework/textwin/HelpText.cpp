/*
 * Trims a help resource for display; without a marker, find returns npos and substr keeps
 * everything.
 */
#include "framework/textwin/HelpText.h"

#include "framework/textwin/TextWindowText.h"

std::string CutHelpText(std::string_view resourceBytes) {
    return LimitWindowText(resourceBytes.substr(0, resourceBytes.find("???")));
}
