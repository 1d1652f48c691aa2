// The view commands of the 3-D window. Each changes one setting and redraws as little as the
// setting needs: a switch shown over the picture draws onto the cached picture, one that changes
// the picture rebuilds the graph layer, the box corner labels only the overlay layer. A change
// the document keeps marks it modified, so that closing asks before it is lost: the switches for
// axes, axis names, box, dashed box, box coordinates, cubic and hidden edges, the surfaces'
// drawing mode, the box pen widths, fixed axis lengths and the photo count. "bei Parametern" is
// not kept in the document and leaves it as it was.
#include "plot3d/ViewCommands3D.h"

#include <cmath>
#include <string>

#include "framework/dialogs/GenDlg.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/dialogs/IntegerText.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot3d/BoxDlg.h"
#include "plot3d/Commands3D.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SceneBoxEntries.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::int16_t kOverlayLayer = 0;
// The photo count's field takes 21 characters.
constexpr int kPhotoBuffer = 23;
constexpr int kFewestPhotos = 2;
constexpr int kMostPhotos = 200;
// Axis extents that moved by less than this (Euclidean) count as unchanged.
constexpr Real kSameExtent = 1e-13L;

void RebuildPicture(TPlotRWin& w) {
    w.InvalidateLayer(kGraphLayer);
    w.Invalidate(false);
}

void Flip(TPlotRWin& w, std::uint8_t& flag) {
    flag = flag != 0 ? 0 : 1;
    w.UpdateMenuChecks(false);
}

bool HasParametricSurface(const TPlotRWin& w) {
    return w.HasGraphOfTypes({303, 306, 307, 316});
}

// ---- drawing mode ----

void DrawingMode(TPlotRWin& w, UINT command) {
    const std::uint8_t slow = command == kCmSlowDrawing ? 1 : 0;
    bool changed = false;
    for (int i = 0; i <= w.Inventory.LastIndex; ++i) {
        PlotItem& e = w.Inventory[i];
        if (!e.IsMeshType(true) || e.arrowOption == slow)
            continue;
        e.arrowOption = slow; // the entry's "Schnell zeichnen" switch, inverted
        changed = true;
    }
    if (changed)
        w.Modified = true;
    RebuildPicture(w);
}

// ---- switches ----

void AxisNames(TPlotRWin& w, UINT) {
    w.Axes.namesShown = !w.Axes.namesShown;
    w.UpdateMenuChecks(false);
    w.Modified = true;
    if (w.Axes.namesShown && w.GraphLayerWhole)
        w.DrawNewGraph(-1); // the names over the picture as it is
    else
        RebuildPicture(w);
}

void AxisArrows(TPlotRWin& w, UINT) {
    w.Axes.arrowsShown = !w.Axes.arrowsShown;
    w.UpdateMenuChecks(false);
    w.Modified = true;
    if (w.Axes.axesShown)
        RebuildPicture(w);
}

void BoxSwitch(TPlotRWin& w, UINT command) {
    Flip(w, command == kCmBoxVisible ? w.BoxVisible : w.Dashed);
    w.Modified = true;
    RebuildPicture(w);
}

void BoxCoordinates(TPlotRWin& w, UINT) {
    Flip(w, w.ShowCoordinates);
    w.Modified = true;
    w.InvalidateLayer(kOverlayLayer);
    w.Invalidate(false);
}

void Cubic(TPlotRWin& w, UINT) {
    w.Cubic = w.Cubic != 0 ? 0 : 1;
    w.Modified = true;
    w.RecomputeSceneBox();
    w.FitToWindow();
    RebuildPicture(w);
    w.UpdateMenuChecks(false);
}

void HideEdges(TPlotRWin& w, UINT) {
    Flip(w, w.HideEdges);
    w.Modified = true;
    if (w.Axes.axesShown || w.BoxVisible != 0)
        RebuildPicture(w);
}

void ParametricHiddenLines(TPlotRWin& w, UINT) {
    Flip(w, w.TestParametric);
    if (HasParametricSurface(w))
        RebuildPicture(w);
}

void RotateAboutAxis(TPlotRWin& w, UINT) {
    Flip(w, w.RotateAboutAxis);
    w.Modified = true;
}

// ---- pen widths ----

void BoxPenScreen(TPlotRWin& w, UINT) {
    if (!w.AskInteger(w.BoxPenScreen, kStrPenWidthScreen))
        return;
    w.Modified = true;
    if (w.BoxVisible != 0)
        RebuildPicture(w);
}

void BoxPenPrint(TPlotRWin& w, UINT) {
    if (w.AskInteger(w.BoxPenPrint, kStrPenWidthPrint))
        w.Modified = true;
    if (w.BoxPenPrint < 1)
        w.BoxPenPrint = 1;
}

// ---- axis lengths ----

void AxisLength(TPlotRWin& w, UINT) {
    if (w.SetAxisLength == 0)
        w.ComputeAxisEnds();
    const AxisEnds& ends = w.AxesAndBox.axisEnds;
    std::array<std::string, 6> texts;
    const Real shown[] = {ends.negative.x, ends.positive.x, ends.negative.y,
                          ends.positive.y, ends.negative.z, ends.positive.z};
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = w.FormatValue(shown[k]);
    const bool fix = TGenDlg(&w, "AXLEN", kBoxFieldChars + 1, &texts[0], &texts[1], &texts[2],
                             &texts[3], &texts[4], &texts[5])
                         .Execute() == IDOK;
    Point3 low = ends.negative, high = ends.positive;
    if (fix) {
        const auto evaluate = [&w](std::string_view text, Real& v) {
            return w.EvaluateText(text, v);
        };
        if (const ErrorCode code = ReadBoxCorners(texts, evaluate, low, high)) {
            w.ShowError(code);
            return;
        }
    }
    if (Distance3(low, ends.negative) < kSameExtent &&
        Distance3(high, ends.positive) < kSameExtent && (w.SetAxisLength != 0) == fix)
        return;
    w.SavedBoxMin = low;
    w.SavedBoxMax = high;
    w.AxesAndBox.axisEnds = {high, low};
    w.SetAxisLength = fix ? 1 : 0;
    w.UpdateMenuChecks(false);
    w.Modified = true;
    RebuildPicture(w);
}

// ---- view ----

// Fits the view to the scene; a change of the view only, which leaves the document as it is.
void FitWindow(TPlotRWin& w, UINT) {
    w.ViewHistory(kViewPush);
    w.RecomputeSceneBox();
    w.FitToWindow();
    RebuildPicture(w);
}

void PhotoCount(TPlotRWin& w, UINT) {
    std::string text = std::to_string(w.PhotoCount);
    if (TInpDlg(&w, LoadStringRes(kStrPhotoCountCaption), LoadStringRes(kStrPhotoCountPrompt), text,
                kPhotoBuffer)
            .Execute() != IDOK)
        return;
    const std::int32_t count = ParseLeadingInt(text);
    if (count < kFewestPhotos || count > kMostPhotos) {
        w.ShowError(kErrOutOfRange);
        return;
    }
    if (count != w.PhotoCount)
        w.Modified = true;
    w.PhotoCount = static_cast<std::int16_t>(count);
}

} // namespace

void TPlotRWin::ToggleAxes() {
    if (Inventory.LastIndex < 0)
        return;
    Axes.axesShown = !Axes.axesShown;
    UpdateMenuChecks(false);
    Modified = true;
    bool points = false;
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        PlotItem& e = Inventory[i];
        if (e.type != type_code::kSpacePoint)
            continue;
        points = true;
        const std::uint8_t automatic = AutoBox(e);
        AutoBox(e) = 1;
        RecomputeEntryBox(*this, i, Axes.axesShown);
        AutoBox(e) = automatic;
    }
    if (points) {
        RecomputeSceneBox();
        FitToWindow();
        RebuildPicture(*this);
    } else if (Axes.axesShown && GraphLayerWhole) {
        DrawNewGraph(-1); // the axes over the picture as it is
    } else {
        RebuildPicture(*this);
    }
}

void RegisterViewCommands3D() {
    RegisterCommand3D(kCmFastDrawing, DrawingMode);
    RegisterCommand3D(kCmSlowDrawing, DrawingMode);
    RegisterCommand3D(kCmShowAxisNames, AxisNames);
    RegisterCommand3D(kCmAxisArrows, AxisArrows);
    RegisterCommand3D(kCmBoxVisible, BoxSwitch);
    RegisterCommand3D(kCmDashed, BoxSwitch);
    RegisterCommand3D(kCmShowCoordinates, BoxCoordinates);
    RegisterCommand3D(kCmCubic, Cubic);
    RegisterCommand3D(kCmHideEdges, HideEdges);
    RegisterCommand3D(kCmTestParametric, ParametricHiddenLines);
    RegisterCommand3D(kCmRotateAboutAxis, RotateAboutAxis);
    RegisterCommand3D(kCmBoxWidthScreen, BoxPenScreen);
    RegisterCommand3D(kCmBoxWidthPrint, BoxPenPrint);
    RegisterCommand3D(kCmSetAxisLength, AxisLength);
    RegisterCommand3D(kCmFitScene, FitWindow);
    RegisterCommand3D(kCmPhotoCount, PhotoCount);
}
