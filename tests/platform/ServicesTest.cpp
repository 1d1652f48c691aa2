// File and font dialogs, clipboard, printing, the instance hand-off and the system services.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "Canvas.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/FontDialog.h"
#include "platform/InstanceChannel.h"
#include "platform/Messages.h"
#include "platform/Printer.h"
#include "platform/System.h"
#include "tests/drivers/TestSeam.h"
#include "tests/support/OtherProcess.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the platform services against real files, sockets and dialogs instead of mocks. An answer
// or script for a modal dialog is queued through testseam before the Execute or Print that uses it
// up. The channel tests put the process id into their names so that parallel runs do not meet;
// they listen in this process, send through AsAnotherProcess, then pump messages until the handler
// has filled a vector. Handlers run only inside that pumping, and the loops that wait for names to
// arrive carry a deadline, so a lost name ends in a failed check, not a hang.
fs::path TempFolder(const char* name) {
    fs::path p = fs::temp_directory_path() /
                 (std::string("qv_platform_") + name + "_" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
}

TEST(FileDialogs, FilterStringsAndChosenPaths) {
    auto pairs = ParseFilter("Textdateien (*.TXT)|*.txt|");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, "Textdateien (*.TXT)");
    EXPECT_EQ(pairs[0].second, "*.txt");
    // A list that does not end in a bar still gives its one pair; the one above ends in a bar and
    // gives no empty second pair.
    EXPECT_EQ(ParseFilter("Plot2D Dateien (*.QV2)|*.qv2").size(), 1u);

    fs::path dir = TempFolder("files");
    std::ofstream(dir / "kurve.qv2") << "x";
    TOpenSaveData data(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Plot2D Dateien (*.QV2)|*.qv2", "qv2");
    // The dialogs write the accepted path back into this object, so each Execute below starts from
    // the FileName the one before it left.
    data.FileName = "Unbenannt1.qv2";
    testseam::AnswerNextChooser(true, (dir / "kurve.qv2").string());
    EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IDOK);
    EXPECT_EQ(data.FileName, (dir / "kurve.qv2").string());

    testseam::AnswerNextChooser(false);
    EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IDCANCEL);
    EXPECT_EQ(data.FileName, (dir / "kurve.qv2").string()) << "cancel keeps the path";

    // The chooser itself accepts here; OFN_FILEMUSTEXIST turns the answer into IDCANCEL because
    // fehlt.qv2 was never created.
    testseam::AnswerNextChooser(true, (dir / "fehlt.qv2").string());
    EXPECT_EQ(TFileOpenDialog(nullptr, data).Execute(), IDCANCEL) << "the file must exist";

    // A bare "neu" gets the default extension given to data, "qv2", and becomes "neu.qv2". The
    // flags still hold OFN_FILEMUSTEXIST, yet saving under a name that does not exist succeeds.
    testseam::AnswerNextChooser(true, (dir / "neu").string());
    EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IDOK);
    EXPECT_EQ(data.FileName, (dir / "neu.qv2").string()) << "default extension added";

    // With no answer queued, a modal dialog is cancelled and counted, so a forgotten script cannot
    // block the run. The counter may already have moved, so only its difference counts.
    int before = testseam::UnscriptedModalCount();
    EXPECT_EQ(TFileSaveDialog(nullptr, data).Execute(), IDCANCEL);
    EXPECT_EQ(testseam::UnscriptedModalCount(), before + 1);
    fs::remove_all(dir);
}

TEST(FontDialog, ChoosesFaceStyleSizeAndEffects) {
    TChooseFontData data;
    data.Flags = CF_BOTH | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS;
    data.LogFont = TFont("DejaVu Sans", -16).GetObject();
    // Point sizes are kept in tenths, so 120 shows as "12" in the dialog. It matches the height of
    // -16 above: 12 * 96 / 72 = 16 pixels at 96 dpi.
    data.PointSize = 120;
    data.Caption = "Textfenster";
    TChooseFontDialog dlg(nullptr, data);
    // The script runs while Execute below is showing the dialog, when the controls exist and hold
    // their start values. A failed ASSERT in it leaves only the lambda, not the test.
    testseam::ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Textfenster");
        EXPECT_EQ(testseam::TextOf(d, IDC_FONT_SIZE), "12");
        auto* face = dynamic_cast<TComboBox*>(d.GetDlgItem(IDC_FONT_FACE));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->GetString(face->GetSelIndex()), "DejaVu Sans");
        // The lists are addressed by position: style entry 3 comes back as bold and italic, colour
        // entry 9 below as RGB(255, 0, 0). Reordering either list breaks the checks after Execute.
        testseam::Select(d, IDC_FONT_STYLE, 3);
        testseam::TypeText(d, IDC_FONT_SIZE, "14");
        testseam::Click(d, IDC_FONT_UNDERLINE);
        testseam::Select(d, IDC_FONT_COLOUR, 9);
        testseam::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Execute(), IDOK);
    EXPECT_EQ(data.PointSize, 140);
    // 14 * 96 / 72 is 18.67, which MulDiv rounds to 19, so the height is -19; the minus sign means
    // the height of the letters, not of the cell.
    EXPECT_EQ(data.LogFont.lfHeight, -MulDiv(14, 96, 72));
    EXPECT_EQ(data.LogFont.lfWeight, FW_BOLD);
    EXPECT_EQ(data.LogFont.lfItalic, 1);
    EXPECT_EQ(data.LogFont.lfUnderline, 1);
    EXPECT_EQ(data.Color, RGB(255, 0, 0));
    EXPECT_STREQ(data.LogFont.lfFaceName, "DejaVu Sans");

    // The copy starts from the first run's result, so PointSize is 140. Had the typed 99 survived
    // the cancel, it would read 990. Without CF_EFFECTS the underline box must be hidden.
    TChooseFontData plain = data;
    plain.Flags = CF_BOTH;
    TChooseFontDialog noEffects(nullptr, plain);
    testseam::ScriptNextDialog([](TDialog& d) {
        EXPECT_FALSE(testseam::IsVisible(d, IDC_FONT_UNDERLINE));
        testseam::TypeText(d, IDC_FONT_SIZE, "99");
        testseam::Click(d, IDCANCEL);
    });
    EXPECT_EQ(noEffects.Execute(), IDCANCEL);
    EXPECT_EQ(plain.PointSize, 140) << "cancel changes nothing";
}

TEST(Clipboard, TextAndBitmap) {
    TClipboard cb;
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: \xDFe would be read as one number. The text is single-byte, with \xF6 for ö and
    // \xDF for ß.
    ASSERT_TRUE(cb.SetText("Zeile 1\r\nGr\xF6\xDF"
                           "e"));
    EXPECT_TRUE(TClipboard::IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(cb.GetText(), "Zeile 1\r\nGr\xF6\xDF"
                            "e");

    Canvas picture(12, 8);
    // One pixel away from the diagonal shows more than a lost colour: in a picture 8 rows high an
    // upside-down copy would have it at (3, 3), swapped axes at (4, 3).
    picture.dc.SetPixel(3, 4, RGB(255, 0, 0));
    ASSERT_TRUE(cb.SetBitmap(picture.bitmap));
    EXPECT_TRUE(TClipboard::IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_TRUE(TClipboard::IsClipboardFormatAvailable(CF_DIB));
    auto back = cb.GetBitmap();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 12);
    TMemoryDC dc;
    dc.SelectObject(*back);
    EXPECT_EQ(dc.GetPixel(3, 4), RGB(255, 0, 0));
    cb.EmptyClipboard();
    EXPECT_FALSE(TClipboard::IsClipboardFormatAvailable(CF_TEXT));
}

// A printout whose drawing follows the printer's resolution: a blue box one inch wide, one inch
// from the top left corner. The resolution is read in PrintPage, so dpi stays 0 as long as no page
// was drawn, which the cancelled print relies on.
class BoxPrintout : public TPrintout {
public:
    BoxPrintout() : TPrintout("kurve.qv2") {}
    void PrintPage(int, TRect&, unsigned) override {
        TDC& dc = *GetDC();
        dpi = dc.GetDeviceCaps(LOGPIXELSX);
        dc.SelectObject(TBrush(RGB(0, 0, 255)));
        dc.Rectangle(dpi, dpi, 2 * dpi, 2 * dpi);
    }
    int dpi = 0;
};

TEST(Printing, PagesAtThePrinterResolution) {
    fs::path dir = TempFolder("print");
    testseam::SetPrintOutputFolder(dir.string());
    TPrinter printer;
    printer.SetResolution(72);
    BoxPrintout out;
    ASSERT_TRUE(printer.Print(nullptr, out, false));
    EXPECT_EQ(out.dpi, 72);
    auto pages = testseam::LastPrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    TMemoryDC dc;
    dc.SelectObject(pages[0]);
    // At 72 dpi the box runs from 72 to 144. Pixel 72 lies on the outline drawn by the default
    // black pen, 100 inside the blue filling, and 150 beyond the box on white paper.
    EXPECT_EQ(dc.GetPixel(72, 72), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(100, 100), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(150, 150), RGB(255, 255, 255));
    // The PDF is named after the printout's title, with "kurve.qv2" turned into "kurve.pdf", in
    // the folder set above.
    EXPECT_TRUE(fs::exists(dir / "kurve.pdf"));
    EXPECT_EQ(printer.LastOutput(), (dir / "kurve.pdf").string());

    // The last argument of Print asks for the print dialog. Refusing it must end the job before
    // the first page, so PrintPage never sets dpi.
    testseam::AnswerNextChooser(false);
    BoxPrintout cancelled;
    EXPECT_FALSE(printer.Print(nullptr, cancelled, true)) << "print dialog cancelled";
    EXPECT_EQ(cancelled.dpi, 0);
    testseam::SetPrintOutputFolder("");
    fs::remove_all(dir);
}

TEST(InstanceChannel, SecondInstanceHandsItsFileToTheFirst) {
    using Result = TInstanceChannel::SendResult;
    std::string name = "qvtest" + std::to_string(getpid());
    TInstanceChannel first(name);
    std::vector<std::string> received;
    ASSERT_TRUE(first.Listen([&](const std::string& f) { received.push_back(f); }));
    TInstanceChannel second(name);
    EXPECT_FALSE(second.Listen([](const std::string&) {})) << "one instance listens";
    // The sender waits for an answer that the listener gives on this thread, so a Send called
    // directly here would not be delivered. Sends that need no answer, such as those to a name
    // without a listener, are called directly below.
    const auto send = [&name](const std::string& file) {
        return AsAnotherProcess([&] { return TInstanceChannel::Send(name, file); });
    };
    EXPECT_EQ(send("/home/lehrer/Kurve mit Leerzeichen.qv2"), Result::Delivered);
    // An empty name is a message of its own: it must reach the handler as an empty string and not
    // be dropped.
    EXPECT_EQ(send(""), Result::Delivered);
    std::uint64_t start = TickCount();
    while (received.size() < 2 && TickCount() - start < 10000)
        PumpWaitingMessages();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], "/home/lehrer/Kurve mit Leerzeichen.qv2");
    EXPECT_EQ(received[1], "");
    // A name nobody ever listened on and a channel that was closed give the same result.
    // NoInstance differs from Failed in that the caller may become the first instance itself.
    EXPECT_EQ(TInstanceChannel::Send("niemand" + name, "x"), Result::NoInstance);
    first.Close();
    EXPECT_EQ(TInstanceChannel::Send(name, "x"), Result::NoInstance);
}

// Each display has a channel of its own: a start on a second display does not hand its file to
// the launcher on the first, while the names of one display's screens all reach it.
TEST(InstanceChannel, EachDisplayHasItsOwnChannel) {
    // The rules the table fixes: a Wayland name that is not empty wins over the X one; of an X
    // name the screen number and the host "unix" are dropped, so ":0", ":0.1" and "unix:0" meet.
    // Characters such as ":" and "/" become "_" and their hex code. "_" itself becomes "_5F",
    // which keeps it apart from an escape. With neither name the base stays as it is.
    const struct {
        const char* wayland;
        const char* x;
        const char* channel;
    } cases[] = {
        {nullptr, ":0", "q-_3A0"},
        {nullptr, ":0.1", "q-_3A0"},
        {nullptr, "unix:0", "q-_3A0"},
        {"", ":1", "q-_3A1"},
        {nullptr, "localhost:10.0", "q-localhost_3A10"},
        {"wayland-0", ":0", "q-wayland-0"},
        {"/run/user/1000/my_display", nullptr, "q-_2Frun_2Fuser_2F1000_2Fmy_5Fdisplay"},
        {nullptr, nullptr, "q"},
        {"", "", "q"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayChannelName("q", c.wayland, c.x), c.channel) << c.x;
    // A socket path has little room (sun_path holds 108 bytes on Linux), so a long display name is
    // cut to a fixed size, here 19 characters in all. The literal serves only for its length. One
    // letter more in the display name must still give another channel.
    const std::string longest = DisplayChannelName("q", ("/" + std::string(200, 'w')).c_str(), "");
    EXPECT_EQ(longest.size(), std::string("q-h0123456789abcdef").size()) << longest;
    EXPECT_NE(longest, DisplayChannelName("q", ("/" + std::string(201, 'w')).c_str(), ""));

    using Result = TInstanceChannel::SendResult;
    const std::string name = "qvdisplay" + std::to_string(getpid());
    TInstanceChannel first(DisplayChannelName(name, nullptr, ":0"));
    std::vector<std::string> received;
    ASSERT_TRUE(first.Listen([&](const std::string& f) { received.push_back(f); }));
    TInstanceChannel second(DisplayChannelName(name, nullptr, ":1"));
    EXPECT_TRUE(second.Listen([](const std::string&) {})) << "a launcher of its own on :1";
    second.Close();
    // With the channel on :1 closed, only :0 is listening. The name must not fall through to it,
    // and the last check of the test confirms that it did not.
    EXPECT_EQ(TInstanceChannel::Send(DisplayChannelName(name, nullptr, ":1"), "/tmp/zwei.qv2"),
              Result::NoInstance);
    EXPECT_EQ(AsAnotherProcess([&] {
                  return TInstanceChannel::Send(DisplayChannelName(name, nullptr, ":0.0"),
                                                "/tmp/eins.qv2");
              }),
              Result::Delivered);
    const std::uint64_t start = TickCount();
    while (received.empty() && TickCount() - start < 10000)
        PumpWaitingMessages();
    EXPECT_EQ(received, std::vector<std::string>{"/tmp/eins.qv2"});
}

// Starts close together take turns: the second waits for the first's turn to end, a start out of
// patience goes on without one.
TEST(InstanceChannel, StartsTakeTurns) {
    const std::string name = "qvturn" + std::to_string(getpid());
    auto first = std::make_unique<TStartTurn>(name);
    ASSERT_TRUE(first->Held());
    // With no patience at all the attempt returns at once without the turn. The temporary ends
    // with this line, and its end must not release the turn that first still holds.
    EXPECT_FALSE(TStartTurn(name, std::chrono::milliseconds(0)).Held());
    bool secondHeld = false;
    // The thread may ask before or after the reset below; with the default patience both orders
    // must end with the turn held. secondHeld is a plain bool and may be read only after join.
    std::thread second([&] { secondHeld = TStartTurn(name).Held(); });
    first.reset();
    second.join();
    EXPECT_TRUE(secondHeld);
    EXPECT_TRUE(TStartTurn(name, std::chrono::milliseconds(0)).Held()) << "given back";
}

// A raw client of the channel's socket: connects and writes what it is given, and stays
// connected until it is destroyed.
struct RawClient {
    // connected ends up true only if the connection was made and all the bytes were written, so
    // one check in the test covers both.
    explicit RawClient(const std::string& path, const std::string& bytes = {}) {
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // The address was zeroed, so copying at most one byte less than the field holds leaves the
        // path terminated.
        std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
        // On a Unix stream socket, connect returns as soon as the connection is in the listener's
        // queue. The client can therefore be built on the listener's own thread before any message
        // is pumped.
        connected = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
        if (connected && !bytes.empty())
            connected = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    ~RawClient() { close(fd); }
    int fd = -1;
    bool connected = false;
};

TEST(InstanceChannel, LongNamesAndSilentClientsAreRefusedWithoutHoldingUpTheListener) {
    using Result = TInstanceChannel::SendResult;
    const std::string name = "qvbound" + std::to_string(getpid());
    const std::string path = TInstanceChannel::SocketPath(name);
    ASSERT_FALSE(path.empty());
    struct stat folder {};
    ASSERT_EQ(stat(fs::path(path).parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_uid, getuid());
    // 077 covers the rights of group and others: a mode of 0700 leaves 0, while 0750 would leave
    // 050 and fail.
    EXPECT_EQ(folder.st_mode & 077, 0u) << "the runtime folder is the user's alone";

    TInstanceChannel channel(name);
    std::vector<std::string> received;
    ASSERT_TRUE(channel.Listen([&](const std::string& f) { received.push_back(f); }));
    // 256 characters are one over the limit; the name of 255 sent further down is the longest that
    // goes through.
    EXPECT_EQ(TInstanceChannel::Send(name, std::string(256, 'a')), Result::Failed);
    // Writing to the socket directly goes round the limit in Send, so the listener has to check
    // the length itself. Both raw clients live to the end of the test and stay connected while the
    // valid name is sent, and neither may add an entry to received.
    RawClient tooLong(path, std::string(300, 'b') + "\n");
    RawClient silent(path);
    ASSERT_TRUE(tooLong.connected);
    ASSERT_TRUE(silent.connected);
    const std::string longest(255, 'c');
    EXPECT_EQ(AsAnotherProcess([&] { return TInstanceChannel::Send(name, longest); }),
              Result::Delivered);
    std::uint64_t start = TickCount();
    while (received.empty() && TickCount() - start < 10000)
        PumpWaitingMessages();
    ASSERT_EQ(received, std::vector<std::string>{longest});
}

// Names are served one after another: a handler that waits in a loop of its own (a message box)
// never sees the next name inside it. A burst beyond the limit is refused, and the senders are
// told so.
TEST(InstanceChannel, NamesAreServedOneAfterAnotherAndABurstIsRefused) {
    using Result = TInstanceChannel::SendResult;
    const std::string name = "qvburst" + std::to_string(getpid());
    TInstanceChannel channel(name);
    std::vector<std::string> received;
    // depth counts the handlers now on the stack and deepest keeps the highest count. A name
    // served from inside the waiting first handler would raise it to 2.
    int depth = 0, deepest = 0;
    // Atomic because the sending lambda counts up while the handler is waiting on the value.
    std::atomic<int> answered = 0;
    ASSERT_TRUE(channel.Listen([&](const std::string& f) {
        received.push_back(f);
        deepest = std::max(deepest, ++depth);
        // The first handler waits, as in a message box, while more names come and are answered.
        const std::uint64_t start = TickCount();
        while (f == "0" && answered < 3 && TickCount() - start < 10000)
            PumpWaitingMessages();
        --depth;
    }));
    // Five more than the limit, sent in order: the first kBurstNames must be taken and the last
    // five refused.
    const std::size_t sent = TInstanceChannel::kBurstNames + 5;
    std::vector<Result> results = AsAnotherProcess([&] {
        std::vector<Result> r;
        for (std::size_t i = 0; i < sent; ++i) {
            r.push_back(TInstanceChannel::Send(name, std::to_string(i)));
            ++answered;
        }
        return r;
    });
    // All senders have their answers by now, but Delivered only says that a name was taken. The
    // names still queued reach the handler as messages are pumped.
    const std::uint64_t start = TickCount();
    while (received.size() < TInstanceChannel::kBurstNames && TickCount() - start < 10000)
        PumpWaitingMessages();
    ASSERT_EQ(received.size(), TInstanceChannel::kBurstNames);
    for (std::size_t i = 0; i < sent; ++i) {
        const bool taken = i < TInstanceChannel::kBurstNames;
        EXPECT_EQ(results[i], taken ? Result::Delivered : Result::Refused) << i;
        if (taken) {
            EXPECT_EQ(received[i], std::to_string(i));
        }
    }
    EXPECT_EQ(deepest, 1) << "no name was served inside another's handler";
}

// Many senders at once while the listener is busy: more than its queue of connections holds and
// more than it serves at a time. Each sender waits its turn and is answered: its name was taken,
// and arrives, or it was refused; no name is counted as handed over that did not arrive.
// QV_STRESS_ROUNDS=n sends n rounds of 100.
TEST(InstanceChannel, ManySendersAtOnceAreEachAnsweredNoneIsLost) {
    using Result = TInstanceChannel::SendResult;
    const std::string name = "qvmany" + std::to_string(getpid());
    TInstanceChannel channel(name);
    std::vector<std::string> received;
    ASSERT_TRUE(channel.Listen([&](const std::string& f) { received.push_back(f); }));
    const char* roundsText = std::getenv("QV_STRESS_ROUNDS");
    const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 1;
    constexpr int kAtOnce = 100;
    std::vector<Result> results;
    for (int round = 0; round < rounds; ++round) {
        std::atomic<bool> go = false;
        std::vector<std::future<Result>> sends;
        for (int i = 0; i < kAtOnce; ++i) {
            // The number runs on over the rounds, since results holds the answers of the earlier
            // ones: round two starts at datei100. File number and index in results thus agree,
            // which the last loop of the test needs.
            const std::string file = "/tmp/datei" + std::to_string(results.size() + i) + ".qv2";
            // Each send gets a thread of its own and waits for go, so that all start together.
            // file is copied because it ends with the loop pass. go may be taken by reference: it
            // is declared before sends, so the futures, whose destructors wait for their threads,
            // are destroyed first.
            sends.push_back(std::async(std::launch::async, [&go, &name, file] {
                while (!go)
                    std::this_thread::yield();
                return TInstanceChannel::Send(name, file);
            }));
        }
        go = true;
        // The listener is busy a while as the senders come, as when it opens a window.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (auto& send : sends) {
            // A plain get() would block the thread that has to answer the sender, so the wait is
            // cut into 1 ms pieces with pumping in between.
            while (send.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
                PumpWaitingMessages();
            results.push_back(send.get());
        }
    }
    const auto count = [&](Result r) { return std::count(results.begin(), results.end(), r); };
    const std::uint64_t start = TickCount();
    while (static_cast<long>(received.size()) < count(Result::Delivered) &&
           TickCount() - start < 10000)
        PumpWaitingMessages();
    // The loop above stops once enough names have come. One more round lets a surplus name show
    // up, such as one whose sender was told it was refused.
    PumpWaitingMessages();
    std::printf("%d senders: %ld taken, %ld refused, %ld unanswered, %zu names arrived\n",
                rounds * kAtOnce, count(Result::Delivered), count(Result::Refused),
                count(Result::Failed), received.size());
    EXPECT_GE(count(Result::Delivered), static_cast<long>(TInstanceChannel::kBurstNames));
    EXPECT_EQ(count(Result::Delivered) + count(Result::Refused), rounds * kAtOnce)
        << "every sender was answered";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::string file = "/tmp/datei" + std::to_string(i) + ".qv2";
        const bool arrived = std::find(received.begin(), received.end(), file) != received.end();
        EXPECT_EQ(arrived, results[i] == Result::Delivered) << file;
    }
}

// A sender that gave up waiting for a busy listener is told that its name was not taken, and the
// listener does not take it afterwards. A socket left over from an instance that ended is no
// instance: the start becomes the launcher.
TEST(InstanceChannel, ANameWhoseSenderGaveUpIsNotTaken) {
    using Result = TInstanceChannel::SendResult;
    const std::string name = "qvgaveup" + std::to_string(getpid());
    TInstanceChannel channel(name);
    std::vector<std::string> received;
    ASSERT_TRUE(channel.Listen([&](const std::string& f) { received.push_back(f); }));
    // Sent from the listener's own thread: it serves nobody while the sender waits.
    EXPECT_EQ(TInstanceChannel::Send(name, "/tmp/spaet.qv2", std::chrono::milliseconds(300)),
              Result::Failed);
    EXPECT_EQ(AsAnotherProcess([&] { return TInstanceChannel::Send(name, "/tmp/jetzt.qv2"); }),
              Result::Delivered);
    // Pumps for the full 300 ms even after the expected name is in: the check is that the
    // abandoned one does not follow, and stopping at the first arrival would miss it.
    const std::uint64_t start = TickCount();
    while (TickCount() - start < 300)
        PumpWaitingMessages();
    EXPECT_EQ(received, std::vector<std::string>{"/tmp/jetzt.qv2"});

    const std::string left = "qvleft" + std::to_string(getpid());
    // Bound but never set to listen, the socket leaves its file in place while connections to it
    // are refused, just like the file of an instance that has ended.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, TInstanceChannel::SocketPath(left).c_str(),
                 sizeof(addr.sun_path) - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    EXPECT_EQ(TInstanceChannel::Send(left, "/tmp/x.qv2"), Result::NoInstance);
    close(stale);
    // Closing a bound Unix socket does not remove its file, so it is deleted by hand.
    unlink(addr.sun_path);
}

// When the process has no file descriptor left, accepting a client fails and the server loses
// its socket; as soon as descriptors are free again, the channel listens again and the next
// second start hands its file over instead of starting a launcher of its own.
TEST(InstanceChannel, ListensAgainAfterRunningOutOfDescriptors) {
    using Result = TInstanceChannel::SendResult;
    const std::string name = "qvfds" + std::to_string(getpid());
    const std::string path = TInstanceChannel::SocketPath(name);
    TInstanceChannel channel(name);
    std::vector<std::string> received;
    ASSERT_TRUE(channel.Listen([&](const std::string& f) { received.push_back(f); }));

    // A limit a little above the descriptors open now, filled up to the last one.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    const auto open =
        static_cast<rlim_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
    // Lowering the limit keeps the filling short: with 20 descriptors open it becomes 84, not the
    // many thousands a system may allow. The minimum makes sure the limit is never raised.
    limit.rlim_cur = std::min(limit.rlim_cur, open + 64);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    // The client socket has to exist before the table is full. Connecting it later takes no new
    // descriptor here, whereas accepting it does, and that is where the server fails.
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    std::vector<int> filler;
    for (int fd; (fd = dup(client)) >= 0;)
        filler.push_back(fd);
    ASSERT_EQ(errno, EMFILE);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof(addr.sun_path) - 1);
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    const std::uint64_t start = TickCount();
    // The socket's file disappearing is the visible sign that the server gave up its socket.
    while (fs::exists(path) && TickCount() - start < 10000)
        PumpWaitingMessages();
    const bool lost = !fs::exists(path);
    // Descriptors and limit are restored before lost is asserted: a failed ASSERT leaves the test
    // at once, and the tests after it would run without descriptors.
    for (int fd : filler)
        close(fd);
    close(client);
    setrlimit(RLIMIT_NOFILE, &before);
    ASSERT_TRUE(lost) << "accepting without a descriptor left takes the socket away";

    Result sent = Result::NoInstance;
    // A send is tried only once the socket's file is back, and tried again if nobody answers there
    // yet. The time still counts from the first start, so both recovery loops together end 20
    // seconds after it.
    while (sent == Result::NoInstance && TickCount() - start < 20000) {
        PumpWaitingMessages();
        if (fs::exists(path))
            sent =
                AsAnotherProcess([&] { return TInstanceChannel::Send(name, "/tmp/wieder.qv2"); });
    }
    EXPECT_EQ(sent, Result::Delivered);
    while (received.empty() && TickCount() - start < 20000)
        PumpWaitingMessages();
    EXPECT_EQ(received, std::vector<std::string>{"/tmp/wieder.qv2"});
}

TEST(System, SettingsFolderAndScreen) {
    fs::path dir = TempFolder("settings");
    setenv("QUORVIL_SETTINGS_DIR", dir.string().c_str(), 1);
    // QUORVIL_SETTINGS_DIR is taken as the folder itself; under XDG_CONFIG_HOME a subfolder
    // "quorvil" is used and created on demand. The result ends in a slash each time, so a file
    // name can be appended directly.
    EXPECT_EQ(SettingsFolder(), dir.string() + "/");
    unsetenv("QUORVIL_SETTINGS_DIR");
    setenv("XDG_CONFIG_HOME", dir.string().c_str(), 1);
    EXPECT_EQ(SettingsFolder(), (dir / "quorvil").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir / "quorvil"));
    // XDG_CONFIG_HOME is still set at this point, so this also shows that the test's own folder
    // goes before the environment.
    SetSettingsFolderForTest((dir / "fest").string());
    EXPECT_EQ(SettingsFolder(), (dir / "fest").string() + "/");
    SetSettingsFolderForTest("");

    SetScreenSizeForTest(1920, 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    SetScreenSizeForTest(0, 0);
    fs::remove_all(dir);
}

} // namespace
