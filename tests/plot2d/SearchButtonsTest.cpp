// The buttons of the zeros, extrema and intersection dialogs as the user finds them, with a
// result and without one: the next search and "Schließen" always work, the point needs a
// result, and so does storing, except in the zeros dialog, whose "x speichern als" stays
// enabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot2d/ExtremaDlg.h"
#include "plot2d/IntersectDlg.h"
#include "plot2d/ZeroDlg.h"
#include "resources/Ids.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

struct Case {
    const char* name;
    ToolSlot slot;
    UINT command;
    std::vector<std::string> graphs; // y = f(x) across the view
    bool store;                      // "speichern" enabled
    bool point;                      // "Punkt" enabled
};

class SearchButtons : public Plot2DWindowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Zero, ZeroDialogClass());
        RegisterToolDialog(ToolSlot::Extrema, ExtremaDialogClass());
        RegisterToolDialog(ToolSlot::Inter, IntersectionDialogClass());
    }
    void TearDown() override {
        for (ToolSlot slot : {ToolSlot::Zero, ToolSlot::Extrema, ToolSlot::Inter})
            RegisterToolDialog(slot, {});
        Plot2DWindowTest::TearDown();
    }
    static bool Enabled(TDialog& d, int id) {
        const TWindow* button = d.GetDlgItem(id);
        return button && button->IsWindowEnabled();
    }
};

TEST_P(SearchButtons, AreEnabledAsTheDialogsResultAllows) {
    const Case& c = GetParam();
    for (const std::string& f : c.graphs)
        Add(201, {"", f});
    w_->DomainsFollowView();
    w_->CmToolDialog(c.command);
    TDlg* d = w_->ToolDialog(c.slot);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Enabled(*d, kIdbSearchNext));
    EXPECT_TRUE(Enabled(*d, IDCANCEL));
    EXPECT_EQ(Enabled(*d, kIdbStoreValue), c.store);
    EXPECT_EQ(Enabled(*d, kIdbFoundPoint), c.point);
}

const Case kCases[] = {
    {"ZeroFound", ToolSlot::Zero, kCmZeros, {"x^2-1"}, true, true},
    {"ZeroNotFound", ToolSlot::Zero, kCmZeros, {"1/x"}, true, false},
    {"ExtremumFound", ToolSlot::Extrema, kCmExtremes, {"x^2-2*x"}, true, true},
    {"ExtremumNotFound", ToolSlot::Extrema, kCmExtremes, {"x^3"}, false, false},
    {"CrossingFound", ToolSlot::Inter, kCmIntersections, {"x^2", "x+2"}, true, true},
    {"CrossingNotFound", ToolSlot::Inter, kCmIntersections, {"x^2", "x^2+1"}, false, false},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, SearchButtons, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
