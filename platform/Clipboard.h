#pragma once
// The clipboard: text (Windows-1252 with CR LF line ends), bitmaps and enhanced metafiles.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GdiObjects.h"
#include "platform/MetaFile.h"
#include "platform/Win32Defs.h"

class TClipboard {
public:
    explicit TClipboard(HWND owner = nullptr) : owner_(owner) {}
    // CF_TEXT, CF_BITMAP and CF_DIB (a bitmap offers both), CF_ENHMETAFILE.
    static bool IsClipboardFormatAvailable(UINT format);
    bool EmptyClipboard();
    bool SetText(std::string_view text);
    std::string GetText() const;
    // The clipboard keeps its own copy of the bitmap.
    bool SetBitmap(const TBitmap& bitmap);
    std::unique_ptr<TBitmap> GetBitmap() const;
    // A picture goes as "image/x-emf" and "image/emf", with a PNG and a bitmap of it for
    // programs that take no metafiles: the pixels given, else the metafile played back. The
    // clipboard keeps its own copy.
    bool SetMetaFile(const TEnhMetaFile& metafile, const TBitmap* pixels = nullptr);
    // The metafile on the clipboard; none when there is none or its header is damaged.
    std::optional<TEnhMetaFile> GetMetaFile() const;

private:
    HWND owner_;
};
