#pragma once
// Combinations of two graphs f and g of one window ("Kombinationen", template "COMBOS"):
// f + g, f - g, f * g, f / g, f ^ g, the substitution "f <-- g" (2-D) or the cross product
// "f X g" (3-D), and for two vector fields the parts of f parallel and perpendicular to g.
// The result is a derived entry that keeps f and g as its sources and is rebuilt from their
// current trees whenever they change.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "graphcore/ComboDlg.h"
#include "graphcore/SharedToolDialogs.h"

class TButton;

// Combination kinds (the entry's derived kind; the arithmetic ones are operator codes).
inline constexpr std::int16_t kCombinePlus = 43;
inline constexpr std::int16_t kCombineMinus = 45;
inline constexpr std::int16_t kCombineTimes = 42;
inline constexpr std::int16_t kCombineDivide = 47;
inline constexpr std::int16_t kCombinePower = 94;
inline constexpr std::int16_t kCombineParallel = 150;
inline constexpr std::int16_t kCombinePerpendicular = 151;
inline constexpr std::int16_t kCombineCompose = 177;
inline constexpr std::int16_t kCombineCross = 142;

bool IsCombinationKind(std::int16_t kind);
// The combination of f and g as the window's new last entry, labelled and drawn; with a full
// inventory "kein Platz mehr" and nothing is added.
void NewCombination(TPlot11Win& w, std::int16_t kind, int f, int g);
// The entry's trees again from the current trees of its sources; false when they are gone.
bool RebuildCombination(TPlot11Win& w, int i);
// The texts of f and g joined by the operator, each in parentheses: "(x^2)+(sin(x))".
std::string CombinedText(std::string_view f, char op, std::string_view g);

class TCombineDlg : public T2ComboDlg {
public:
    explicit TCombineDlg(TPlot11Win& window);
    ~TCombineDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void SelectionChanged() override { UpdateButtons(); }
    void SelectionChanged2() override { UpdateButtons(); }
    void RefillList() override;
    // "f paral g" and "f senk g" for two vector fields of one type, else "f / g" and "f ^ g";
    // every button enabled for the pairs it can combine.
    void UpdateButtons();

    void CmPlus() { Combine(kCombinePlus); }
    void CmMinus() { Combine(kCombineMinus); }
    void CmTimes() { Combine(kCombineTimes); }
    void CmDivide();
    void CmPower();
    void CmCompose();
    void CeSameTypes(TCommandEnabler& ce);
    void CeQuotient(TCommandEnabler& ce);
    void CeCompose(TCommandEnabler& ce);

private:
    void Combine(std::int16_t kind);
    bool BothChosen() const;

    TPlot11Win& plot_;
    std::unique_ptr<TButton> divide_;
    std::unique_ptr<TButton> compose_;
    std::unique_ptr<TButton> power_;
};

// The class of the combinations tool for the shared tools' registry.
SharedToolClass CombineDlgClass();
