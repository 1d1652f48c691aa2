// The quiz window's guesses, its answer and the choice of families.
#include <cmath>
#include <optional>

#include "base/Random.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/docwin/MessageTexts.h"
#include "platform/Dialog.h"
#include "quiz/PlotGWin.h"
#include "quiz/SwitchDlg.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kGuessBufferSize = 256;
constexpr int kErrNeedOne = 25; // "brauche mindestens eine"

// The tree's value at x, none where it has no finite one.
std::optional<Real> ValueAt(TPlotGWin& w, ExprNode* tree, Real x) {
    Real y = 0;
    // An infinite value counts as none; otherwise its difference from a finite one would make the
    // guess wrong.
    if (!tree || !w.EvaluateAt(tree, VarTable::kX, x, y) || !std::isfinite(y))
        return std::nullopt;
    return y;
}

} // namespace

void TPlotGWin::CmGuess() {
    // A wrong guess still on show is offered for editing; after a right one or a new problem the
    // field starts empty.
    std::string text = Inventory.LastIndex == 1 ? Inventory[1].texts[1] : std::string();
    TInpDlg dialog(this, LoadStringRes(kStrQuizTitle), "y =", text, kGuessBufferSize);
    if (dialog.Execute() != IDOK)
        return;
    PlotItem& guess = Inventory[1];
    for (TreePtr& tree : guess.trees)
        tree.reset();
    // The old guess goes before the new text is parsed, so a syntax error or a right answer leaves
    // the problem alone on show. Cancelling returns earlier and keeps it.
    Inventory.LastIndex = 0;

    ParseResult parsed = Parse(text);
    if (parsed.code > 0) {
        ShowStatus(ErrorText(parsed.code));
    } else if (const GuessVerdict verdict = CheckGuess(parsed.tree.get());
               verdict == GuessVerdict::Right) {
        ShowStatus(std::string(LoadStringRes(kStrPerfect)));
    } else {
        Inventory.LastIndex = 1;
        guess.SetText(1, text);
        // Entry 1 gets the x range of the view before it is compiled, as NewProblem does for the
        // problem.
        guess.rangeMin1 = View.viewBox.xMin;
        guess.rangeMax1 = View.viewBox.xMax;
        CompileEntry(1);
        const int status = verdict == GuessVerdict::Wrong ? kStrTryAgain : kStrTooFewCompared;
        ShowStatus(std::string(LoadStringRes(status)));
    }
    RedrawGraphs();
}

GuessVerdict TPlotGWin::CheckGuess(ExprNode* guess) {
    GuessComparison comparison;
    ExprNode* problem = Inventory[0].trees[1].get();
    for (int k = 0; k < kGuessSamples; ++k) {
        // Spreads the points over the view's width: with xMin = -7 and a half-width of 7, a draw
        // of 0.25 gives x = -3.5.
        const Real x = RandomBetween(0, 1) * 2 * View.halfWidth + View.viewBox.xMin;
        const std::optional<Real> p = ValueAt(*this, problem, x);
        comparison.Add(p, ValueAt(*this, guess, x));
    }
    return comparison.Verdict();
}

void TPlotGWin::CmAnswer() {
    ::MessageBox(GetHandle(), "y = " + Inventory[0].texts[1], LoadStringRes(kStrAnswer), MB_OK);
}

void TPlotGWin::CmSelectTypes() {
    TSwitchDlg(this).Execute();
    // Tests Choice itself, not the dialog's result, so the rule that a family is allowed holds
    // however the dialog was closed.
    if (Choice.HasFamily())
        return;
    Choice.flags[kFamilyParabola] = 1;
    ShowError(kErrNeedOne);
}
