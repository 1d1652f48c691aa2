// The shared graph layers above the core: a window of the last shared layer is made and
// destroyed without a display and starts with the defaults of its layers.
#include <gtest/gtest.h>

#include <memory>

#include "graphcore/Plot11Win.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

class PlotLayersTest : public GraphWindowTest {};

TEST_F(PlotLayersTest, AWindowOfTheSharedLayersIsMadeAndDestroyed) {
    auto w = std::make_unique<TPlot11Win>(nullptr, "Unbenannt1.qv2");
    w->WriteSettingsFlag = false;
    EXPECT_EQ(w->DefaultStepCount, 50);
    EXPECT_EQ(w->XorMode, 891);
    EXPECT_EQ(w->UseDefaults, 1);
    EXPECT_EQ(w->InventoryTemplate, "INVENT");
    EXPECT_EQ(w->DocumentWords[1], 1);
    EXPECT_EQ(w->ToolSelections[0], -1);
    EXPECT_EQ(w->MapperScale, 5.0L);
    ASSERT_TRUE(w->Create());
    w->Destroy();
    EXPECT_EQ(w->GetHandle(), nullptr);
}

} // namespace
