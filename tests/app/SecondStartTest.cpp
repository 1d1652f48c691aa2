// A second start hands its file to the running launcher: a name relative to the folder the start
// was made in opens that folder's document, wherever the launcher runs; a file that is not there
// opens the empty window of its kind and says so with its path.
#include <filesystem>
#include <string>
#include <vector>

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
    // What a start in the folder with this one argument hands over; the caption of the window
    // the launcher opens for it.
    std::string StartIn(const std::string& folder, const char* argument) {
        const char* args[] = {"quorvil", argument};
        std::string name;
        EXPECT_TRUE(StartFileOfCommandLine(2, args, folder, name));
        const std::size_t before = frame_->OpenWindows().size();
        EXPECT_EQ(AsAnotherProcess([&] { return HandOffStartFile(frame_->InstanceName, name); }),
                  HandOff::Opened);
        if (!PumpUntil([&] { return frame_->OpenWindows().size() > before; }))
            return "no window";
        TZEBWin& opened = *frame_->OpenWindows()[before];
        PumpWaitingMessages();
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
    const struct {
        const char* argument;
        const char* caption;
    } missing[] = {{"fehlt.qv3", "Unbenannt1.qv3"}, {"../fehlt.maz", "Abbildung1.maz"}};
    for (const auto& m : missing) {
        testseam::ClearMessageBoxes();
        testseam::ScriptNextMessageBox(IDOK);
        EXPECT_EQ(StartIn(docs, m.argument), m.caption);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu öffnen\n" + docs + "/" +
                                                       m.argument});
    }
}

} // namespace
