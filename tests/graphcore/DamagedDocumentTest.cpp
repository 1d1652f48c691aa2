// Damaged graph documents are refused with "Datei ist nicht zu öffnen" and the window keeps
// what it showed; a save that cannot be completed leaves the file that was there.
#include <functional>

#include "base/ByteReader.h"
#include "graphcore/GraphBody.h"
#include "tests/graphcore/DocumentWindow.h"

namespace {

// Builds a sound document, spoils it either in the window before saving or in the saved bytes, and
// opens the result in a window holding different content, so that anything taken over from a
// refused file shows up.
class DamagedDocumentTest : public DocumentWindowTest {
protected:
    // Three entries (the third derived from the first), a shading, a text on entry 2 and a
    // picture on entry 2; `damage` spoils the window before it is saved.
    std::string SavedDocument(const std::function<void(TDocPlotWin&)>& damage = {}) {
        auto w = NewWindow();
        Add(*w, 201, "x^2");
        Add(*w, 209, "1");
        // Entry indices count from 0, so this is entry 2 and its source 0 lies before it; the
        // damage cases break exactly this order.
        PlotItem& derived = Add(*w, 201);
        derived.derivedKind = 82;
        derived.firstSource = 0;
        w->Shadings.push_back({0, 1, 3, 0, 0, 0, 5});
        TextRecord& text = w->Texts.emplace_back();
        text.text = "am Punkt";
        text.anchor = 1;
        w->Pictures.emplace_back(RedPicture(8, 8)).anchor = 1;
        w->NotesWindow->SetNotes("Notizen");
        // Runs last, so that a damage function can index the entries, the shading, the text and
        // the picture that now exist. An empty function leaves the document sound.
        if (damage)
            damage(*w);
        return Save(*w, "kaputt.qv2");
    }

    // The window the damaged documents are opened in, with a document of its own.
    std::unique_ptr<TDocPlotWin> OwnWindow() {
        auto w = NewWindow();
        Add(*w, 201).SetText(1, "sin(x)");
        w->Texts.emplace_back().text = "mein";
        w->NotesWindow->SetNotes("meine");
        w->View.viewCentre = {4, 4};
        w->XorMode = 893;
        // ExpectRefused also checks the compiled tree of entry 0, which therefore has to exist
        // before the first refusal.
        CompileAll(*w);
        return w;
    }

    // Opening the file shows the refusal and leaves the window as it was.
    void ExpectRefused(TDocPlotWin& w, const std::string& path, const std::string& what) {
        // Earlier messages are cleared and the chooser's answer is set before OpenFile, since the
        // test expects exactly one message from this one attempt.
        testseam::ClearMessageBoxes();
        testseam::AnswerNextChooser(true, path);
        w.OpenFile();
        EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu öffnen"}) << what;
        // LastIndex is the index of the last entry, so 0 means the single entry of OwnWindow; the
        // saved document would give 2.
        EXPECT_EQ(w.Inventory.LastIndex, 0) << what;
        EXPECT_EQ(w.Inventory[0].texts[1], "sin(x)") << what;
        EXPECT_TRUE(w.Inventory[0].trees[1]) << what;
        ASSERT_EQ(w.Texts.size(), 1u) << what;
        EXPECT_EQ(w.Texts[0].text, "mein") << what;
        EXPECT_EQ(w.NotesWindow->TextBuffer, "meine") << what;
        EXPECT_EQ(w.View.viewCentre, (Point2{4, 4})) << what;
        EXPECT_EQ(w.XorMode, 893) << what;
        EXPECT_FALSE(w.Named) << what;
    }

    // Low byte first: 500 = 0x01F4 is stored as F4 01.
    static void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
};

TEST_F(DamagedDocumentTest, EveryShortenedBodyIsRefused) {
    auto w = NewWindow();
    const Bytes bytes = FileBytes(SavedDocument());
    const std::size_t start = HeaderSize(*w);
    {
        ByteReader whole(std::span<const std::uint8_t>(bytes).subspan(start));
        GraphBody body;
        // The uncut body must be accepted and used up to its last byte; otherwise the refusals
        // below would not show that the cut caused them.
        ASSERT_TRUE(ReadGraphBody(whole, 23, body));
        EXPECT_TRUE(whole.AtEnd());
    }
    // Tries each length from 0 to one byte short of the whole body.
    for (std::size_t size = 0; size + start < bytes.size(); ++size) {
        ByteReader cut(std::span<const std::uint8_t>(bytes).subspan(start, size));
        GraphBody body;
        EXPECT_FALSE(ReadGraphBody(cut, 23, body)) << size;
    }
}

TEST_F(DamagedDocumentTest, DamagedDocumentsAreRefusedAndTheWindowKeepsItsOwn) {
    auto own = OwnWindow();
    const std::size_t body = HeaderSize(*own);
    // The first entry record follows the header and the settings block; the patches count their
    // offsets from here or from the start of the body.
    const std::size_t entry = body + kDocSettingsBytes;
    struct Patch {
        const char* what;
        std::function<void(Bytes&)> patch;
    };
    // The 16-bit values include ones that turn negative when read as signed: 0xFFFE is -2 and
    // 0x8000 is -32768.
    const std::vector<Patch> patches{
        {"cut after the settings", [&](Bytes& b) { b.resize(entry); }},
        {"cut inside the first entry", [&](Bytes& b) { b.resize(entry + 300); }},
        {"cut before the notes", [&](Bytes& b) { b.erase(b.end() - 10, b.end()); }},
        {"more entries than data", [&](Bytes& b) { PutU16(b, body + 18, 500); }},
        {"negative inventory size", [&](Bytes& b) { PutU16(b, body + 18, 0xFFFE); }},
        {"names longer than the data", [&](Bytes& b) { PutU16(b, body + 82, 30000); }},
        {"attached items beyond the data",
         [&](Bytes& b) { PutU16(b, entry + kPlotItemBytes, 30000); }},
        {"negative marked-point count",
         [&](Bytes& b) { PutU16(b, entry + kPlotItemBytes + 2, 0x8000); }},
        {"a text longer than its length",
         [&](Bytes& b) { PutU16(b, entry + kPlotItemBytes + 4, 0xFFFF); }},
    };
    const Bytes good = FileBytes(SavedDocument());
    const std::string path = Path("kaputt.qv2");
    for (const Patch& p : patches) {
        // Each patch starts from a fresh copy, so a refusal is due to that patch alone.
        Bytes bad = good;
        p.patch(bad);
        PutBytes(path, bad);
        ExpectRefused(*own, path, p.what);
    }

    struct Damage {
        const char* what;
        std::function<void(TDocPlotWin&)> damage;
    };
    // These files are complete in length, but their references are wrong. With three entries the
    // valid indices are 0 to 2, so 3, 7 and 9 point past the end, and a source must be an earlier
    // entry than the one using it.
    const std::vector<Damage> damages{
        {"an entry refers to itself", [](auto& w) { w.Inventory[2].firstSource = 2; }},
        {"an entry refers to a later one", [](auto& w) { w.Inventory[0].secondSource = 2; }},
        {"a source below -1", [](auto& w) { w.Inventory[2].firstSource = -3; }},
        {"a shading of no entry", [](auto& w) { w.Shadings[0].firstGraph = 3; }},
        {"a shading under no entry", [](auto& w) { w.Shadings[0].second = 7; }},
        {"a shading of a negative pattern code", [](auto& w) { w.Shadings[0].pattern = -4; }},
        {"a text on no entry", [](auto& w) { w.Texts[0].anchor = 3; }},
        {"a text on an unknown anchor", [](auto& w) { w.Texts[0].anchor = -3; }},
        {"a picture on no entry", [](auto& w) { w.Pictures[0].anchor = 9; }},
    };
    for (const Damage& d : damages)
        ExpectRefused(*own, SavedDocument(d.damage), d.what);

    // The undamaged document opens in the same window.
    testseam::ClearMessageBoxes();
    // Shows that the refusals came from the damage and that the window can still load after all of
    // them.
    ASSERT_EQ(Read(*own, SavedDocument()), kErrNone);
    EXPECT_EQ(own->Inventory.LastIndex, 2);
}

TEST_F(DamagedDocumentTest, ASaveThatCannotBeCompletedLeavesTheFileAsItWas) {
    auto w = NewWindow();
    Add(*w, 201, "x");
    const std::string path = Save(*w, "bleibt.qv2");
    const Bytes before = FileBytes(path);
    w->Axes.axisNames[0] = std::string(70000, 'x'); // longer than a counted string holds
    // With a second entry the new body would differ from the saved one, so equal bytes below mean
    // that nothing was overwritten.
    Add(*w, 201, "y");
    EXPECT_FALSE(w->WriteBody());
    EXPECT_EQ(FileBytes(path), before);
    // The failed save must not leave a temporary file in the directory either.
    for (const auto& file : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(file.path().filename().string().find(".tmp"), std::string::npos);
    // The folder "fehlt" is not created by this test, so here the file cannot even be opened for
    // writing.
    w->FileData.FileName = Path("fehlt/neu.qv2");
    EXPECT_FALSE(w->WriteBody());
}

} // namespace
