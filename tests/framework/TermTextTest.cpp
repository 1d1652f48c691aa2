// Term texts: written in the mode "Terme" with up to three live terms, shown as the window
// builds them from its term slots, refused with the dialog open on bad decimals, deleted with
// "Löschen", and never kept without a slot when the term table is full.
#include <gtest/gtest.h>

#include "tests/framework/TestTextWindow.h"

namespace {

using testseam::Click;
using testseam::TypeText;

class TermText : public TextWindowTest {
protected:
    void RightClick(TPoint p, testseam::DialogScript script) {
        TextWindowTest::RightClick(p, std::move(script), kCmMouseTerms);
    }
    // Term 1 with its decimals, the name shown.
    static testseam::DialogScript Terms(const char* term, const char* decimals) {
        return [term, decimals](TDialog& d) {
            TypeText(d, kIde1, term);
            TypeText(d, kIdeDecimals1, decimals);
            TypeText(d, kIdeTermName, "a =");
            Click(d, kIdx6);
            Click(d, IDOK);
        };
    }
    // The width the window gives a text when it is drawn in the record's font.
    int WidthOf(const TextRecord& r, const std::string& text) {
        TClientDC dc(*w_);
        const TFont font(r.font);
        dc.SelectObject(font);
        return dc.GetTextExtent(text).cx;
    }
};

TEST_F(TermText, ShowsTheValuesItsSlotGivesAndEditsThem) {
    std::string caption;
    RightClick({60, 60}, [&](TDialog& d) {
        caption = Cp1252ToUtf8(d.GetCaption());
        Terms("2.5", "2")(d);
    });
    EXPECT_EQ(caption, "Terme bearbeiten");
    ASSERT_EQ(w_->TermTexts.size(), 1u);
    TextRecord& r = w_->TermTexts[0];
    EXPECT_EQ(r.kind, kTermKindBase);
    EXPECT_EQ(r.text, "X");
    EXPECT_EQ(w_->slots[0].decimals[0], 2);
    EXPECT_EQ(w_->slots[0].shownCount, 1);
    // Drawn as the window builds it: the box measures the built text, not the placeholder.
    const Ink ink = InkIn(*w_, Client());
    EXPECT_GE(ink.left, 60);
    EXPECT_EQ(w_->XToPixel(r.right) - 60, WidthOf(r, "a = 2.50"));

    std::vector<std::string> shown;
    RightClick({62, 64}, [&](TDialog& d) {
        for (int id : {kIde1, kIdeDecimals1, kIdeTermName})
            shown.push_back(testseam::TextOf(d, id));
        shown.push_back(testseam::IsChecked(d, kIdx6) ? "Name" : "");
        TypeText(d, kIde1, "7");
        Click(d, IDOK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"2.5", "2", "a =", "Name"}));
    EXPECT_EQ(w_->TermTexts.size(), 1u);
    EXPECT_EQ(w_->XToPixel(w_->TermTexts[0].right) - 60, WidthOf(r, "a = 7.00"));
}

TEST_F(TermText, DecimalsOutsideTheirRangeKeepTheDialogOpen) {
    testseam::ScriptNextDialog(Terms("1", "16"));
    testseam::ScriptNextMessageBox(IDOK);
    RightClick({60, 60}, [](TDialog& d) {
        TypeText(d, kIdeDecimals1, "15");
        Click(d, IDOK);
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});
    ASSERT_EQ(w_->TermTexts.size(), 1u);
    EXPECT_EQ(w_->slots[0].decimals[0], 15);
}

TEST_F(TermText, DeleteButtonRemovesTheTermText) {
    RightClick({60, 60}, Terms("1", "1"));
    RightClick({60, 60}, Terms("2", "1"));
    ASSERT_EQ(w_->TermTexts.size(), 2u);
    RightClick({62, 64}, [](TDialog& d) { Click(d, kIdbDelete); });
    ASSERT_EQ(w_->TermTexts.size(), 1u);
    EXPECT_EQ(w_->TermTexts[0].kind, kTermKindBase + 1);
    EXPECT_EQ(w_->TermTexts[0].number, 0);
}

TEST_F(TermText, AFullTermTableKeepsNoTextWithoutASlot) {
    w_->usedSlots = kTermSlots;
    RightClick({60, 60}, Terms("1", "1"));
    EXPECT_TRUE(w_->TermTexts.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Platz mehr"});
    EXPECT_EQ(InkIn(*w_, Client()).count, 0);
}

} // namespace
