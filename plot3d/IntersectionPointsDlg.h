#pragma once
// TIntCSDlg "Schnittpunkte" of the 3-D window: the points where a space curve meets a surface
// (z = f(x;y), F(x;y;z) = 0 or a plane). Each search takes the next of 101 equal pieces of the
// curve's parameter range whose ends lie on opposite sides of the surface, wrapping round, so
// that repeated searches visit every crossing in turn. A point found is shown with t, x, y and
// z, marked on both entries, and can be stored in a letter or added as a point entry.
#include <cstdint>
#include <memory>
#include <string>

#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"
#include "graphcore/ComboDlg.h"

class TCheckBox;
class TComboBox;
class TCommandEnabler;
class TPlotRWin;
class TStatic;

// A point where the curve meets the surface, at curve parameter t.
struct CurveSurfacePoint {
    Point3 p;
    Real t = 0;
};

class TIntCSDlg : public T2ComboDlg {
public:
    explicit TIntCSDlg(TPlotRWin& window);
    ~TIntCSDlg() override;

    // The lists (first surface, last curve), "X" and "A" chosen, "Gradmaß" hidden, the search
    // from the first piece; then the first search.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;

    // One search from the piece after the last one examined; its result is shown.
    void FindNext();
    // "Speichere": the chosen coordinate into the real part of the chosen letter.
    void CmStore();
    // "Punkt": a point entry at the point found.
    void CmPoint();
    void CeStore(TCommandEnabler& ce);
    void CePoint(TCommandEnabler& ce);

    // What the result text shows, for the tests.
    std::string ResultShown() const;

    // The surface equation G(X, Y, Z) = 0 of the chosen surface entry; null when it has none.
    TreePtr SurfaceEquation(int surface) const;

    static constexpr int kPieces = 101;

    TPlotRWin& Plot;
    std::int16_t CoordinateSlot = 24; // 24 X, 25 Y, 26 Z, 20 T
    std::int16_t LetterSlot = 1;      // 1 A .. 26 Z
    std::int16_t Piece = 0;           // the next piece to examine, 0..100
    bool PointShown = false;
    CurveSurfacePoint Current; // the origin before the first point

private:
    // The point of this search, or false.
    bool Search(CurveSurfacePoint& found);
    void ShowResult();
    void UpdateButtons();

    std::unique_ptr<TStatic> result_;
    std::unique_ptr<TComboBox> coordinates_;
    std::unique_ptr<TComboBox> letters_;
    std::unique_ptr<TCheckBox> degrees_;
};

// Appends a cartesian point entry at p (its texts with 14 decimals), compiled, listed,
// labelled and drawn; false when the inventory is full or a coordinate would not fit a formula
// text whole.
bool AddIntersectionPoint(TPlotRWin& window, const Point3& p);

// Command 710: the dialog made and searched at its first use; later shown again and searched.
void CmIntersectionPoints(TPlotRWin& window);
