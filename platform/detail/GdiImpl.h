#pragma once
// Platform-internal parts of bitmaps and regions.
#include <QImage>
#include <QRegion>
#include <memory>

#include "platform/Win32Defs.h"

namespace detail {

struct BitmapImpl {
    std::shared_ptr<QImage> image;
};

struct RegionImpl {
    QRegion region;
};

inline int RegionKind(const QRegion& r) {
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace detail
