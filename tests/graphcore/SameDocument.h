#pragma once
// What a document must give back when it is read again: the same inventory, down to the
// compiled trees of the entries derived from others, and the same picture, pixel by pixel.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "formula/ExprNode.h"
#include "graphcore/PlotEntryBlock.h"
#include "graphcore/PlotItem.h"
#include "graphcore/PlotWin.h"
#include "tests/graphcore/DrawingWindow.h"

// Same shape, codes and constants (other nodes keep their last value, which may differ).
inline bool SameTree(const ExprNode* a, const ExprNode* b) {
    if (!a || !b)
        return a == b;
    constexpr std::uint16_t kConstant = 35;
    if (a->code != b->code || (a->code == kConstant && !(a->value == b->value)))
        return false;
    return SameTree(a->left, b->left) && SameTree(a->right, b->right) &&
           SameTree(a->third, b->third);
}

// Where the images of two entries differ: the offsets of the differing bytes.
inline std::string ImageDifference(const PlotItem& x, const PlotItem& y) {
    ByteWriter a, b;
    WritePlotItemImage(a, EntryImageFields(x));
    WritePlotItemImage(b, EntryImageFields(y));
    std::string at;
    for (std::size_t k = 0; k < std::min(a.Size(), b.Size()); ++k)
        if (a.Bytes()[k] != b.Bytes()[k])
            at += " " + std::to_string(k) + ":" + std::to_string(a.Bytes()[k]) + "/" +
                  std::to_string(b.Bytes()[k]);
    return " (type " + std::to_string(x.type) + ", kind " + std::to_string(x.derivedKind) +
           ", bytes" + at + ")";
}

// Same entries: fields, texts, names, marked points, attached items, point buffers.
inline void ExpectSameEntries(TPlotWin& a, TPlotWin& b) {
    ASSERT_EQ(a.Inventory.LastIndex, b.Inventory.LastIndex);
    for (int i = 0; i <= a.Inventory.LastIndex; ++i) {
        const PlotItem& x = a.Inventory[i];
        const PlotItem& y = b.Inventory[i];
        // The fields as the document carries them: a polynomial's points in its reals.
        EXPECT_EQ(EntryImageFields(x), EntryImageFields(y)) << i << ImageDifference(x, y);
        EXPECT_EQ(x.points, y.points) << i;
        EXPECT_EQ(x.texts, y.texts) << i;
        EXPECT_EQ(a.Inventory.Name(i), b.Inventory.Name(i)) << i;
        EXPECT_EQ(x.marks, y.marks) << i;
        ASSERT_EQ(x.attached.size(), y.attached.size()) << i;
        for (std::size_t k = 0; k < x.attached.size(); ++k) {
            EXPECT_EQ(x.attached[k].start, y.attached[k].start) << i;
            EXPECT_EQ(x.attached[k].serial, y.attached[k].serial) << i;
            EXPECT_EQ(x.attached[k].texts, y.attached[k].texts) << i;
        }
    }
}

// Same entries, and every entry compiled or rebuilt to the same trees.
inline void ExpectSameInventory(TPlotWin& a, TPlotWin& b) {
    ExpectSameEntries(a, b);
    if (a.Inventory.LastIndex != b.Inventory.LastIndex)
        return;
    for (int i = 0; i <= a.Inventory.LastIndex; ++i)
        for (std::size_t k = 0; k < a.Inventory[i].trees.size(); ++k)
            EXPECT_TRUE(SameTree(a.Inventory[i].trees[k].get(), b.Inventory[i].trees[k].get()))
                << "entry " << i << " (type " << a.Inventory[i].type << ", kind "
                << a.Inventory[i].derivedKind << ") tree " << k;
}

// The graphs and overlays of the window painted on a white canvas, pixel by pixel.
inline std::vector<COLORREF> PaintedPicture(TPlotWin& w) {
    PlotCanvas canvas;
    if (w.PaintGraphs(canvas.dc) == 0)
        w.PaintOverlays(canvas.dc);
    std::vector<COLORREF> pixels;
    pixels.reserve(std::size_t(kCanvasWidth) * kCanvasHeight);
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            pixels.push_back(canvas.dc.GetPixel(x, y));
    return pixels;
}

// How many pixels of two pictures differ.
inline int DifferingPixels(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size())
        return static_cast<int>(std::max(a.size(), b.size()));
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}
