#pragma once
// The parts of a 2-D picture that stay while a parameter moves (background colour and picture,
// grid, axes, their numbers and names), kept as one bitmap of the plot area, so that a frame of
// an animation is this bitmap and the moving curves drawn over it.
#include <cstdint>
#include <optional>

#include "framework/frame2d/AxisSettings.h"
#include "framework/frame2d/ViewFrame.h"
#include "framework/framewin/CoordinatePainter.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"

// Everything the backdrop's pixels, and the state of the device context after drawing it,
// depend on.
struct BackdropKey {
    PixelArea size;
    double pixelRatio = 0;
    ViewFrame view;
    AxisSettings axes;
    AxisMetrics metrics;
    FrameOutput output;
    COLORREF fill = 0; // the background brush
    std::uint64_t picture = 0;
    PixelArea pictureSize;
    // The device context's state when the axes are drawn (dotted lines fill their gaps with the
    // background colour in opaque mode).
    COLORREF bkColour = 0;
    int bkMode = 0;
    COLORREF textColour = 0;
    UINT textAlign = 0;
    int rop2 = 0;

    friend bool operator==(const BackdropKey&, const BackdropKey&) = default;
};

class Backdrop {
public:
    // The key a frame wants; filled by the window before Compose (assigning into it keeps the
    // memory of its texts, so that a frame costs no allocation).
    BackdropKey wanted;

    // Copies the backdrop to `target` at (0, 0) and leaves the target's state as drawing it
    // would; draws it first with draw(dc) -> bool (false: drawing was stopped, the backdrop is
    // kept for this frame only) when the wanted key differs from the one it was drawn for.
    template <class Draw>
    void Compose(TDC& target, Draw&& draw) {
        if (!valid_ || drawnFor_ != wanted) {
            Prepare(target);
            valid_ = draw(*dc_);
            drawnFor_ = wanted;
        }
        CopyTo(target);
    }

    // The next Compose draws the backdrop again.
    void Invalidate() { valid_ = false; }
    bool Valid() const { return valid_; }

    // The state of a device context that a backdrop key records.
    static void ReadState(const TDC& dc, BackdropKey& key);

private:
    // A bitmap of the wanted size and ratio in the backdrop's context, which has the target's
    // state.
    void Prepare(const TDC& target);
    void CopyTo(TDC& target) const;

    std::optional<TBitmap> bitmap_;
    std::optional<TMemoryDC> dc_;
    BackdropKey drawnFor_;
    bool valid_ = false;
};
