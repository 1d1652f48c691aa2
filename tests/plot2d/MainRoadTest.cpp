// The main road as a user walks it: the launcher, F2 for a 2-D window, F1 for "y = f(x)" with
// the proposed formula accepted, the curve on the screen, the document saved through the menu,
// the window closed, and the document opened again from the program's command line showing the
// same picture and the same inventory.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "framework/docwin/DocumentFile.h"
#include "platform/DC.h"
#include "plot2d/Plot2Win.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/ProgramRun.h"
#include "tests/plot2d/MainRoadPicture.h"

namespace {

// What the inventory holds, as the user reads it in the inventory and equation dialogs.
struct EntrySeen {
    std::uint16_t type;
    std::vector<std::string> texts;
    Real from;
    Real to;
    std::int16_t colour;

    friend bool operator==(const EntrySeen&, const EntrySeen&) = default;
};

std::vector<EntrySeen> InventoryOf(const TPlot2Win& w) {
    std::vector<EntrySeen> seen;
    for (int i = 0; i <= w.Inventory.LastIndex; ++i) {
        const PlotItem& e = w.Inventory[i];
        seen.push_back({e.type,
                        {e.texts.begin(), e.texts.end()},
                        e.rangeMin1,
                        e.rangeMax1,
                        e.pen.colourIndex});
    }
    return seen;
}

class MainRoad : public ProgramRunTest {
protected:
    // The program with the 2-D kind.
    void StartProgram(std::vector<const char*> args) {
        WindowKinds kinds;
        kinds.plot2d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
            return std::make_unique<TPlot2Win>(&parent, title.c_str());
        };
        ProgramRunTest::StartProgram(kinds, std::move(args));
    }
    TPlot2Win* OnlyWindow() { return ProgramRunTest::OnlyWindow<TPlot2Win>(); }
};

TEST_F(MainRoad, FirstGraphSavedAndOpenedAgainFromTheCommandLine) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    testseam::PostKey(*frame_, VK_F2);
    TPlot2Win* w = OnlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetCaption(), "Unbenannt1.qv2");

    std::string caption, proposed;
    testseam::ScriptNextDialog([&](TDialog& d) {
        caption = d.GetCaption();
        proposed = testseam::TextOf(d, kIdeEquaBase + 12);
        testseam::Click(d, IDOK);
    });
    testseam::PostKey(*w, VK_F1);
    ASSERT_TRUE(PumpUntil([&] { return w->Inventory.LastIndex == 0; }));
    EXPECT_EQ(caption, "y = f(x)");
    EXPECT_EQ(proposed, "xsin(x)");
    PumpWaitingMessages();
    w->UpdateWindow();

    // The curve runs through the mapped points of a few x across the view.
    const PlotItem& e = w->Inventory[0];
    EXPECT_EQ(e.texts[1], "xsin(x)");
    const COLORREF curve = w->GetColour(e.pen.colourIndex);
    const Picture drawn = TakePicture(*w);
    const auto curveNear = [&](Real x, Real y) {
        return drawn.Near(w->XToPixel(x), w->YToPixel(y), curve);
    };
    const Rect4 box = w->View.viewBox;
    for (Real t : {0.1L, 0.3L, 0.45L, 0.6L, 0.8L, 0.9L}) {
        const Real x = box.xMin + t * (box.xMax - box.xMin);
        if (std::abs(x * std::sin(x)) < box.yMax) {
            EXPECT_TRUE(curveNear(x, x * std::sin(x))) << x;
        }
    }
    // ... and not at the mirror images of points well off the x axis.
    for (Real x : {-2.0L, 1.5L, 2.5L})
        EXPECT_FALSE(curveNear(x, -x * std::sin(x))) << x;

    const std::string path = Path("erste Kurve.qv2");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w, kCmSaveAs));
    EXPECT_EQ(Cp1252ToUtf8(w->GetCaption()), "erste Kurve.qv2");
    EXPECT_TRUE(std::filesystem::exists(PathFromText(path)));
    const std::vector<EntrySeen> inventory = InventoryOf(*w);

    ASSERT_TRUE(testseam::ClickCloseBox(*w));
    ASSERT_TRUE(PumpUntil([&] { return frame_->OpenWindows().empty(); }));
    EndProgram();
    EXPECT_TRUE(Messages().empty()) << Messages()[0];

    // The unquoted path with its blank arrives whole as two arguments.
    const std::string firstWord = Utf8ToCp1252(dir_.string()) + "/erste";
    ASSERT_NO_FATAL_FAILURE(StartProgram({firstWord.c_str(), "Kurve.qv2"}));
    TPlot2Win* again = OnlyWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Cp1252ToUtf8(again->GetCaption()), "erste Kurve.qv2");
    EXPECT_EQ(InventoryOf(*again), inventory);
    EXPECT_EQ(DifferingPixels(TakePicture(*again), drawn), 0u);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
