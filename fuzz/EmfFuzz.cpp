// Reads arbitrary bytes as an enhanced metafile and plays it onto a bitmap, at its own size and
// stretched, and into a metafile context whose recording must play back soundly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "fuzz/FuzzApplication.h"
#include "platform/MetaFile.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<TEnhMetaFile> picture = TEnhMetaFile::FromBits(std::span(data, size));
    if (!picture)
        return 0;
    (void)picture->Description();
    TBitmap bitmap(96, 64);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    picture->Play(dc, {0, 0, 96, 64});
    picture->Play(dc, {70, 50, 10, 5}); // mirrored rectangle

    TMetaFileDC recorder(dc, {0, 0, 2540, 1693}, "fuzz\0\0");
    picture->Play(recorder, {0, 0, 96, 64});
    TEnhMetaFile copy = recorder.Close();
    if (!copy.Play(dc, {0, 0, 96, 64}))
        std::abort(); // what we write must always read back
    return 0;
}
