#pragma once
// A window down to the text layer for the tests: it paints a white background with a red band
// and its texts on every repaint, answers the points of three objects for anchored texts, keeps
// a term table of 51 slots and shows a term text as its name and the values of its ticked terms
// (each term a number). Its document is the header and the block of its texts.
#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "framework/textanno/ZEBWint.h"
#include "platform/Controls.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Menu.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/support/TestColours.h"

inline constexpr std::size_t kTermSlots = 51;

class TTestTextWin : public TZEBWint {
public:
    TTestTextWin() : TZEBWint(nullptr, "Unbenannt1.qv2") {
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
        KindId = kKind2D;
        Version = kGraphWindowVersion;
        FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                 "Plot2D Dateien (*.QV2)|*.qv2", "qv2");
        auto menu = std::make_unique<TMenu>();
        TMenu& items = menu->AppendPopup("&Text");
        for (UINT id : {kCmDeleteTexts, kCmShowTexts, kCmLastView, kCmDefaultView})
            items.AppendItem("item", id);
        SetMenu(std::move(menu));
        for (TermRecord& slot : slots)
            slot.Init();
    }

    // The band the opaque boxes are seen on.
    static constexpr TRect kBand{0, 200, 2000, 260};

    void Paint(TDC& dc, bool, TRect&) override {
        dc.FillRect(GetClientRect(), TBrush(kWhite));
        dc.FillRect(kBand, TBrush(kRed));
        DrawTexts(dc, Texts, 0);
        DrawTexts(dc, TermTexts, 0);
    }

    Point2 AnchorPoint(int object) override {
        return object >= 0 && static_cast<std::size_t>(object) < points.size()
                   ? points[static_cast<std::size_t>(object)]
                   : View.viewCentre;
    }
    void FillAnchorList(TListBox& list, int current) override {
        list.ClearList();
        for (std::size_t k = 0; k < points.size(); ++k) {
            AddAnchorLine(static_cast<std::int16_t>(k));
            list.AddString("P" + std::to_string(k));
            if (static_cast<int>(k) == current)
                list.SetSelIndex(static_cast<int>(k));
        }
    }
    void TextOf(const TextRecord& record, std::string& out) override {
        if (!record.IsTermText())
            return TZEBWint::TextOf(record, out);
        const TermRecord& t = slots[static_cast<std::size_t>(record.kind - kTermKindBase)];
        out = t.flags[TermRecord::kShowName] ? t.strings[3] : "";
        for (std::size_t k = 0; k < TermRecord::kTermCount; ++k) {
            Real value = 0;
            EvaluateText(t.strings[k], value);
            if (t.flags[k])
                out += " " + FormatFixed(value, 0, t.decimals[k]);
        }
    }
    bool GetTerms(TermRecord& terms, int kind) override {
        const TermRecord& slot = slots[static_cast<std::size_t>(kind - kTermKindBase)];
        terms.CopyFrom(slot);
        terms.strings = slot.strings;
        return true;
    }
    std::int16_t StoreTerms(TermRecord& terms, std::int16_t& kind, bool checkOnly) override {
        if (checkOnly)
            return terms.strings[0].empty() && !terms.flags[0] ? -12 : 0;
        if (kind < 0) {
            if (usedSlots == kTermSlots)
                return 4;
            kind = static_cast<std::int16_t>(kTermKindBase + usedSlots++);
        }
        TermRecord& slot = slots[static_cast<std::size_t>(kind - kTermKindBase)];
        slot.CopyFrom(terms);
        slot.strings = terms.strings;
        return 0;
    }
    bool HasTexts() const override { return !Texts.empty() || !TermTexts.empty(); }
    void FreeTexts() override {
        TZEBWint::FreeTexts();
        TermTexts.clear();
        usedSlots = 0;
    }

    ErrorCode ReadBody(DocumentParts& parts) override {
        if (const ErrorCode code = BeginReadBody(parts); code > 0)
            return code;
        return ReadTexts(false, parts.Get<AnnotationDocument>().Texts) ? kErrNone : kErrCannotOpen;
    }
    bool WriteBody() override {
        if (!BeginWriteDocument(FileData.FileName, 0))
            return false;
        WriteTexts(Texts);
        return DocFile.CommitWrite();
    }

    // Redraws what is out of date and reads a client pixel.
    COLORREF PixelAt(int x, int y) {
        UpdateWindow();
        return TClientDC(*this).GetPixel(x, y);
    }

    std::vector<Point2> points{{1, 1}, {-2, 3}, {3, -1}};
    std::array<TermRecord, kTermSlots> slots;
    std::size_t usedSlots = 0;
};

// The box of the pixels that are neither background nor band inside an area.
struct Ink {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    int count = 0;
};

inline Ink InkIn(TTestTextWin& w, const TRect& area) {
    w.UpdateWindow();
    TClientDC dc(w);
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            if (c == kWhite || c == kRed)
                continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                   std::max(ink.bottom, y), ink.count + 1};
        }
    return ink;
}

// One text window of 400 by 300 client pixels for each test.
class TextWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_ = std::make_unique<TTestTextWin>();
        ASSERT_TRUE(w_->Create());
        w_->ColourSlots[0] = kPaletteWhite;
        w_->ShowWindow(SW_SHOW);
        ResizeClient(400, 300);
    }
    void TearDown() override {
        w_.reset();
        GraphWindowTest::TearDown();
    }

    void ResizeClient(int width, int height) {
        const TRect outer = w_->GetWindowRect(), inner = w_->GetClientRect();
        w_->MoveWindow(outer.left, outer.top, width + outer.Width() - inner.Width(),
                       height + outer.Height() - inner.Height());
        PumpWaitingMessages();
        w_->SetupView();
    }

    // A plain text with a large font at the world point, shown on the next paint.
    TextRecord& AddText(const char* text, Point2 at, std::int16_t anchor = kAnchorDrawing,
                        int escapement = 0) {
        TextRecord& r = w_->Texts.emplace_back();
        r.text = text;
        r.number = static_cast<std::int16_t>(w_->Texts.size() - 1);
        r.colour = kBlue;
        r.font = TFont("DejaVu Sans", -24, 0, escapement).GetObject();
        r.pointSize = 18;
        r.anchor = anchor;
        r.x = at.x;
        r.y = at.y;
        w_->TextToRelative(r);
        Repaint();
        return r;
    }

    // A right click in the mouse mode, the script acting on the text dialog.
    void RightClick(TPoint p, testseam::DialogScript script, std::uint16_t mode) {
        w_->MouseMode = mode;
        testseam::ScriptNextDialog(std::move(script));
        testseam::PostMouse(*w_, WM_RBUTTONDOWN, p, MK_RBUTTON);
        PumpUntil([] { return testseam::PendingScripts() == 0; });
        PumpWaitingMessages();
    }

    void Repaint() {
        w_->Invalidate(false);
        w_->UpdateWindow();
    }

    TPoint PixelOf(Point2 p) const { return {w_->XToPixel(p.x), w_->YToPixel(p.y)}; }
    TRect Client() const { return w_->GetClientRect(); }

    std::unique_ptr<TTestTextWin> w_;
};
