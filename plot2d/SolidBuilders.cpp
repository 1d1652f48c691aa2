// The solids that the 2-D window hands to its linked 3-D windows: surfaces of revolution of its
// curves and solids with polygon cross-sections over the region between two graphs, with the
// volume of the latter.
#include <algorithm>
#include <memory>
#include <string>

#include "formula/Parser.h"
#include "graphcore/LinkedParameters.h"
#include "graphcore/RevolutionReals.h"
#include "graphcore/SolidWindow.h"
#include "graphcore/UsedLetters.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/PlotAWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/IntegrationKernels.h"

using namespace revolution_reals;

namespace {

constexpr std::uint16_t kRevolutionType = 307;
constexpr std::uint16_t kSectionRowKind = 57;
constexpr int kFirstSliderLetter = 1; // A
constexpr int kLastSliderLetter = 23; // W
constexpr int kGraphText = 1;         // the y text of a graph y = f(x)
constexpr int kLeastRoundDivisions = 12;
constexpr int kCountShift = 16;
constexpr std::size_t kSolidTitleChars = 255;

// The linked window the link holds, shown again when hidden; else a new one with the title,
// which opens no document and reads the stored settings unless this window uses the defaults.
// Null when none can be made.
SolidWindow* LinkedSolidWindow(TPlotAWin& w, TZEBWin*& link, int title) {
    if (SolidWindow* solids = AsSolidWindow(link); solids && link->GetHandle()) {
        solids->ShowAgain();
        return solids;
    }
    const SolidWindowMaker& maker = GetSolidWindowMaker();
    if (!maker)
        return nullptr;
    const std::string name(LoadStringRes(title).substr(0, kSolidTitleChars));
    std::unique_ptr<TZEBWin> made = maker(&w, name.c_str());
    if (!made || !AsSolidWindow(made.get()))
        return nullptr;
    ApplyStartOptions(*made, LinkedWindowStart(w, false));
    TZEBWin& window = w.Adopt(std::move(made));
    if (!window.Create())
        return nullptr;
    link = &window;
    window.ShowWindow(SW_SHOWNORMAL);
    return AsSolidWindow(&window);
}

// Marks the parameters the text uses; false when it does not parse.
bool MarkTextLetters(TPlotAWin& w, std::string_view text, UsedLetterTable& used) {
    if (text.empty())
        return true;
    const ParseResult parsed = ::Parse(w.Engine(), text);
    if (parsed.code != 0)
        return false;
    MarkUsed(parsed.tree.get(), used);
    return true;
}

// The values of the parameters A..W marked as used go to the other window.
void CopyUsedValues(const TPlotAWin& from, TPlot1Win& to, const UsedLetterTable& used) {
    for (int k = kFirstSliderLetter; k <= kLastSliderLetter; ++k)
        if (used[static_cast<std::size_t>('@' + k)])
            to.SetVarComplex(static_cast<unsigned>(k),
                             from.GetVarComplex(static_cast<unsigned>(k)));
}

int FreeSlots(const TPlot1Win& w) {
    return w.Inventory.Capacity() - 1 - w.Inventory.LastIndex;
}

Real Packed(std::uint8_t upper, std::uint8_t lower) {
    return static_cast<Real>(kSlotsPerPack * upper + lower);
}

} // namespace

std::uint16_t TPlotAWin::MakeSurfaceOfRevolution(int entry) {
    if (!HasEntry(entry))
        return kErrNothingToDo;
    SolidWindow* solids = LinkedSolidWindow(*this, RevolutionWindow, kStrRotationTitle);
    if (!solids || !solids->Graphs().HasRoom(false))
        return kErrNoMoreRoom;
    const PlotItem& curve = Inventory[entry];
    UsedLetterTable used{};
    for (int k = 0; k < 3; ++k)
        if (!MarkTextLetters(*this, curve.texts[static_cast<std::size_t>(k)], used))
            return kErrNotUnderstood;
    TPlot1Win& w3 = solids->Graphs();
    CopyUsedValues(*this, w3, used);
    w3.AppendGraph(kRevolutionType, 0, 1,
                   {curve.texts[0], curve.texts[1], curve.texts[2], curve.texts[3], ""});
    const int i = w3.Inventory.LastIndex;
    PlotItem& e = w3.Inventory[i];
    e.typeSetting = static_cast<std::int16_t>(curve.type);
    e.paramOption = 1;
    auto& r = e.extraReals;
    r[kCurveSlots] = Packed(RevLetters[1], RevLetters[0]);
    r[kAngleSlots] = Packed(RevLetters[3], RevLetters[2]);
    r[kCurveFrom] = RevolutionRange.from;
    r[kCurveTo] = RevolutionRange.to;
    r[kAngleFrom] = RevolutionAngles.from;
    r[kAngleTo] = RevolutionAngles.to;
    r[kAxis] = RevolutionAxis.x;
    r[kAxis + 1] = RevolutionAxis.y;
    r[kAxis + 2] = RevolutionAxis.z;
    e.polarOption = curve.polarOption;
    e.SetText(6, curve.texts[kDisplayText]);
    e.rangeMin1 = e.rangeMin2 = 0;
    e.rangeMax1 = e.rangeMax2 = 1;
    e.fixedInterval = 1;
    e.pen = curve.pen;
    const DerivedWork work(*this); // the surface is compiled and drawn in the other window
    solids->ShowNewRevolution(i);
    return kErrNone;
}

std::uint16_t TPlotAWin::MakeSectionSolid(int f, int g, SectionShape shape, std::string_view height,
                                          bool doubled, int zDivisions, int xDivisions) {
    if (!HasEntry(f) || !HasEntry(g))
        return kErrNothingToDo;
    const Real min = SectionRange.from;
    const Real max = SectionRange.to;
    SectionInput in;
    in.shape = shape;
    in.doubled = doubled;
    in.f = Inventory[f].texts[kGraphText];
    in.g = Inventory[g].texts[kGraphText];
    in.h = std::string(height);
    in.u = SectionPosition(min, max, SectionMinLetter, SectionMaxLetter,
                           [this](Real v) { return FormatValue(v); });
    UsedLetterTable used{};
    for (const std::string* text : {&in.f, &in.g, &in.h})
        MarkTextLetters(*this, *text, used); // a bad text is the 3-D window's to report
    std::vector<SectionFace> faces;
    if (!ReplaceVariableX(Engine(), in.f, in.u) || !ReplaceVariableX(Engine(), in.g, in.u) ||
        !ReplaceVariableX(Engine(), in.h, in.u) || !BuildSectionFaces(in, faces))
        return kErrTooLarge;
    SolidWindow* solids = LinkedSolidWindow(*this, SectionsWindow, kStrSectionsTitle);
    if (!solids || FreeSlots(solids->Graphs()) < static_cast<int>(faces.size()))
        return kErrNoMoreRoom;
    TPlot1Win& w3 = solids->Graphs();
    CopyUsedValues(*this, w3, used);
    const bool tied = SectionMinLetter != 0 || SectionMaxLetter != 0;
    for (const int letter : {SectionMinLetter, SectionMaxLetter})
        if (letter != 0) {
            w3.SetVarComplex(static_cast<unsigned>(letter),
                             {letter == SectionMinLetter ? min : max, 0});
            w3.SetVarRange(static_cast<unsigned>(letter), min, max);
        }
    if (shape == SectionShape::HalfDisc || shape == SectionShape::HalfEllipse)
        zDivisions = std::max(zDivisions, kLeastRoundDivisions);
    const auto counts = static_cast<std::uint32_t>(zDivisions) |
                        (static_cast<std::uint32_t>(xDivisions) << kCountShift);
    // Every face is compiled and drawn in the other window, all of them in this one run: A ends
    // the face at work and every face after it at once. The faces are all added, so the solid
    // is whole in the other window's inventory and its next drawing shows it whole.
    const DerivedWork work(*this);
    for (const SectionFace& face : faces)
        solids->AddSurface(face.xyz[0], face.xyz[1], face.xyz[2],
                           {face.tFrom, face.tTo, tied ? 0 : min, tied ? 1 : max}, counts);
    return kErrNone;
}

std::uint16_t TPlotAWin::SectionVolume(int f, int g, SectionShape shape, std::string_view height,
                                       bool doubled) {
    if (!HasEntry(f) || !HasEntry(g))
        return kErrNothingToDo;
    std::string text;
    if (!SectionVolumeText(Inventory[f].texts[kGraphText], Inventory[g].texts[kGraphText], height,
                           shape, text))
        return kErrTooLarge;
    const ParseResult parsed = ::Parse(Engine(), text);
    if (parsed.code != 0)
        return parsed.code;
    Real integral = 0;
    std::uint16_t code = 0;
    {
        ProgressCaption caption(*this);
        code = IntegrateSimpson(*this, parsed.tree.get(), kIntegrateX, SumStrips,
                                {SumLeft, SumRight}, integral);
    }
    if (code == kIntegrationStopped)
        return code;
    // A refused integral is NaN, and so is the volume left.
    Real& volume = SumResults[kSimpsonRule];
    if (const std::uint16_t refused =
            FiniteResult(SectionAreaFactor(shape, doubled) * integral, volume))
        return code != 0 ? code : refused;
    const std::array<Real, 4> row{SumLeft, SumRight, volume, static_cast<Real>(SumStrips)};
    const std::string label(LoadStringRes(kStrSectionVolumeRow));
    bool added = false;
    for (const int i : {f, g})
        added = AddMarkedPoint(Inventory[i].marks, kSectionRowKind, row, 4, label) || added;
    if (added)
        MarkedPointsChanged();
    return kErrNone;
}
