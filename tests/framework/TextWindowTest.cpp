// Text windows: load, search, edit, replace hyphens, save and print texts of up to 64000
// characters.
#include <cstring>
#include <fstream>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/textwin/TextPrintout.h"
#include "framework/textwin/TextWin.h"
#include "platform/Dialog.h"
#include "platform/Printer.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

namespace fs = std::filesystem;

class TextWindow : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        text_ = std::make_unique<TTextWin>(nullptr, "Text", Path("text.txt"), "", 4);
        ASSERT_TRUE(text_->Create());
        text_->ShowWindow(SW_SHOW);
    }

    // Also puts the next search back to the start: after a match at 2, a new text "aaaa" is
    // searched from 0.
    void Show(const std::string& text) {
        text_->TextBuffer = text;
        text_->ShowText();
    }

    int SelectionStart() const {
        int start = 0;
        int end = 0;
        text_->Edit->GetSelection(start, end);
        return start;
    }

    // Answers the next one-line input dialog with the text and OK.
    static void Answer(const std::string& entry) {
        // The script must be set before the command that opens the dialog. It holds a copy of the
        // entry, since it runs after this function has returned.
        testseam::ScriptNextDialog([entry](TDialog& d) {
            testseam::TypeText(d, kIde1, entry);
            testseam::Click(d, IDOK);
        });
    }

    std::unique_ptr<TTextWin> text_;
};

TEST_F(TextWindow, SearchFindsMatchesOneAfterAnother) {
    Show("xxABCxx");
    EXPECT_TRUE(text_->FindText("abc"));
    EXPECT_EQ(SelectionStart(), 2);
    EXPECT_EQ(text_->Edit->GetSelectedText(), "ABC");
    // The search goes on behind the match at 2 and doesn't wrap by itself. Failing puts the
    // selection at 0, so the call after it finds the first match again.
    EXPECT_FALSE(text_->FindText("abc"));
    EXPECT_EQ(SelectionStart(), 0);
    EXPECT_TRUE(text_->FindText("abc"));
    EXPECT_EQ(SelectionStart(), 2);

    Show("aaaa");
    // The next search starts one character after the start of the last match, not after its end,
    // so overlapping matches count: "aa" lies at 0, 1 and 2 of "aaaa".
    for (int expected : {0, 1, 2}) {
        EXPECT_TRUE(text_->FindText("aa"));
        EXPECT_EQ(SelectionStart(), expected);
    }
    EXPECT_FALSE(text_->FindText("aa"));
    // On a fresh text a match at 0 must not be skipped, although going on from a found match steps
    // one character further.
    Show("abc");
    EXPECT_TRUE(text_->FindText("abc"));
}

TEST_F(TextWindow, SearchDialogAndItsMessages) {
    Show("eins zwei drei");
    Answer("ZWEI");
    text_->CmFind();
    EXPECT_EQ(text_->SearchText, "ZWEI");
    EXPECT_EQ(SelectionStart(), 5);
    // "zwei" occurs once, so going on from it gives the first message. The empty entry afterwards
    // gives the second one.
    text_->CmFindNext();
    Answer("");
    text_->CmFind();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"nicht zu finden", "nichts zu tun"}));
}

TEST_F(TextWindow, LoadEditAndSave) {
    const std::string path = Path("lang.txt");
    {
        std::ofstream file(PathFromText(path), std::ios::binary);
        // 6000 characters more than a text window takes; loading cuts the rest and still succeeds.
        file << std::string(70000, 'q');
    }
    text_->FileData.FileName = path;
    ASSERT_EQ(text_->ReadDocument(), kErrNone);
    EXPECT_EQ(text_->TextBuffer.size(), 64000u);
    EXPECT_EQ(text_->Edit->GetText().size(), 64000u);
    EXPECT_TRUE(text_->Named);
    EXPECT_FALSE(text_->CanSave());

    Show("ab");
    // An empty selection at the end makes the replacement an insertion, as if "c" had been typed.
    text_->Edit->SetSelection(2, 2);
    text_->Edit->ReplaceSelection("c");
    EXPECT_TRUE(text_->CanSave());
    const std::string saved = Path("neu.txt");
    text_->FileData.FileName = saved;
    ASSERT_TRUE(text_->WriteBody());
    // The file gets the edited text, not the "ab" that was shown, and a closing zero byte. Reading
    // it back below drops that byte again.
    EXPECT_EQ(ReadFileBytes(PathFromText(saved)), (std::vector<std::uint8_t>{'a', 'b', 'c', 0}));
    EXPECT_FALSE(text_->CanSave());

    auto other = std::make_unique<TTextWin>(nullptr, "Text", saved, "", 4);
    ASSERT_TRUE(other->Create());
    ASSERT_EQ(other->ReadDocument(), kErrNone);
    EXPECT_EQ(other->Edit->GetText(), "abc");

    other->FileData.FileName = Path("fehlt.txt");
    // A file that can't be opened must leave the text in the edit control as it was.
    EXPECT_EQ(other->ReadDocument(), kErrCannotOpen);
    EXPECT_EQ(other->Edit->GetText(), "abc");
}

TEST_F(TextWindow, OpeningAnotherFileAsksAboutTypedText) {
    Show("alt");
    text_->Edit->SetSelection(3, 3);
    text_->Edit->ReplaceSelection("!");
    // Cancelling the question about typed text must end the command before anything is replaced,
    // and the text still counts as modified.
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
    text_->OpenFile();
    EXPECT_EQ(text_->Edit->GetText(), "alt!");
    EXPECT_TRUE(text_->IsTextModified());
}

TEST_F(TextWindow, HyphenReplacementKeepsTheTextUnsaved) {
    Show("x-y");
    Answer("150");
    text_->CmHyphen();
    // Code 150 is 0x96, the en dash of code page 1252. The escape ends before "y" because that is
    // no hexadecimal digit.
    EXPECT_EQ(text_->Edit->GetText(), "x\x96y");
    EXPECT_TRUE(text_->IsTextModified()); // the change is not lost on closing
    // Codes outside the accepted range give a message and leave the text from the first
    // replacement alone.
    for (const char* code : {"1", "256"}) {
        Answer(code);
        text_->CmHyphen();
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{"unverständlich", "unverständlich"}));
    EXPECT_EQ(text_->Edit->GetText(), "x\x96y");
}

TEST_F(TextWindow, FontChangeKeepsTypedText) {
    Show("alt");
    text_->Edit->SetSelection(3, 3);
    text_->Edit->ReplaceSelection(" neu");
    // The edit control holds more than was handed to Show, so setting the font must not fill it
    // again from "alt" or clear the modified state.
    text_->ApplyFont();
    EXPECT_EQ(text_->Edit->GetText(), "alt neu");
    EXPECT_TRUE(text_->IsTextModified());
}

// Prints the text on pages of a 600-dpi printer, 8 by 11 inches with physical offsets of 50
// pixels; the count of pages and the first page.
int PrintPages(const std::string& text, Real margin, std::unique_ptr<TPrintDC>& firstPage) {
    LOGFONT font{};
    std::strcpy(font.lfFaceName, "Courier New");
    TTextout printout("Text", text, font, 10, margin, margin);
    int pages = 0;
    // Pages are printed in order, with the question for the next one asked after the last is done.
    // The bound of 10 ends the loop if that answer should stay true.
    for (int page = 1; page < 10 && printout.HasPage(page); ++page) {
        auto dc = std::make_unique<TPrintDC>(4800, 6600, 600, TSize{50, 50});
        // The printout draws on the context named here, so each page needs this call with its own
        // context before PrintPage.
        printout.SetPrintParams(dc.get(), {4800, 6600});
        TRect rect{0, 0, 4800, 6600};
        printout.PrintPage(page, rect, 0);
        // Moving the pointer hands over the first page without moving the context itself. Later
        // pages are dropped after counting.
        if (!firstPage)
            firstPage = std::move(dc);
        ++pages;
    }
    return pages;
}

// Right and bottom are exclusive, and a pixel that isn't pure white counts as ink, so smoothed
// letter edges do too.
bool InkInRows(TDC& dc, int top, int bottom, int left, int right) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255))
                return true;
    return false;
}

TEST_F(TextWindow, PrintingStartsANewPageAtAFormFeed) {
    std::unique_ptr<TPrintDC> first;
    // The form feed ends the first page after two lines, long before it is full.
    EXPECT_EQ(PrintPages("Seite eins\r\nnoch eins\fSeite zwei", 0.1L, first), 2);
    ASSERT_NE(first, nullptr);
    // Margins below 0.25 inch are raised: the text starts 150 - 50 pixels from the corner.
    EXPECT_FALSE(InkInRows(*first, 0, 100, 0, 400));
    EXPECT_TRUE(InkInRows(*first, 100, 180, 100, 400));

    std::unique_ptr<TPrintDC> unused;
    std::string lines;
    for (int i = 0; i < 100; ++i)
        lines += "Zeile\r\n";
    // Margins of 1 inch leave 9 inches, or 5400 pixels. A hundred lines would fit at 54 pixels
    // each, but 10 points are about 83 pixels at 600 dpi.
    EXPECT_EQ(PrintPages(lines, 1.0L, unused), 2); // a full page ends the page
    EXPECT_EQ(PrintPages("", 1.0L, unused), 0);
}

TEST_F(TextWindow, SearchHelpMessage) {
    text_->CmHelp();
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(testseam::MessageBoxes()[0].caption, "Suche");
    EXPECT_EQ(Messages()[0], "Mit Bearbeiten|Suchen findet man das erste Auftauchen\r\n"
                             "eines Ausdrucks, mit Bearbeiten|Weitersuchen weitere.\r\n"
                             "Groß-/Kleinschreibung wird ignoriert. Die Suche beginnt\r\n"
                             "beim Cursor, der möglicherweise nicht sichtbar ist.");
}

} // namespace

// Its owner shows the window again: the close box hides it, once the question about typed text
// let it go ("Abbruch" keeps it shown with the text).
TEST_F(TextWindow, TheCloseBoxHidesTheWindowForItsOwnerToShowAgain) {
    Show("alt");
    text_->Edit->SetSelection(3, 3);
    text_->Edit->ReplaceSelection("!");
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
    ASSERT_TRUE(testseam::ClickCloseBox(*text_));
    // Handles what the click left in the queue, so that a hiding or closing that was posted would
    // be seen by the checks.
    PumpWaitingMessages();
    EXPECT_TRUE(text_->IsWindowVisible());
    EXPECT_EQ(text_->Edit->GetText(), "alt!");

    // "No" gives up the typed text and lets the window go.
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, kIdbNo); });
    ASSERT_TRUE(testseam::ClickCloseBox(*text_));
    PumpWaitingMessages();
    // The handle is checked first because a destroyed window would be invisible too: closing must
    // hide this one and keep it usable.
    ASSERT_NE(text_->GetHandle(), nullptr);
    EXPECT_FALSE(text_->IsWindowVisible());
    EXPECT_TRUE(text_->Hidden);

    // The text is set while the window is still hidden and must be there once it is shown.
    Show("neu");
    text_->ShowWindow(SW_SHOW);
    EXPECT_TRUE(text_->IsWindowVisible());
    EXPECT_EQ(text_->Edit->GetText(), "neu");
}
