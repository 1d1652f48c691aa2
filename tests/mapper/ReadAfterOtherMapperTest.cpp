// A mapper document read after another saves as it does when read in a freshly opened pair:
// neither the domain nor the range window keeps anything of the first document.
#include "tests/graphcore/ReadAfterOther.h"
#include "tests/mapper/MapperPair.h"

namespace {

TEST_F(MapperPairTest, DocumentReadAfterAnotherSavesAsInAFreshPair) {
    for (const UINT plane : {kCmMapXy, kCmMapZ}) {
        const std::string extension = plane == kCmMapXy ? ".ma2" : ".maz";
        const auto path = [&](const char* name) { return Path(name + extension); };
        // A: two maps, names, colours and a range view set by hand; B: a new pair's map.
        const MapperPair a = OpenByCommand(plane);
        ASSERT_NE(a.range, nullptr);
        NewMap(*a.domain, "x+y", "x-y");
        NewMap(*a.domain, "x*y", "y");
        FillSharedLayers(*a.domain);
        a.range->Axes.axisNames[0] = "s";
        a.range->ColourSlots[3] = 12;
        a.range->SetCentreAndWidth(4, -3, 9);
        a.domain->FileData.FileName = path("a");
        a.domain->Named = true;
        ASSERT_TRUE(a.domain->SaveAs());
        ClosePair(a);
        const MapperPair b = OpenByCommand(plane);
        NewMap(*b.domain);
        b.domain->FileData.FileName = path("b");
        b.domain->Named = true;
        ASSERT_TRUE(b.domain->SaveAs());
        ClosePair(b);

        ExpectReadAfterOtherSavesAsFresh([&] { return OpenByCommand(plane).domain; },
                                         path("a"), path("b"));
    }
}

} // namespace
