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
// once, the document's window opens and says which file it could not read, the note opens
// nothing.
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
        .WaitActive("hmm ...")
        .Expect("the box names the dropped document",
                [&] {
                    return !live::ControlRectWithText(live::ActiveWindow(),
                                                      "Datei ist nicht zu \xF6"
                                                      "ffnen\n" +
                                                          document)
                                .IsEmpty();
                })
        .Key(VK_RETURN)
        .Wait("the document's window opens",
              [] { return !live::WindowsCaptioned(kUntitled2D).empty(); })
        .Expect("the note opened nothing", [] {
            int graphWindows = 0;
            for (const live::ScreenWindow& w : live::TopWindows())
                graphWindows +=
                    w.visible && w.caption != "Quorvil" && w.caption.rfind("Inventar", 0) != 0;
            return graphWindows == 1;
        });
    EXPECT_TRUE(user.Run()) << user.Failure() << " (drop source status " << status << ")";
    if (source > 0 && status < 0) {
        kill(source, SIGTERM);
        waitpid(source, nullptr, 0);
    }
}
