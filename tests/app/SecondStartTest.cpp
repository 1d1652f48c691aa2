// A second start hands its file to the running launcher: a name relative to the folder the start
// was made in opens that folder's document, wherever the launcher runs; a file that is not there,
// or a document that cannot be read, opens no window and says so with its path.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/docwin/DocumentFile.h"
#include "framework/launcher/CommandLine.h"
#include "framework/launcher/Plot.h"
#include "resources/Ids.h"
#include "tests/app/DocumentKinds.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/LauncherWindowTest.h"
#include "tests/support/OtherProcess.h"

namespace {

class SecondStartTest : public LauncherWindowTest {
protected:
    // What a start in the folder with this one argument hands over, once the launcher has
    // served it: the caption of the window it opened, or "no window".
    std::string StartIn(const std::string& folder, const char* argument) {
        const char* args[] = {"quorvil", argument};
        std::string name;
        EXPECT_TRUE(StartFileOfCommandLine(2, args, folder, name));
        const std::size_t before = frame_->OpenWindows().size();
        const std::size_t messages = testseam::MessageBoxes().size();
        EXPECT_EQ(AsAnotherProcess([&] { return HandOffStartFile(frame_->InstanceName, name); }),
                  HandOff::Opened);
        if (!PumpUntil([&] {
                return frame_->OpenWindows().size() > before ||
                       testseam::MessageBoxes().size() > messages;
            }))
            return "nothing";
        PumpWaitingMessages();
        if (frame_->OpenWindows().size() == before)
            return "no window";
        TZEBWin& opened = *frame_->OpenWindows()[before];
        opened.UpdateWindow();
        return opened.GetCaption();
    }
};

TEST_F(SecondStartTest, RelativeNamesOpenFromTheStartersFolderMissingFilesAreReported) {
    OpenLauncher(DocumentKinds(), "qvsecondstart");
    std::filesystem::create_directory(dir_ / "docs");
    const std::string docs = Path("docs");
    ASSERT_TRUE(testseam::ChooseMenuItem(*frame_, kCmPlot2d));
    TZEBWin& writer = *frame_->OpenWindows().front();
    writer.FileData.FileName = docs + "/kurve.qv2";
    writer.Named = true;
    ASSERT_TRUE(writer.SaveAs());
    writer.CloseWindow();
    PumpWaitingMessages();
    ASSERT_NE(std::filesystem::current_path(), dir_ / "docs");

    EXPECT_EQ(StartIn(docs, "kurve.qv2"), "kurve.qv2");
    EXPECT_TRUE(Messages().empty());
    std::ofstream(PathFromText(docs + "/kaputt.qv3")) << "kein Dokument";
    const struct {
        const char* argument;
        const char* message;
    } refused[] = {{"fehlt.qv3", "Datei nicht gefunden:\n"},
                   {"../fehlt.maz", "Datei nicht gefunden:\n"},
                   {"kaputt.qv3", "Datei ist nicht zu öffnen\n"}};
    for (const auto& r : refused) {
        testseam::ClearMessageBoxes();
        testseam::ScriptNextMessageBox(IDOK);
        EXPECT_EQ(StartIn(docs, r.argument), "no window");
        EXPECT_EQ(Messages(), std::vector<std::string>{r.message + docs + "/" + r.argument});
    }
    EXPECT_EQ(frame_->OpenWindows().size(), 1u) << "only the document's window";
}

} // namespace
