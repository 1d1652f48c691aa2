// A 2-D document read after another saves as it does when read in a fresh 2-D window.
#include <memory>

#include "tests/graphcore/ReadAfterOther.h"
#include "tests/plot2d/Plot2Window.h"

namespace {

std::unique_ptr<TTestPlot2Win> NewWindow() {
    auto w = std::make_unique<TTestPlot2Win>();
    EXPECT_TRUE(w->Create());
    return w;
}

TEST_F(Plot2WindowTest, DocumentReadAfterAnotherSavesAsInAFreshWindow) {
    // A: graphs of several kinds, complex mode, shared layers; B: one graph.
    auto writer = NewWindow();
    FillSharedLayers(*writer);
    writer->SetComplexMode(true);
    PutEntry(*writer, 0, 201, 3).SetText(0, "x^2");
    PutEntry(*writer, 1, 202, 5).SetText(0, "sin(t)");
    PutEntry(*writer, 2, 210, 6).SetText(0, "y");
    writer->Shadings.push_back({0, 1, 3 + 9 * 2, 1, -1, 2, 5});
    writer->FileData.FileName = Path("a.qv2");
    ASSERT_TRUE(writer->WriteBody());
    auto plain = NewWindow();
    PutEntry(*plain, 0, 201, 4).SetText(0, "x");
    plain->FileData.FileName = Path("b.qv2");
    ASSERT_TRUE(plain->WriteBody());

    ExpectReadAfterOtherSavesAsFresh(NewWindow, Path("a.qv2"), Path("b.qv2"));
}

} // namespace
