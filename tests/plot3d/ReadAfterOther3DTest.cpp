// A 3-D document read after another saves as it does when read in a fresh 3-D window.
#include <memory>

#include "tests/graphcore/ReadAfterOther.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

std::unique_ptr<TTestPlot3Win> NewWindow() {
    auto w = std::make_unique<TTestPlot3Win>();
    EXPECT_TRUE(w->Create());
    return w;
}

TEST_F(Plot3WindowTest, DocumentReadAfterAnotherSavesAsInAFreshWindow) {
    // A: surfaces with their boxes and meshes, its own scene box, observer and shared layers.
    auto writer = NewWindow();
    FillSharedLayers(*writer);
    LookAtTheBoxOfThree(*writer);
    SlowSurface(*writer, 0, "x^2-y^2", -4, 4, 6);
    SlowSurface(*writer, 1, "sin(x)*y", -2, 2, 3).typeMode = 2;
    writer->Observer = {30, -40, 50};
    writer->Cubic = 1;
    writer->ParametricSurfaces = 1;
    writer->FileData.FileName = Path("a.qv3");
    ASSERT_TRUE(writer->WriteBody());
    // B: one surface in a new window's settings.
    auto plain = NewWindow();
    SlowSurface(*plain, 0, "x*y", -1, 1);
    plain->FileData.FileName = Path("b.qv3");
    ASSERT_TRUE(plain->WriteBody());

    ExpectReadAfterOtherSavesAsFresh(NewWindow, Path("a.qv3"), Path("b.qv3"));
}

} // namespace
