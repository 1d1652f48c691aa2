/*
 * Builds three formula texts with the typed radius and angle in parentheses, so a radius of a+1
 * multiplies as a whole, and hands them over only when all fit.
 */
#include "plot3d/Meridian.h"

#include "base/TextHelpers.h"
#include "graphcore/PlotItem.h"

ErrorCode ComposeMeridian(std::string_view radius, std::string_view angle, MeridianTexts& texts) {
    MeridianTexts joined;
    StrCat8(joined[0], "(", radius, ")sin(t)cos(", angle, ")");
    StrCat8(joined[1], "(", radius, ")sin(t)sin(", angle, ")");
    StrCat8(joined[2], "(", radius, ")cos(t)");
    for (const std::string& text : joined)
        if (text.size() > kFormulaTextChars)
            return kErrTooLarge;
    texts = std::move(joined);
    return kErrNone;
}
