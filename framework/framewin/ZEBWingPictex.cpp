// The PiCTeX export of the 2-D frame: file and options, the head with the coordinate system,
// and the tail.
#include <cmath>
#include <string>

#include "base/NumberFormat.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/framewin/ZEBWing.h"
#include "framework/pictex/TeXDlg.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "resources/Resources.h"

namespace {

// An x unit that the number format rounds by more than this part contradicts the width.
constexpr Real kUnitTolerance = 0.1L;
// The text spacing the dialog hides.
constexpr Real kNoTextSpacing = -0.75L;

} // namespace

bool TZEBWing::ExportPictex() {
    TOpenSaveData file(OFN_HIDEREADONLY, std::string(LoadStringRes(kStrTexFilter)), "TEX");
    file.FileName = std::string(LoadStringRes(kStrUntitled)) + ".tex";
    if (TFileSaveDialog(this, file).Execute() != IDOK || !ConfirmOverwrite(file.FileName))
        return false;
    PictexOptions options{PictexMode, 1, Pictex.pictureWidth, kNoTextSpacing};
    if (TTeXDlg(*this, "PICTEX", options).Execute() != IDOK)
        return false;
    PictexMode = options.mode;
    Pictex.pictureWidth = options.width;

    auto output = std::make_unique<PictexFile>(PathFromText(file.FileName));
    if (!output->IsOpen()) {
        ShowError(kErrCannotSave);
        return false;
    }
    PictexOutput = std::move(output);
    Pictex.SetOutput(&PictexOutput->Out());
    Pictex.PictexHead(PictexMode, options.box);

    // Centimetres per world unit; y keeps the proportions of the window's plot area.
    const Real width = Pictex.pictureWidth;
    const std::string xUnit = FormatValue(width * 0.5L / View.halfWidth);
    if (std::fabs(ParseLongDouble(xUnit) * 2 * View.halfWidth / width - 1) > kUnitTolerance)
        ShowError(kErrContradictory);
    const Real yUnit =
        Real(PlotArea.height) * 0.5L * width / (Real(PlotArea.width) * View.halfHeight);
    Pictex.PictexCoordinates(xUnit, FormatValue(yUnit));

    const Rect4& box = View.viewBox;
    for (const Point2& corner : {Point2{box.xMin, box.yMin}, Point2{box.xMin, box.yMax},
                                 Point2{box.xMax, box.yMin}, Point2{box.xMax, box.yMax}})
        Pictex.PictexPhantom(corner);
    Pictex.WriteCommand("setlinear");
    Pictex.curve.clear();
    Pictex.curvePoints = 0;
    return true;
}

TZEBWing::PictexScope::PictexScope(TZEBWing& w) : w_(w) {
    w_.Pictex.running = true;
    run_.emplace(w_);
}

TZEBWing::PictexScope::~PictexScope() {
    if (ended_)
        return;
    w_.PictexOff();
    w_.PictexOutput.reset();
}

bool TZEBWing::PictexScope::End() {
    ended_ = true;
    const bool stopped = run_->Stopped();
    run_.reset(); // the window's caption is back before any message
    if (!stopped)
        return w_.PictexEnd();
    w_.PictexOff();
    w_.PictexOutput.reset();
    ReportStoppedExport(w_, kStrFileNotWritten);
    return false;
}

void TZEBWing::PictexOff() {
    Pictex.running = false;
    Pictex.SetOutput(nullptr);
    Pictex.curve = std::string();
    Pictex.curvePoints = 0;
}

bool TZEBWing::PictexEnd() {
    if (!PictexOutput) {
        Pictex.running = false;
        return false;
    }
    Pictex.PictexTail(PictexMode);
    PictexOff();
    const bool saved = PictexOutput->Commit();
    PictexOutput.reset();
    if (saved)
        ::MessageBox(GetHandle(), LoadStringRes(kStrPictexSaved), LoadStringRes(kStrSuccess),
                     MB_OK);
    else
        ShowError(kErrCannotSave);
    return saved;
}
