/*
 * Caches drawn pixels together with the device context state they leave behind. Prepare readies
 * the memory context in the wanted state, and CopyTo hands both the pixels and the resulting state
 * to the target.
 */
#include "framework/framewin/Backdrop.h"

void Backdrop::ReadState(const TDC& dc, BackdropKey& key) {
    key.bkColour = dc.GetBkColor();
    key.bkMode = dc.GetBkMode();
    key.textColour = dc.GetTextColor();
    key.textAlign = dc.GetTextAlign();
    key.rop2 = dc.GetROP2();
}

void Backdrop::Prepare(const TDC& target) {
    const bool fits =
        bitmap_ && drawnFor_.size == wanted.size && drawnFor_.pixelRatio == wanted.pixelRatio;
    if (!fits) {
        // The context goes first: GDI does not delete a bitmap that is still selected into a
        // device context.
        dc_.reset();
        bitmap_.emplace(target, wanted.size.width, wanted.size.height);
        dc_.emplace(target);
        dc_->SelectObject(*bitmap_);
    }
    dc_->SetBkColor(wanted.bkColour);
    dc_->SetBkMode(wanted.bkMode);
    dc_->SetTextColor(wanted.textColour);
    dc_->SetTextAlign(wanted.textAlign);
    dc_->SetROP2(wanted.rop2);
}

void Backdrop::CopyTo(TDC& target) const {
    target.BitBlt(0, 0, drawnFor_.size.width, drawnFor_.size.height, *dc_, 0, 0, SRCCOPY);
    target.SetBkColor(dc_->GetBkColor());
    target.SetBkMode(dc_->GetBkMode());
    target.SetTextColor(dc_->GetTextColor());
    target.SetTextAlign(dc_->GetTextAlign());
    target.SetROP2(dc_->GetROP2());
}
