#pragma once
// TRiemDlg "RIEM": the Riemann sums of f, or of f - g, over [von, bis] in n strips by the rules
// the user checks (left end, midpoint, right end, trapezoid, parabola, random point), the
// strips of the first checked rule drawn over the graph while "Darstellung" is checked, the
// strip count stepped by one, and the antiderivative added as an integral curve.
#include <array>
#include <cstdint>
#include <memory>

#include "plot2d/ToolLaunchers.h"
#include "tools/PreRiemDlg.h"

class TCheckBox;
class TPlotCWin;

// The bits of the window's RiemannWord: the rules in the order of their check boxes, then the
// strips display.
inline constexpr int kRiemannRuleCount = 6;
inline constexpr int kRiemannShowStrips = 64;

// The graph types the dialog integrates: y = f(x).
inline constexpr int kRiemannTypes[] = {201, -1};

// The class of the window's Riemann slot: made on the first 721 or 722, its mode set at each.
ToolDialogClass RiemannDialogClass();

class TRiemDlg : public TPreRiemDlg {
public:
    explicit TRiemDlg(TPlotCWin& window);
    ~TRiemDlg() override;

    // The base set-up, then the check boxes from the window's RiemannWord.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Hides the colour window when this dialog opened it.
    void Destroy(int retVal = 0) override;

    // 1 integrates f, 2 f - g: the second list is shown, the caption and the data rows follow;
    // the sums of the other mode go.
    void SetMode(int mode);

    // The checked boxes into RiemannWord, then the interval; its code. Shows no message.
    std::uint16_t ReadRules();
    std::uint16_t ReadInterval() override { return ReadRules(); }
    // The six sums of f, or of f - g, in the window's SumResults.
    std::uint16_t Compute() override;
    // Each checked rule's static shows its sum, the others are empty; the strips follow.
    void ShowSums();
    void ShowResult() override { ShowSums(); }
    // Every sum is emptied.
    void ClearResult() override;
    // The row with the Simpson sum goes to f, and in mode 2 to g as well.
    void RecordResult() override;

    // "+" and "--": the strip count one more or one less, and the sums at once; "positiver
    // Wert?" below 1, "jenseits der Grenzen" outside 1..2147483647 (before or after the step).
    void StepStrips(int delta);
    void CmMoreStrips() { StepStrips(1); }
    void CmFewerStrips() { StepStrips(-1); }
    // "Stammfunktion": the integral curve of f (of f - g) from the lower limit, tied to the
    // limit's parameter letter when it names one.
    void CmAntiderivative();
    // "Farbe": the colour of the strips display.
    void CmColour();

    // The graphs of the strips display: f, and g in mode 2 (else -1); false when a chosen
    // graph is gone.
    bool StripGraphs(int& f, int& g) const;

    int RiemannMode = 1;

private:
    TPlotCWin& plot_;
    std::array<std::unique_ptr<TCheckBox>, kRiemannRuleCount + 1> boxes_;
    // The sums by rule; the parabola's is the base's static.
    std::array<std::unique_ptr<TStatic>, kRiemannRuleCount> sums_;
};
