// The inventory dialog of a 2-D window follows the inventory at every menu-state update, goes
// with "Neu" and comes back with the next entry, and stays closed once the user closed it.
#include "graphcore/FnListDlg.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

class Plot2InventoryDialog : public CurveWindowTest {
protected:
    void AddCurve(const char* f) {
        Curve(w_->Inventory.LastIndex + 1, 201, {"", f}, -5, 5);
        w_->UpdateMenuState(true);
    }
    TFnListDlg& Dlg() { return *w_->InventoryDialog; }
};

TEST_F(Plot2InventoryDialog, ComesBackAfterNewWithTheNextEntryUnlessTheUserClosedIt) {
    AddCurve("x");
    EXPECT_TRUE(Dlg().IsHidden()) << "nothing asked for it yet";
    w_->ShowInventory();
    AddCurve("x^2");
    EXPECT_EQ(Dlg().Lines().size(), 2u);
    EXPECT_EQ(Dlg().SelectedEntries(), std::vector<int>{1});

    w_->FileNew();
    EXPECT_TRUE(Dlg().IsHidden());
    AddCurve("x^3");
    EXPECT_FALSE(Dlg().IsHidden());
    EXPECT_FALSE(w_->InventoryPending);
    EXPECT_EQ(Dlg().Lines().size(), 1u);

    testseam::Click(Dlg(), IDCANCEL);
    AddCurve("x^4");
    EXPECT_TRUE(Dlg().IsHidden());
    EXPECT_EQ(Dlg().Lines().size(), 2u);
}

} // namespace
