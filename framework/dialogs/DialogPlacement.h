#pragma once
// Where a dialog opens: beside its parent window when the screen has room there, else over or
// below it, with a small random shift so that stacked dialogs do not hide each other exactly.
#include <cstdint>

class RandomGenerator;

struct DialogPlacementInput {
    int width = 0; // the dialog's outer size
    int height = 0;
    int parentLeft = 0; // the parent's outer rectangle
    int parentTop = 0;
    int parentRight = 0;
    int parentBottom = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int menuAndCaptionHeight = 0;
};

struct DialogPosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const DialogPosition&, const DialogPosition&) = default;
};

// Centred in the free space right of the parent, else left of it, at a random height; when
// neither side has room, at the parent's left edge + 10, centred below or above it, else just
// under its caption. Then shifted by -9..+10 pixels in each direction.
DialogPosition PlaceDialog(const DialogPlacementInput& in, RandomGenerator& random);
