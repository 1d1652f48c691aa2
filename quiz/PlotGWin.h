#pragma once
// TPlotGWin: the function quiz. A 2-D window that draws a random function of the allowed
// families as entry 0 and takes the user's guesses of its formula: a guess that agrees at
// random points of the view is right, a wrong one is drawn as entry 1 beside the problem. The
// caption serves as the quiz's status line. The window has no document.
#include <cstdint>
#include <string>
#include <vector>

#include "plot2d/PlotCWin.h"
#include "quiz/FamilyChoice.h"
#include "quiz/GuessCheck.h"
#include "quiz/ProblemMaker.h"

// Colour slots of the quiz and the change codes the colour window reports for them.
inline constexpr int kSlotProblem = 8;
inline constexpr int kSlotAsymptotes = 11;
inline constexpr int kSlotGuess = 13;
inline constexpr int kChangeProblem = 20;
inline constexpr int kChangeGuess = 21;
inline constexpr int kChangeAsymptotes = 22;

class TPlotGWin : public TPlotCWin, private QuizViewPort {
public:
    TPlotGWin(TWindow* parent, const char* title);
    ~TPlotGWin() override;

    // The 2-D set-up with the stored defaults, the stored family choice, then the first
    // problem.
    void SetupWindow() override;
    // The 2-D defaults and the family choice go into the settings file.
    void Destroy(int retVal = 0) override;
    // Nothing to save: the window always closes.
    bool CanClose() override { return true; }
    bool Find(TEventInfo& ev) override;
    // The problem and the guess follow their colour slots; the graphs are drawn anew.
    void ColourChanged(int changeCode) override;
    // The caption shows the status line (the document name) as it stands.
    void SetCaption(bool saving) override;
    // The coordinate system, the asymptotes, then the problem and a wrong guess.
    int PaintGraphs(TDC& dc) override;
    // The quiz draws its own coordinate system with every pass.
    bool BackdropServes(const TDC&) const override { return false; }
    // The picture for the clipboard or a file at the window's own pixels: the background when
    // asked, the graphs, the overlays. Only the pens follow "Hohe Auflösung"; the plot area is
    // not enlarged and the device layers are left alone.
    void DrawToMetafile(TDC& dc) override;

    // A new problem of an allowed family as entry 0, with its view and asymptotes; a wrong
    // guess shown before goes.
    bool NewProblem();
    // The guess compared with the problem at random points of the view.
    GuessVerdict CheckGuess(ExprNode* guess);

    // 791 "Neue Aufgabe": a new problem, drawn.
    void CmNewProblem();
    // 404 "Rate ...": the user's formula is checked; a wrong one is drawn as entry 1.
    void CmGuess();
    // 806 "Antwort ...": the problem's formula in a message box.
    void CmAnswer();
    // 870 "Auswählen ...": the dialog of the allowed families; without one the special
    // parabola is allowed and the user is told.
    void CmSelectTypes();
    // 119 "Alle auswählen", 871 "Zurücksetzen": the next problems follow the new choice.
    void CmSelectAll() { Choice.SelectAll(); }
    void CmReset() { Choice.Reset(); }

    FamilyChoice Choice;
    std::vector<Real> HorizontalAsymptotes; // lines y = value
    std::vector<Real> VerticalAsymptotes;   // lines x = value

protected:
    // Key A stops a long search.
    bool StopRequested() override;

private:
    void PlaceView(Real xc, Real yc, Real w, Real h) override;
    const ViewFrame& CurrentView() const override { return View; }
    Real HeightPerWidth() const override;
    void SearchStarts() override;

    // Dotted lines x = value (vertical) or y = value across the view in the asymptote colour;
    // a line at 0 is left out where the axis it would lie on is drawn.
    void DrawAsymptotes(TDC& dc, bool vertical);
    // The status line in the caption.
    void ShowStatus(const std::string& text);
    // The graph layer is drawn anew and the window repainted.
    void RedrawGraphs();
};
