#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/detail/ControlImpl.h"
#include "platform/detail/GdiImpl.h"

using namespace detail;

namespace {
QClipboard* Board() {
    return QGuiApplication::clipboard();
}
} // namespace

bool TClipboard::IsClipboardFormatAvailable(UINT format) {
    const QMimeData* data = Board() ? Board()->mimeData() : nullptr;
    if (!data)
        return false;
    switch (format) {
    case CF_TEXT: return data->hasText();
    case CF_BITMAP:
    case CF_DIB: return data->hasImage();
    default: return false;
    }
}

bool TClipboard::EmptyClipboard() {
    if (!Board())
        return false;
    Board()->clear();
    return true;
}

bool TClipboard::SetText(std::string_view text) {
    if (!Board())
        return false;
    Board()->setText(ToToolkitLines(text));
    return true;
}

std::string TClipboard::GetText() const {
    return Board() ? FromToolkitLines(Board()->text()) : std::string();
}

bool TClipboard::SetBitmap(const TBitmap& bitmap) {
    if (!Board())
        return false;
    Board()->setImage(bitmap.Impl().image->copy());
    return true;
}

std::unique_ptr<TBitmap> TClipboard::GetBitmap() const {
    if (!Board() || !Board()->mimeData() || !Board()->mimeData()->hasImage())
        return nullptr;
    QImage img = Board()->image();
    if (img.isNull())
        return nullptr;
    auto bmp = std::make_unique<TBitmap>(1, 1);
    *bmp->Impl().image = img.convertToFormat(QImage::Format_RGB32);
    return bmp;
}
