#pragma once
// The bare work of a window's explicit curves: each curve's formula evaluated at one sample per
// pixel column and one more across the view, the points mapped to pixels and drawn plainly as
// one polyline per curve.
#include <vector>

#include "formula/Evaluator.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"

class BareCurves {
public:
    // The explicit curves of entries 0 .. curves - 1 of the window.
    BareCurves(TPlotWin& w, int curves) : w_(w), points_(static_cast<std::size_t>(curves)) {
        for (auto& p : points_)
            p.reserve(static_cast<std::size_t>(Samples()));
    }

    // Evaluates every curve at its samples; the pixel points are kept for Draw.
    void Evaluate() {
        FormulaEngine& engine = w_.Engine();
        const Rect4 box = w_.View.viewBox;
        const int n = Samples();
        const Real h = (box.xMax - box.xMin) / (n - 1);
        for (std::size_t k = 0; k < points_.size(); ++k) {
            ExprNode* f = w_.Inventory[static_cast<int>(k)].trees[1].get();
            std::vector<TPoint>& points = points_[k];
            points.clear();
            for (int i = 0; i < n; ++i) {
                const Real x = box.xMin + i * h;
                engine.vars.values[VarTable::kX] = {x, 0};
                if (::Evaluate(engine, f))
                    points.push_back({w_.XToPixel(x), w_.YToPixel(f->value.re)});
            }
        }
    }
    // The polylines of the last evaluation, curve k with pens[k].
    void Draw(TDC& dc, const std::vector<TPen>& pens) const {
        for (std::size_t k = 0; k < points_.size(); ++k) {
            dc.SelectObject(pens[k]);
            dc.Polyline(points_[k].data(), static_cast<int>(points_[k].size()));
        }
        dc.RestorePen();
    }
    // The curves' own pens.
    std::vector<TPen> Pens() const {
        std::vector<TPen> pens;
        for (std::size_t k = 0; k < points_.size(); ++k) {
            const PlotItem& e = w_.Inventory[static_cast<int>(k)];
            pens.emplace_back(w_.GetColour(e.pen.colourIndex), e.pen.penWidth, PS_SOLID);
        }
        return pens;
    }

private:
    int Samples() const { return w_.PlotArea.width + 2; }

    TPlotWin& w_;
    std::vector<std::vector<TPoint>> points_;
};
