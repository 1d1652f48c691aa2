// Pasted pictures in the document: they come back with their place, anchor, transparency and
// metafile; the block's bytes; blocks that are cut short or damaged are refused and leave the
// window's pictures as they were.
#include <cstring>
#include <filesystem>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "tests/framework/TestPictureWindow.h"

namespace {

// Overwrites four bytes in place, in the byte order of the host; the vector must already reach at
// + 4.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

class PictureBlock : public PictureWindowTest {
protected:
    // Two pictures: an opaque one in the drawing and a transparent one bound to object 0.
    void AddTwoPictures(TTestPictureWin& w) {
        PictureRecord& first = w.Pictures.emplace_back(RedPicture(40, 20));
        // The numbers 3 and 7 differ from the file order 0 and 1, so reading them back shows that
        // pictures are renumbered.
        first.number = 3;
        first.transparent = false;
        first.bounds = {-4, -2, 1, 2};
        PictureRecord& second = w.Pictures.emplace_back(RedPicture(10, 30));
        second.number = 7;
        second.anchor = 0;
        second.bounds = {0.5L, 1.25L, -1, 2};
    }

    std::string Saved() {
        const std::string path = Path("bilder.qv2");
        // A separate window writes the file, so window_ still has no pictures when a test starts
        // reading.
        TTestPictureWin writer;
        EXPECT_TRUE(writer.Create());
        AddTwoPictures(writer);
        writer.FileData.FileName = path;
        EXPECT_TRUE(writer.WriteBody());
        return path;
    }

    // Where the picture block starts in a saved document: after the header.
    std::size_t BlockStart(const std::vector<std::uint8_t>& bytes) {
        // Two bytes for the count, then per picture four 10-byte bounds (40), the transparency
        // byte, ten 32-bit words starting with the anchor (40) and the byte count (4): 2 + 2 * 85
        // = 172, plus the bits. Counting back from the end avoids knowing the header's length, but
        // holds only while the block comes last in the document.
        const std::size_t blocks = 2 + 2 * (40 + 1 + 40 + 4);
        return bytes.size() - blocks - RedPicture(40, 20).Size() - RedPicture(10, 30).Size();
    }
};

TEST_F(PictureBlock, PicturesSurviveTheDocument) {
    const std::string path = Saved();
    // Gives object 0 the position (2, 1), to which the second picture's bounds are relative.
    window_->anchors = {{2, 1}};
    window_->FileData.FileName = path;
    ASSERT_EQ(window_->ReadDocument(), kErrNone);
    ASSERT_EQ(window_->Pictures.size(), 2u);
    const PictureRecord& first = window_->Pictures[0];
    const PictureRecord& second = window_->Pictures[1];
    // Numbered in file order.
    EXPECT_EQ(first.number, 0);
    EXPECT_EQ(second.number, 1);
    EXPECT_FALSE(first.transparent);
    EXPECT_TRUE(second.transparent);
    EXPECT_EQ(first.anchor, kNoAnchor);
    EXPECT_EQ(second.anchor, 0);
    EXPECT_EQ(first.bounds, (Rect4{-4, -2, 1, 2}));
    EXPECT_EQ(second.bounds, (Rect4{0.5L, 1.25L, -1, 2}));
    EXPECT_EQ(first.metafile.Bits(), RedPicture(40, 20).Bits());
    EXPECT_EQ(second.metafile.Bits(), RedPicture(10, 30).Bits());

    // Both are drawn where they belong: the second at its anchor (2, 1).
    window_->Invalidate(false);
    // Tests one pixel inside two opposite corners. They differ in colour, so a picture that is
    // mirrored or does not fill its rectangle fails.
    for (const PictureRecord* p : {&first, &second}) {
        const TRect r = window_->PixelsOf(*p);
        EXPECT_EQ(window_->PixelAt(r.left + 1, r.top + 1), RGB(255, 0, 0));
        EXPECT_EQ(window_->PixelAt(r.right - 1, r.bottom - 1), RGB(0, 0, 255));
    }
    // Anchor x = 2 plus left bound 0.5 gives 2.5.
    EXPECT_EQ(window_->PixelsOf(second).left, window_->XToPixel(2.5L));
}

TEST_F(PictureBlock, TheBlockStartsWithTheNegatedCountAndCarriesAnchorWords) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(PathFromText(Saved())).value();
    ByteReader in(std::span<const std::uint8_t>(bytes).subspan(BlockStart(bytes)));
    // The sign tells the reader the record layout: negative means that anchor words follow, the
    // size is the number of pictures.
    EXPECT_EQ(in.ReadI16(), -2);
    EXPECT_EQ(in.ReadReal(), -4);
    EXPECT_EQ(in.ReadReal(), -2);
    EXPECT_EQ(in.ReadReal(), 1);
    EXPECT_EQ(in.ReadReal(), 2);
    EXPECT_EQ(in.ReadU8(), 0); // opaque
    EXPECT_EQ(in.ReadI32(), kNoAnchor);
    // The nine words after the anchor are written as zero; together they make up the 40 bytes
    // counted in BlockStart.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(in.ReadI32(), 0);
    const std::uint32_t size = in.ReadU32();
    EXPECT_EQ(size, RedPicture(40, 20).Size());
    // Passes the first picture's bits and the second's four bounds, to land on its transparency
    // byte.
    in.Skip(size + 40);
    EXPECT_EQ(in.ReadU8(), 1); // transparent
    EXPECT_EQ(in.ReadI32(), 0);

    // A window without pictures writes a zero count.
    ByteWriter none;
    WritePictureBlock(none, {});
    EXPECT_EQ(none.Bytes(), (std::vector<std::uint8_t>{0, 0}));
}

TEST_F(PictureBlock, APositiveCountHasNoAnchorWordsAndGivesUnboundPictures) {
    const TEnhMetaFile picture = RedPicture(40, 20);
    ByteWriter out;
    out.WriteI16(1);
    for (Real v : {0.0L, 1.0L, 0.0L, 1.0L})
        out.WriteReal(v);
    // The byte count follows the transparency byte directly. A reader that expected the ten words
    // here would take the size and the first bits for them.
    out.WriteU8(1);
    out.WriteU32(picture.Size());
    out.WriteBytes(picture.Bits());
    PictureList read;
    ByteReader in(out.Bytes());
    ASSERT_TRUE(ReadPictureBlock(in, read));
    // Nothing left over proves that the shorter layout was read to its exact end.
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].anchor, kNoAnchor);
    EXPECT_EQ(read[0].bounds, (Rect4{0, 1, 0, 1}));
}

TEST_F(PictureBlock, DamagedBlocksAreRefusedAndTheWindowKeepsItsPictures) {
    const std::string good = Saved();
    const std::vector<std::uint8_t> bytes = ReadFileBytes(PathFromText(good)).value();
    const std::size_t block = BlockStart(bytes);
    // Byte count of the first picture, 83 bytes into the block.
    const std::size_t sizeField = block + 2 + 40 + 1 + 40;
    using Bytes = std::vector<std::uint8_t>;
    // Each case damages one thing in an otherwise good file. The count is -2, stored low byte
    // first as FE FF, so writing FD makes it -3 with only two pictures present. The flipped byte
    // at offset 40 of the bits belongs to the signature in the enhanced metafile header.
    struct Case {
        const char* what;
        void (*damage)(Bytes&, std::size_t block, std::size_t sizeField);
    } cases[] = {
        {"byte count beyond the file",
         [](Bytes& b, std::size_t, std::size_t at) { PutU32(b, at, 0x7FFFFFF0u); }},
        {"byte count a little beyond the file",
         [](Bytes& b, std::size_t, std::size_t at) {
             // The bits start four bytes after the size field, so b.size() - at claims exactly
             // four bytes more than the file holds.
             PutU32(b, at, static_cast<std::uint32_t>(b.size() - at));
         }},
        {"file cut inside the bits",
         [](Bytes& b, std::size_t, std::size_t at) { b.resize(at + 60); }},
        {"more pictures counted than stored",
         [](Bytes& b, std::size_t block, std::size_t) { b[block] = 0xFD; }},
        {"bits that are no metafile",
         [](Bytes& b, std::size_t, std::size_t at) { b[at + 4 + 40] ^= 0xFF; }},
        {"a bound that is not a number",
         [](Bytes& b, std::size_t block, std::size_t) {
             // Fills the first bound, a 10-byte extended real, with one bits: the largest exponent
             // with a nonzero fraction, which is a NaN.
             std::memset(b.data() + block + 2, 0xFF, 10);
         }},
    };
    // A 5 x 5 picture, a size the saved file does not contain, so the survivor cannot be mistaken
    // for one that was read.
    window_->Pictures.emplace_back(RedPicture(5, 5)).bounds = {0, 1, 0, 1};
    for (const Case& c : cases) {
        // A fresh copy for each case, since the damage is done in place and would otherwise add
        // up.
        std::vector<std::uint8_t> damaged = bytes;
        c.damage(damaged, block, sizeField);
        const std::string path = Path("kaputt.qv2");
        ASSERT_TRUE(WriteFileReplacing(PathFromText(path), damaged));
        window_->FileData.FileName = path;
        EXPECT_EQ(window_->ReadDocument(), kErrCannotOpen) << c.what;
        ASSERT_EQ(window_->Pictures.size(), 1u) << c.what;
        EXPECT_EQ(window_->Pictures[0].metafile.Bits(), RedPicture(5, 5).Bits()) << c.what;
    }

    // Through "Öffnen" the user is told why.
    testseam::AnswerNextChooser(true, Path("kaputt.qv2"));
    // Opens the file as the last case of the loop left it, with the NaN bound.
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmOpen));
    // One message is expected although the loop has failed once per case: reading directly only
    // returns the code, and the menu command is what reports it.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu öffnen"});
    EXPECT_EQ(window_->Pictures.size(), 1u);
}

} // namespace
