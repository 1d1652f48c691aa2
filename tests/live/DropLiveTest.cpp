// Files dropped on the launcher by another program, through the X server as a file manager drops
// them, open in windows of their kinds; a file of another kind is left out.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

extern char** environ;

namespace {

// The other program, started to drop the files at a screen point; its process id.
pid_t StartDrop(TPoint at, const std::vector<std::string>& files) {
    std::vector<std::string> args{QV_DROP_SOURCE, std::to_string(at.x), std::to_string(at.y)};
    args.insert(args.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, QV_DROP_SOURCE, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    return pid;
}

// The exit status of the dropping program once it ended; -1 while it runs.
int DropStatus(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

} // namespace

// A note and a document that is not there any more: the program that dropped them is done at
// once, and the launcher says of each why it opened nothing; no window opens.
TEST(OnX, FilesDroppedOnTheLauncherByAnotherProgramOpen) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    const std::string document = (program.Folder() / "kurve.qv2").string();
    const std::string note = (program.Folder() / "notiz.txt").string();
    std::ofstream(note) << "kein Dokument";
    pid_t source = -1;
    int status = -1;
    // The box that says it is active and has the keyboard, which the key then reaches.
    const auto boxSays = [](std::string text) {
        return [text] {
            const live::ScreenWindow box = live::ActiveWindow();
            return live::HoldsKeyboard(box) && !live::ControlRectWithText(box, text).IsEmpty();
        };
    };
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Settle();
    user.Do("drop the note and the document on the launcher", [&] {
        const live::ScreenWindow launcher = live::WindowsCaptioned("Quorvil").front();
        const TRect& c = launcher.client;
        source = StartDrop({(c.left + c.right) / 2, (c.top + c.bottom) / 2}, {note, document});
    });
    user.Expect("the other program started", [&] { return source > 0; })
        .Wait("the other program ends", [&] { return (status = DropStatus(source)) >= 0; })
        .Expect("it was told that the drop was taken", [&] { return status == 0; })
        .Wait("one box says why the note and the document opened nothing",
              boxSays("Unbekannte Dateiart: Dokumente werden an ihrer Endung erkannt (.qv2, "
                      ".qv3, .ma2, .maz):\n" +
                      note + "\n\nDatei nicht gefunden:\n" + document))
        .Key(VK_RETURN)
        .Wait("only the launcher is left", [] {
            int shown = 0;
            for (const live::ScreenWindow& w : live::TopWindows())
                shown += w.visible;
            return shown == 1 && live::ActiveWindow().caption == "Quorvil";
        });
    EXPECT_TRUE(user.Run()) << user.Failure() << " (drop source status " << status << ")";
    if (source > 0 && status < 0) {
        kill(source, SIGTERM);
        waitpid(source, nullptr, 0);
    }
}
