#pragma once
// A launcher that opens mapper pairs as the user does ("Ebene xy", "Ebene z" or a document),
// with both windows resized to client areas of 400 x 300 pixels, and the pixel helpers of the
// mapper tests.
#include <memory>
#include <string>

#include <unistd.h>

#include "framework/launcher/PlotFrame.h"
#include "mapper/Dom2Win.h"
#include "mapper/MapperKinds.h"
#include "mapper/Ran2Win.h"
#include "platform/DC.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/framework/TestSupport.h"

inline constexpr int kPairWidth = 400;
inline constexpr int kPairHeight = 300;

// A crossing of grid lines in the domain.
struct Crossing {
    Real x, y;
};

struct MapperPair {
    TDom2Win* domain = nullptr;
    TRan2Win* range = nullptr;
};

class MapperPairTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        testseam::SetCancelUnscriptedModals(true);
        WindowKinds kinds;
        kinds.mapper = MapperWindowMakers();
        frame_ = std::make_unique<TPlotFrame>(nullptr, "Quorvil", kinds);
        frame_->InstanceName = "qvmappertest" + std::to_string(getpid());
        ASSERT_TRUE(frame_->Create());
        frame_->ShowWindow(SW_SHOWNORMAL);
        PumpWaitingMessages();
    }
    void TearDown() override {
        frame_.reset();
        testseam::SetCancelUnscriptedModals(false);
        GraphWindowTest::TearDown();
    }

    // The pair the launcher's command (or a document) opened last, at the test size.
    MapperPair LastPair() {
        MapperPair pair;
        for (TZEBWin* w : frame_->OpenWindows()) {
            if (auto* d = dynamic_cast<TDom2Win*>(w))
                pair.domain = d;
            if (auto* r = dynamic_cast<TRan2Win*>(w))
                pair.range = r;
        }
        if (pair.domain && pair.range) {
            ShowWithClientSize(*pair.domain, kPairWidth, kPairHeight);
            ShowWithClientSize(*pair.range, kPairWidth, kPairHeight);
        }
        return pair;
    }
    MapperPair OpenByCommand(UINT command) {
        EXPECT_TRUE(testseam::ChooseMenuItem(*frame_, command));
        PumpWaitingMessages();
        return LastPair();
    }
    // Closes the pair's domain (and with it the range window) without the save question.
    static void ClosePair(const MapperPair& pair) {
        pair.domain->Modified = false;
        pair.domain->CloseWindow();
        PumpWaitingMessages();
    }
    // "Abbild, Neu ..." with the equation dialog confirmed as it comes.
    static void NewMap(TDom2Win& domain) {
        testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
        EXPECT_TRUE(testseam::ChooseMenuItem(domain, kCmNewMap));
        PumpWaitingMessages();
    }
    // "Abbild, Neu ..." with the formulas typed into the equation dialog.
    static void NewMap(TDom2Win& domain, const std::string& u, const std::string& v = {}) {
        testseam::ScriptNextDialog([u, v](TDialog& d) {
            testseam::TypeText(d, kIdeEquaBase + 11, u);
            if (!v.empty())
                testseam::TypeText(d, kIdeEquaBase + 12, v);
            testseam::Click(d, IDOK);
        });
        EXPECT_TRUE(testseam::ChooseMenuItem(domain, kCmNewMap));
        PumpWaitingMessages();
    }

    // The window's picture is current on its client surface.
    static void Repaint(TMap2Win& w) { w.Redraw(true); }
    static COLORREF PixelAt(TWindow& w, TPoint p) {
        TClientDC dc(w);
        return dc.GetPixel(p.x, p.y);
    }
    static TPoint PixelOf(const TMap2Win& w, Real x, Real y) {
        return {w.XToPixel(x), w.YToPixel(y)};
    }
    // Some pixel within r pixels of the world point differs from the background.
    static bool DrawnNear(TMap2Win& w, Real x, Real y, int r = 1) {
        const COLORREF background = w.GetColour(w.ColourSlots[0]);
        const TPoint c = PixelOf(w, x, y);
        TClientDC dc(w);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dc.GetPixel(c.x + dx, c.y + dy) != background)
                    return true;
        return false;
    }

    std::unique_ptr<TPlotFrame> frame_;
};
