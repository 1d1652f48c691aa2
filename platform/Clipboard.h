#pragma once
// The clipboard: text (Windows-1252 with CR LF line ends) and bitmaps.
#include <memory>
#include <string>
#include <string_view>

#include "platform/GdiObjects.h"
#include "platform/Win32Defs.h"

class TClipboard {
public:
    explicit TClipboard(HWND owner = nullptr) : owner_(owner) {}
    // CF_TEXT, CF_BITMAP and CF_DIB (a bitmap offers both).
    static bool IsClipboardFormatAvailable(UINT format);
    bool EmptyClipboard();
    bool SetText(std::string_view text);
    std::string GetText() const;
    // The clipboard keeps its own copy of the bitmap.
    bool SetBitmap(const TBitmap& bitmap);
    std::unique_ptr<TBitmap> GetBitmap() const;

private:
    HWND owner_;
};
