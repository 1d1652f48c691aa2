/*
 * Gives the launcher two callbacks that create the mapper's windows. The domain window has to
 * exist first, because the range window is constructed on a reference to it.
 */
#include "mapper/MapperKinds.h"

#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"

MapperMakers MapperWindowMakers() {
    MapperMakers makers;
    makers.domain = [](TWindow& parent, const std::string& title,
                       bool complexPlane) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TDom2Win>(&parent, title.c_str(), complexPlane);
    };
    makers.range = [](TWindow& parent, const std::string& title, TZEBWin& domain,
                      bool complexPlane) -> std::unique_ptr<TZEBWin> {
        auto* d = dynamic_cast<TDom2Win*>(&domain);
        // A domain of another window type yields null instead of a range window.
        if (!d)
            return nullptr;
        auto range = std::make_unique<TRan2Win>(&parent, title.c_str(), *d);
        range->SetComplexMode(complexPlane);
        return range;
    };
    return makers;
}
