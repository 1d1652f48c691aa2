#pragma once
// A metafile as an office suite's drawing program shows it: converted to a PNG by the suite run
// headless, and compared with the window's picture up to the scale the suite chose, its fonts and
// its smoothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/GdiObjects.h"

// Pixels of a picture, row by row.
struct InkPicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return RGB(255, 255, 255);
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    static InkPicture Of(const TDC& dc, int width, int height) {
        InkPicture p{width, height, {}};
        p.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                p.pixels.push_back(dc.GetPixel(x, y));
        return p;
    }
};

// Drawn, not paper: clearly darker or more coloured than white.
inline bool IsInk(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 220;
}

// The box around the ink (empty when there is none).
inline TRect InkBox(const InkPicture& p) {
    TRect box{p.width, p.height, 0, 0};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (IsInk(p.At(x, y)))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box.right > box.left ? box : TRect{};
}

// Converts the metafile in the folder to a PNG with the office suite and reads it; empty when
// the conversion failed.
inline InkPicture ConvertWithOffice(const std::filesystem::path& dir, const std::string& emf) {
    const std::string command = "cd '" + dir.string() + "' && timeout 180 soffice " +
                                "-env:UserInstallation=file://" + (dir / "profile").string() +
                                " --headless --convert-to png '" + emf + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        return {};
    const std::filesystem::path png = dir / std::filesystem::path(emf).replace_extension(".png");
    std::unique_ptr<TBitmap> bitmap = TBitmap::LoadImageFile(png.string());
    if (!bitmap)
        return {};
    TMemoryDC dc;
    dc.SelectObject(*bitmap);
    InkPicture picture = InkPicture::Of(dc, bitmap->Width(), bitmap->Height());
    dc.RestoreBitmap();
    return picture;
}

// How well two pictures of one scene agree once their ink boxes are laid on each other: the share
// of each one's ink that has ink of a near colour in the other within the radius (in the first
// picture's pixels, scaled for the second).
struct InkAgreement {
    double scale = 0;        // the converted picture's pixels per window pixel
    double windowFound = 0;  // window ink with matching converted ink nearby
    double convertedMet = 0; // converted ink with matching window ink nearby
};

inline bool NearColour(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Smoothing lightens thin lines: a converted pixel matches a window pixel when it lies between
// the window's colour and white, near the line from one to the other.
inline bool SmoothedFrom(COLORREF seen, COLORREF drawn) {
    for (int k = 0; k <= 8; ++k) {
        auto mix = [k](int c) { return c + (255 - c) * k / 10; };
        if (NearColour(
                seen, RGB(mix(GetRValue(drawn)), mix(GetGValue(drawn)), mix(GetBValue(drawn))), 40))
            return true;
    }
    return false;
}

inline InkAgreement CompareInk(const InkPicture& window, const InkPicture& converted, int radius) {
    InkAgreement a;
    const TRect wb = InkBox(window), cb = InkBox(converted);
    if (wb.IsEmpty() || cb.IsEmpty())
        return a;
    const double sx = static_cast<double>(cb.Width()) / wb.Width();
    const double sy = static_cast<double>(cb.Height()) / wb.Height();
    a.scale = sx;
    auto found = [](const InkPicture& in, double cx, double cy, int r, COLORREF colour,
                    bool smoothed) {
        const int x0 = static_cast<int>(std::floor(cx)), y0 = static_cast<int>(std::floor(cy));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const COLORREF c = in.At(x0 + dx, y0 + dy);
                if (IsInk(c) && (smoothed ? SmoothedFrom(c, colour) : SmoothedFrom(colour, c)))
                    return true;
            }
        return false;
    };
    const int convertedRadius = static_cast<int>(std::ceil(radius * std::max(sx, sy)));
    long windowInk = 0, windowFound = 0, convertedInk = 0, convertedMet = 0;
    for (int y = wb.top; y < wb.bottom; ++y)
        for (int x = wb.left; x < wb.right; ++x) {
            const COLORREF c = window.At(x, y);
            if (!IsInk(c))
                continue;
            ++windowInk;
            windowFound += found(converted, cb.left + (x - wb.left + 0.5) * sx,
                                 cb.top + (y - wb.top + 0.5) * sy, convertedRadius, c, true);
        }
    for (int y = cb.top; y < cb.bottom; ++y)
        for (int x = cb.left; x < cb.right; ++x) {
            const COLORREF c = converted.At(x, y);
            if (!IsInk(c))
                continue;
            ++convertedInk;
            convertedMet += found(window, wb.left + (x - cb.left + 0.5) / sx,
                                  wb.top + (y - cb.top + 0.5) / sy, radius, c, false);
        }
    a.windowFound = static_cast<double>(windowFound) / std::max(1L, windowInk);
    a.convertedMet = static_cast<double>(convertedMet) / std::max(1L, convertedInk);
    return a;
}

// Converts the saved metafile with the office suite and expects it to show the window's picture:
// nearly all ink of each found near the same place in the other, in a near colour.
inline void ExpectOfficeShows(const InkPicture& window, const std::filesystem::path& dir,
                              const std::string& emf) {
    const InkPicture converted = ConvertWithOffice(dir, emf);
    ASSERT_GT(converted.width, 0) << "the office suite converted nothing";
    const InkAgreement a = CompareInk(window, converted, 2);
    std::printf(
        "%s by the office suite: scale %.3f, window ink found %.4f, converted ink met %.4f\n",
        emf.c_str(), a.scale, a.windowFound, a.convertedMet);
    EXPECT_GT(a.windowFound, 0.95);
    EXPECT_GT(a.convertedMet, 0.95);
}
