/*
 * Runs the quiz window: it sets up two graph entries, has ProblemMaker fill entry 0 with a random
 * function, and paints axes, asymptotes and entries in that order. The window is itself the view
 * port that ProblemMaker works through, so making a problem also moves the view and lets the abort
 * key end the search. Inventory.LastIndex tells what is on show: 0 for the problem alone, 1 when a
 * wrong guess is drawn beside it. Changes reach the screen through RedrawGraphs, which the
 * commands call once the entries are final.
 */
#include "quiz/PlotGWin.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "base/ScopedValue.h"
#include "framework/frame2d/AxisSettings.h"
#include "framework/framewin/CoordinatePainter.h"
#include "graphcore/FieldTrajectory.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::uint16_t kProblemSteps = 50;
constexpr std::int16_t kProblemDensity = 3; // samples per pixel column
constexpr std::int16_t kGuessPalette = 4;
constexpr std::int16_t kAsymptotePalette = 6;
constexpr int kDottedStyle = 1;
constexpr Real kAsymptoteInset = 0.001L; // the lines stop this short of the view's edges
constexpr Real kOnAxis = 0.001L;         // a line this close to 0 lies on an axis

// Help texts of the menus "Datei", "Gleichung", "Ansicht", "Maus" and "Extras".
constexpr std::array<const char*, 5> kMenuHelp{"QVGFILEH", "QVGEQUAH", "QVGVIEWH", "QVGBTNSH",
                                               "QVGMISCH"};

} // namespace

TPlotGWin::TPlotGWin(TWindow* parent, const char* title) : TPlotCWin(parent, title) {
    Attr.AccelTable = "GUESSMENU";
    AssignMenu("GUESSMENU");
    SettingsFileName = "guess.ini";
    FileData.FileName = title;
    HasNotes = false;
    ColourSlots[kSlotGuess] = kGuessPalette;
    ColourSlots[kSlotAsymptotes] = kAsymptotePalette;
    ColourSlots[kSlotProblem] = 0;
    CaptionIds[kSlotGuess] = kStrAnswerColour;
    CaptionIds[kSlotAsymptotes] = kStrAsymptotes;
    ChangeCodes[kSlotProblem] = kChangeProblem;
    ChangeCodes[kSlotGuess] = kChangeGuess;
    ChangeCodes[kSlotAsymptotes] = kChangeAsymptotes;
    NoDerivatives = 1;
    ViewTemplateName = "VIEWCEN";
}

TPlotGWin::~TPlotGWin() = default;

void TPlotGWin::SetupWindow() {
    TPlotCWin::SetupWindow();
    // The slots of the π symbol and the angle unit carry the degree range in "guess.ini":
    // the quiz keeps its own values of those two.
    const std::int16_t piChar = Axes.piChar;
    const bool degrees = AngleInDegrees;
    StartFromDefaults();
    Axes.piChar = piChar;
    AngleInDegrees = degrees;
    // Without settings stored for this kind of window, Choice keeps its initial value, polynomials
    // of degree 2.
    if (DefaultsReadForThisKind())
        Choice.Take(Defaults);

    // Both entries are initialised here although only the problem exists yet: CmGuess later fills
    // entry 1 with no Init of its own.
    for (int i = 0; i < 2; ++i)
        Inventory[i].Init(static_cast<std::int16_t>(kTypeExplicit), 0, kProblemSteps);
    NewProblem();
    Inventory[0].visible = Inventory[1].visible = 1;
    Inventory[0].pen.colourIndex = ColourSlots[kSlotProblem];
    Inventory[1].pen.colourIndex = ColourSlots[kSlotGuess];

    GeneralHelpName = "QVGHELP";
    MenuHelpNames = {};
    for (std::size_t k = 0; k < kMenuHelp.size(); ++k)
        MenuHelpNames[k] = kMenuHelp[k];
    ShowNewPicture();
}

void TPlotGWin::Destroy(int retVal) {
    if (GetHandle()) {
        // The order matters: the degree range shares its slots with the π symbol and the angle
        // unit, so Choice must be written over the 2-D defaults, not before them.
        StoreDefaults();
        Choice.Store(Defaults);
    }
    TPlotCWin::Destroy(retVal);
}

bool TPlotGWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlotGWin>;
    static const Table table{
        Table::Command(kCmNewProblem, &TPlotGWin::CmNewProblem),
        Table::Command(kCmGuess, &TPlotGWin::CmGuess),
        Table::Command(kCmAnswer, &TPlotGWin::CmAnswer),
        Table::Command(kCmSelectTypes, &TPlotGWin::CmSelectTypes),
        Table::Command(kCmSelectAllTypes, &TPlotGWin::CmSelectAll),
        Table::Command(kCmResetTypes, &TPlotGWin::CmReset),
    };
    // The quiz's own commands come first; what the table does not handle goes on to the 2-D
    // window.
    return table.Find(*this, ev) || TPlotCWin::Find(ev);
}

void TPlotGWin::ColourChanged(int changeCode) {
    switch (changeCode) {
    case kChangeProblem: Inventory[0].pen.colourIndex = ColourSlots[kSlotProblem]; break;
    case kChangeGuess: Inventory[1].pen.colourIndex = ColourSlots[kSlotGuess]; break;
    // Nothing to copy: DrawAsymptotes reads its colour slot at each pass, while the entries hold a
    // colour index of their own.
    case kChangeAsymptotes: break;
    default: TPlotCWin::ColourChanged(changeCode); return;
    }
    RedrawGraphs();
}

void TPlotGWin::SetCaption(bool) {
    TFrameWindow::SetCaption(FileData.FileName);
}

void TPlotGWin::ShowStatus(const std::string& text) {
    FileData.FileName = text;
    SetCaption(false);
}

void TPlotGWin::RedrawGraphs() {
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
}

// ---- drawing ----

int TPlotGWin::PaintGraphs(TDC& dc) {
    TRun run(*this); // the graph pass is one long run: a costly guess takes its time
    run.TakeFocus(); // the abort key A must reach this window
    ShowProgress(run, kProgressAbortWithA);
    DrawAxes(dc);
    DrawAsymptotes(dc, true);
    DrawAsymptotes(dc, false);
    // The asymptotes are already down, so the curves are drawn over them. An abort is noticed
    // between entries too: the guess is not begun once the problem's graph was stopped.
    for (int i = 0; i <= Inventory.LastIndex && !run.Aborted(); ++i)
        DrawGraph(dc, i);
    return 0;
}

void TPlotGWin::DrawToMetafile(TDC& dc) {
    const ScopedValue<bool> scaled(ScaledOutput, true);
    if (CopyWithBackground)
        PaintPicture(dc);
    if (PaintGraphs(dc) == 0)
        PaintOverlays(dc);
}

void TPlotGWin::DrawAsymptotes(TDC& dc, bool vertical) {
    const std::vector<Real>& values = vertical ? VerticalAsymptotes : HorizontalAsymptotes;
    if (values.empty())
        return;
    // A line at 0 would punch dots into the axis it lies on.
    const int kind = Axes.axisKind;
    // A vertical line at 0 would lie on the y-axis and a horizontal one on the x-axis, so each
    // asks for its own axis or for both.
    const bool axisThere =
        Axes.axesShown && (kind == kAxisBoth || kind == (vertical ? kAxisYOnly : kAxisXOnly));
    const TPen pen = MakePenFromParts(ColourSlots[kSlotAsymptotes], 1, kDottedStyle);
    dc.SelectObject(pen);
    dc.SetBkColor(GetColour(ColourSlots[kSlotBackground]));
    PassTarget pass = TargetFor(dc);
    (*pass).DashStyle(kDottedStyle, false);
    const Rect4& box = View.viewBox;
    for (const Real v : values) {
        // The tolerance is needed because poles are found by adding up periods: the one of csc at
        // 0 may come out as a tiny number instead.
        if (std::fabs(v) <= kOnAxis && axisThere)
            continue;
        if (vertical)
            (*pass).Segment({v, box.yMin + kAsymptoteInset}, {v, box.yMax - kAsymptoteInset}, true);
        else
            (*pass).Segment({box.xMin + kAsymptoteInset, v}, {box.xMax - kAsymptoteInset, v}, true);
    }
    (*pass).DashStyle(0, true);
    // The pen must leave the device context before it is destroyed at the end of this method; GDI
    // objects may not be deleted while selected.
    dc.RestorePen();
}

// ---- problems ----

bool TPlotGWin::NewProblem() {
    QuizDraws draws(ProgramRandom());
    ProblemMaker maker(Choice, draws, *this);
    // The run lives only inside this lambda, so it has ended before the entry is compiled.
    // SearchStarts looks for a run of this window and does nothing if there is none.
    QuizProblem problem = [&] {
        const TRun busy(*this); // the search for a problem polls the keys
        return maker.Make(maker.PickFamily());
    }();
    HorizontalAsymptotes = std::move(problem.horizontal);
    VerticalAsymptotes = std::move(problem.vertical);
    Inventory.LastIndex = 0; // a wrong guess shown before goes
    PlotItem& entry = Inventory[0];
    entry.SetText(1, problem.formula);
    // Read only after Make, which has moved the view to suit the new problem.
    entry.rangeMin1 = View.viewBox.xMin;
    entry.rangeMax1 = View.viewBox.xMax;
    entry.density = kProblemDensity;
    CompileEntry(0);
    ShowStatus(std::string(LoadStringRes(kStrQuizTitle)));
    return true;
}

void TPlotGWin::CmNewProblem() {
    // NewProblem does not repaint, since SetupWindow also calls it and shows the picture itself.
    NewProblem();
    RedrawGraphs();
}

void TPlotGWin::PlaceView(Real xc, Real yc, Real w, Real h) {
    SetViewBox(xc, yc, w, h, false);
}

Real TPlotGWin::HeightPerWidth() const {
    const TRect client = GetClientRect();
    // Both sides count as at least 1 pixel, so an empty client area gives neither a division by
    // zero nor a ratio of 0.
    return Real(std::max(client.Height(), 1)) / Real(std::max(client.Width(), 1));
}

void TPlotGWin::SearchStarts() {
    if (TRun* search = TRun::Of(*this)) {
        search->TakeFocus();
        ShowProgress(*search, kProgressAbortWithA);
    }
}

bool TPlotGWin::StopRequested() {
    return PollKeyWhenDue() == kAbortKey;
}
