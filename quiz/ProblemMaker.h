#pragma once
// The quiz's random problems: a family allowed by the choice, and for it a formula with small
// integer parameters that can be read off the graph (roots, poles, intercepts, shifts,
// periods), a view that shows the interesting part and the asymptotes to draw.
#include <string>
#include <vector>

#include "base/Complex.h"
#include "framework/frame2d/ViewFrame.h"
#include "quiz/FamilyChoice.h"
#include "quiz/QuizDraws.h"

struct QuizProblem {
    std::string formula;
    std::vector<Real> horizontal; // lines y = value
    std::vector<Real> vertical;   // lines x = value
};

// What the generators need of the window: its view, its client area and the stop key.
class QuizViewPort {
public:
    virtual ~QuizViewPort() = default;
    // Centre (xc, yc) and x half-width w, the y half-height derived from the client area;
    // when that is below h the view widens until it is h.
    virtual void PlaceView(Real xc, Real yc, Real w, Real h) = 0;
    virtual const ViewFrame& CurrentView() const = 0;
    // The client area's height over its width in pixels.
    virtual Real HeightPerWidth() const = 0;
    // A long search starts: the user may stop it now.
    virtual void SearchStarts() {}
    // The user asked to stop the running search.
    virtual bool StopRequested() { return false; }
};

class ProblemMaker {
public:
    ProblemMaker(const FamilyChoice& choice, QuizDraws& random, QuizViewPort& view)
        : choice_(choice), random_(random), view_(view) {}

    // One of the allowed families 1..14 (polynomials when none is allowed).
    int PickFamily();
    // The family's problem; the view is placed for it.
    QuizProblem Make(int family);

private:
    // Polynomials and rational functions through a table of integer roots and poles; an
    // interrupted search leaves a fixed example.
    void GenPolyRational(bool polynomial);
    // A line through an integer root, with a slope of small numbers.
    void GenLinear();
    // (z/n)(x-a)(x-a) + b with its vertex (a, b) on a lattice point off the y-axis and an
    // integer value at 0.
    void GenParabola();
    // a*f(bx) + c for sin, cos, tan, sec, csc and cot.
    void GenTrig(int family);
    // a*b^(x-c) + d; false when its y-intercept lies outside the view.
    bool GenExponential();
    // log(x - c) + d, log(c - x) + d and log |x - c| + d, in base 2 or 3.
    void GenLog(int family);
    // x^(a/b) + c with shifts, as pow and root.
    void GenPower();

    void PlaceView(Real xc, Real yc, Real w, Real h = 0) { view_.PlaceView(xc, yc, w, h); }
    const ViewFrame& View() const { return view_.CurrentView(); }

    const FamilyChoice& choice_;
    QuizDraws& random_;
    QuizViewPort& view_;
    QuizProblem problem_;
};
