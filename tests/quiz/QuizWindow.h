#pragma once
// A headless quiz window of 400 x 300 client pixels that reads and writes no settings file,
// with helpers to make problems from a seed and to evaluate the problem's formula.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Random.h"
#include "platform/DC.h"
#include "quiz/PlotGWin.h"
#include "tests/graphcore/DrawingWindow.h"

class TTestQuizWin : public TPlotGWin {
public:
    TTestQuizWin() : TPlotGWin(nullptr, "Rate meine Gleichung") {
        ReadSettingsFlag = false;
        WriteSettingsFlag = false;
    }
    // The user pressed A before a long search started.
    bool stopAtOnce = false;

protected:
    bool StopRequested() override { return stopAtOnce || TPlotGWin::StopRequested(); }
};

class QuizWindowTest : public DrawingWindowTest<TTestQuizWin> {
protected:
    // Only the families (and flags) given are allowed, with the degree range.
    void Allow(std::initializer_list<int> flags, int minDegree = 2, int maxDegree = 2) {
        w_->Choice.flags.fill(0);
        for (int f : flags)
            w_->Choice.flags[static_cast<std::size_t>(f)] = 1;
        w_->Choice.minDegree = static_cast<std::int16_t>(minDegree);
        w_->Choice.maxDegree = static_cast<std::int16_t>(maxDegree);
    }
    // A new problem from the seed; its formula.
    const std::string& Problem(std::uint64_t seed) {
        ProgramRandom().Seed(seed);
        w_->NewProblem();
        return w_->Inventory[0].texts[1];
    }
    // The problem's value at x, none where it has no finite value.
    std::optional<Real> F(Real x) {
        Real y = 0;
        ExprNode* tree = w_->Inventory[0].trees[1].get();
        if (!tree || !w_->EvaluateAt(tree, VarTable::kX, x, y) || !std::isfinite(y))
            return std::nullopt;
        return y;
    }
    Real Value(Real x) { return F(x).value_or(std::nanl("")); }
    // The problem's own formula instead of a random one, in the view -5..5 by -3.75..3.75.
    void SetProblem(const std::string& formula) {
        w_->SetViewBox(0, 0, 5, 0, false);
        w_->HorizontalAsymptotes.clear();
        w_->VerticalAsymptotes.clear();
        w_->Inventory.LastIndex = 0;
        w_->Inventory[0].SetText(1, formula);
        w_->CompileEntry(0);
    }
    // The window repainted and its client pixels readable.
    void Repaint() {
        w_->Invalidate(false);
        PumpWaitingMessages();
        w_->UpdateWindow();
    }
    bool ClientPixelNear(int x, int y, COLORREF colour, int r = 1) {
        TClientDC dc(*w_);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dc.GetPixel(x + dx, y + dy) == colour)
                    return true;
        return false;
    }
};

inline bool IsInteger(Real v, Real tolerance = 1e-9L) {
    return std::fabs(v - std::round(v)) < tolerance;
}
