#pragma once
// Pasted pictures of a graph window: each one an enhanced metafile shown in a rectangle of the
// drawing, and the document block that keeps them with their metafile bits.
#include <cstdint>
#include <vector>

#include "base/SmallRecords.h"
#include "platform/MetaFile.h"

class ByteReader;
class ByteWriter;

// Anchor of a picture that keeps its place in the drawing.
inline constexpr std::int32_t kNoAnchor = -1;

struct PictureRecord {
    explicit PictureRecord(TEnhMetaFile picture) : metafile(std::move(picture)) {}

    TEnhMetaFile metafile;
    // Numbers go up in paste order and are not reused when a picture is removed.
    std::int32_t number = 0;
    // kNoAnchor, or the inventory index of the point object the picture follows.
    std::int32_t anchor = kNoAnchor;
    // True: the metafile is played over the drawing; false: on a box of the background colour.
    bool transparent = true;
    // World rectangle (left, right, bottom, top); relative to the anchor point when anchored.
    Rect4 bounds;
};

// The pictures of a window in paste order.
using PictureList = std::vector<PictureRecord>;

// The picture block: the negated count (0 for none), then for each picture its bounds, its
// transparent flag, an anchor block of ten 32-bit words (the anchor, then zeros), the byte
// count of the metafile bits and the bits.
void WritePictureBlock(ByteWriter& out, const PictureList& pictures);

// Reads a picture block into `pictures` (numbered 0, 1, 2 ... in file order). A positive count
// is a block without anchor blocks. A count, size or rectangle no writer produces, bits cut
// short or not a metafile put the reader into its error state; false then, and `pictures`
// holds what was read before.
bool ReadPictureBlock(ByteReader& in, PictureList& pictures);
