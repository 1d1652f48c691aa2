/*
 * Keeps one angle, held by reference, in step with a scroll bar and a text field. When the user
 * moves the bar, SetPosition sets the angle, tells the window and rewrites the field. A typed
 * formula goes through CmOk, which moves the thumb without touching the angle and then stores the
 * exact value.
 */
#include "plot3d/DirectionDlg.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"
#include "base/ScopedValue.h"
#include "framework/docwin/ErrorCodes.h"
#include "plot3d/PlotQWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr Real kFullTurn = 2 * std::numbers::pi_v<Real>;
constexpr std::size_t kAngleChars = 255;
constexpr Real kWholeTurnTolerance = 1e-12L;

// At least 1, because SetPosition divides by it.
int Positions(const TPlotQWin& w) {
    return std::max(w.SliderSteps, 1);
}

} // namespace

TCycleBar::TCycleBar(TDialog& dialog, int resourceId, TPlotQWin& window, TEdit& angleField,
                     Real& angle)
    : TScrollBar(&dialog, resourceId), dialog_(dialog), window_(window), angleField_(angleField),
      angle_(angle) {}

void TCycleBar::SetPosition(int position) {
    TScrollBar::SetPosition(position);
    if (!Initialising && !ProgramMove) {
        // With 360 positions, position 90 gives 90 * 2 pi / 360 = pi / 2.
        angle_ = GetPosition() * kFullTurn / Positions(window_);
        window_.DirectionChanged();
    }
    const int decimals = window_.NumberFormat.decimals;
    angleField_.SetText(FormatFixed(angle_, decimals + 2, decimals));
    if (dialog_.GetHandle() && !Initialising)
        dialog_.SetFocus();
}

void TCycleBar::MoveThumb(int position) {
    const ScopedValue<bool> programMove(ProgramMove, true);
    SetPosition(position);
}

void TCycleBar::Setup() {
    const int s = Positions(window_);
    SetRange(0, s);
    SetPageMagnitude(std::max(window_.SliderDivisor, 1));
    MoveThumb(RoundToInt(s * angle_ / kFullTurn));
}

TPctDlg::TPctDlg(TPlotQWin& window, std::string_view templateName, Real& angle)
    : TDlg(&window, templateName), window_(window), angle_(angle),
      angleField_(std::make_unique<TEdit>(this, kIde1, kAngleChars + 1)),
      bar_(std::make_unique<TCycleBar>(*this, kIdsParamSlider, window, *angleField_, angle)) {}

TPctDlg::~TPctDlg() = default;

void TPctDlg::SetupWindow() {
    TDlg::SetupWindow();
    // Initialising is still true here, so setting range and thumb neither changes the angle nor
    // moves the focus.
    bar_->Setup();
    SetCaption(std::string(LoadStringRes(kStrDirection)) + " (" +
               std::string(LoadStringRes(kStrEquaTheta)) + ")");
    bar_->Initialising = false;
    for (const int id : {kIde2, kIdbLeftLimit, kIdbRightLimit, kIdbAutoReverse, kIdbAutoCycle,
                         kIdtPhotos, kIdx1, static_cast<int>(IDCANCEL)})
        if (TWindow* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
}

void TPctDlg::CmOk() {
    const std::string typed = angleField_->GetText().substr(0, kAngleChars);
    Real v = 0;
    if (window_.EvaluateText(typed, v) != 0) {
        window_.ShowError(kErrNotUnderstood);
        return;
    }
    Real turns = v / kFullTurn;
    // Keeps the fraction of a turn, for negative angles too: -pi/2 is -0.25 turns, less its floor
    // of -1 gives 0.75.
    turns -= std::floor(turns);
    if (1 - turns < kWholeTurnTolerance) // a typed 2pi is a whole turn, not just below one
        turns = 0;
    // Moving the thumb rewrites the field from the old angle, so the typed text is put back last.
    bar_->MoveThumb(RoundToInt(Positions(window_) * turns));
    angle_ = kFullTurn * turns;
    window_.DirectionChanged();
    angleField_->SetText(typed);
}
