// The question box, the error box and the About box of a document window.
#include <gtest/gtest.h>

#include "framework/docwin/MessageTexts.h"
#include "resources/Ids.h"
#include "tests/framework/TestDocWindow.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a group of their own, with the document
// window in win_.
class MessageBoxes : public DocWindowTest {};

TEST_F(MessageBoxes, ShowErrorUsesTheErrorTableAndTheDefaultCaption) {
    win_->ShowError(kErrNotAuthorised);
    win_->ShowError(kErrOutOfRange, "Druckbereich");
    // The box still opens for an unknown code, with an empty text.
    win_->ShowError(99); // no text for this code
    const auto& boxes = testseam::MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "nicht autorisiert");
    EXPECT_EQ(boxes[0].caption, "hmm ...");
    EXPECT_EQ(boxes[0].type, MB_OK);
    EXPECT_EQ(boxes[1].caption, "Druckbereich");
    EXPECT_EQ(boxes[1].text, "jenseits der Grenzen");
    EXPECT_EQ(boxes[2].text, "");
}

TEST_F(MessageBoxes, MessageBoxKindsChooseTheTemplates) {
    // Kind 5 has no template of its own and gets the one with three buttons, like kind 2.
    const std::pair<int, const char*> kinds[] = {
        {0, "OKMBOX"}, {1, "YNMBOX"}, {2, "YNCMBOX"}, {5, "YNCMBOX"}};
    for (const auto& [kind, name] : kinds) {
        std::string seen;
        testseam::ScriptNextDialog([&](TDialog& d) {
            seen = d.TemplateName();
            EXPECT_EQ(d.GetCaption(), "Vorsicht!");
            EXPECT_EQ(testseam::TextOf(d, kIdt1), "Frage");
            // Escape gives IDCANCEL for each template, even OKMBOX.
            testseam::PressKey(d, VK_ESCAPE);
        });
        EXPECT_EQ(win_->MessageBox("Vorsicht!", "Frage", kind), IDCANCEL);
        EXPECT_EQ(seen, name);
    }
}

TEST_F(MessageBoxes, AboutBoxShowsOnceAtATime) {
    testseam::ScriptNextDialog([&](TDialog& d) {
        // Runs inside the first box, while AboutShowing is set, so the call returns without
        // opening another; the single recorded box below proves it.
        win_->AboutBox(); // a second request while it is open
        testseam::Click(d, IDOK);
    });
    win_->AboutBox();
    const auto& boxes = testseam::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(boxes[0].caption), "Über Quorvil");
    EXPECT_EQ(boxes[0].text, AboutText(ProgramBuildDate()));
    EXPECT_FALSE(win_->AboutShowing);
    // The flag was cleared when the first box closed, so a later request opens a box again.
    win_->AboutBox();
    EXPECT_EQ(testseam::MessageBoxes().size(), 2u);
}

} // namespace
