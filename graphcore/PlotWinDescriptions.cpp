// The display texts of the window's entries, the formula fields of the equation dialog and
// points through the current map entry: TPlotWin's side of EntryDescription and PointMapping.
#include "graphcore/EntryDescription.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointMapping.h"
#include "platform/Controls.h"

namespace {

// The window as the descriptions read it.
class WindowDescriptions final : public DescriptionContext {
public:
    explicit WindowDescriptions(TPlotWin& window) : w_(window) {}

    const PlotItem* EntryAt(int index) const override {
        return w_.HasEntry(index) ? &w_.Inventory[index] : nullptr;
    }
    std::string_view NameAt(int index) const override {
        return w_.HasEntry(index) ? std::string_view(w_.Inventory.Name(index).text) : "";
    }
    Real TextValue(std::string_view text) override {
        Real value = 0;
        return w_.EvaluateText(text, value) == 0 ? value : 0;
    }
    std::string FormatValue(Real value) const override { return w_.FormatValue(value); }
    int Dimension() const override { return w_.Dimension; }
    bool ComplexMode() const override { return w_.ComplexMode(); }

private:
    TPlotWin& w_;
};

} // namespace

bool TPlotWin::HasEntry(int entry) const {
    return entry >= 0 && entry <= Inventory.LastIndex;
}

void TPlotWin::FormatInventoryLine(int entry) {
    if (!HasEntry(entry))
        return;
    WindowDescriptions window(*this);
    FormatDisplayText(Inventory[entry], window);
}

void TPlotWin::DescribeEquation(int entry) {
    if (!HasEntry(entry))
        return;
    WindowDescriptions window(*this);
    Inventory[entry].SetText(kDisplayText, DescribeByType(Inventory[entry], window));
}

void TPlotWin::DescribeEntry(int entry) {
    if (!HasEntry(entry))
        return;
    WindowDescriptions window(*this);
    DescribeByKind(Inventory[entry], window);
}

void TPlotWin::AppendRangeText(int entry, std::string& text, std::string_view leftRelation,
                               std::string_view rightRelation) const {
    if (HasEntry(entry))
        ::AppendRangeText(Inventory[entry], text, leftRelation, rightRelation);
}

void TPlotWin::AppendFamilyText(int entry, std::string& text) const {
    if (HasEntry(entry))
        ::AppendFamilyText(Inventory[entry], text);
}

void TPlotWin::ShowEntryText(int entry, int k, TEdit* edit) const {
    if (edit && HasEntry(entry))
        edit->SetText(EntryFieldText(Inventory[entry], k));
}

bool TPlotWin::MapPoint(Point2& point) {
    if (!MapsPoints || !HasEntry(ActiveMapEntry))
        return true;
    return MapThroughEntry(*this, Inventory[ActiveMapEntry], point);
}

bool TPlotWin::MapPoint3D(Point3& point) {
    if (!MapsPoints || !HasEntry(ActiveMapEntry))
        return true;
    return MapThroughEntry3D(*this, Inventory[ActiveMapEntry], point);
}
