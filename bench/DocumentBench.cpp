// Speed of graph documents: saving and opening a window of 36 entries (with initial values,
// marked points, labels, texts and a shading), each beside writing or reading the same bytes
// with plain file streams, in turn round by round; and opening documents of 72, 144 and 288
// such entries beside opening the one of 36, which shows whether opening grows in proportion
// to the entries (goal: 288 entries in at most 9 times the time of 36). Opening also compiles
// every entry; reading the body alone, without the window taking it, is shown beside opening.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/DocumentBench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/ByteReader.h"
#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/GraphBody.h"
#include "graphcore/Plot11Win.h"
#include "platform/Application.h"
#include "platform/Messages.h"

namespace {

constexpr int kEntries = 36;
// Goals beside plain streams: saving writes through a temporary file that replaces the
// document (3.4 times a plain write when the goal was set); opening reads, checks and compiles
// every entry (10.9 times a plain read).
constexpr double kSaveGoal = 4;
constexpr double kOpenGoal = 12;

class TBenchPlotWin : public TPlot11Win {
public:
    TBenchPlotWin() : TPlot11Win(nullptr, "bench.qv2") {
        KindId = kKind2D;
        ReadSettingsFlag = false;
        WriteSettingsFlag = false;
        HasNotes = true;
    }
};

const char* const kFormulas[] = {"x^2-A*x+1", "sin(x)*exp(-x/5)", "sqrt(abs(x))+B", "1/(1+x^2)"};

// Explicit curves, parametric curves, points and systems with initial values, in turn.
void AddEntry(TBenchPlotWin& w, int i) {
    static const int kTypes[] = {201, 203, 209, 210};
    const int type = kTypes[i % 4];
    PlotItem& e = w.Inventory[++w.Inventory.LastIndex];
    e.Init(static_cast<std::int16_t>(type), static_cast<std::int16_t>(1 + i % 20), 50);
    e.SetText(0, kFormulas[i % 4]);
    e.SetText(1, kFormulas[(i + 1) % 4]);
    if (type == 210)
        for (int k = 0; k < 3; ++k)
            e.attached.emplace_back(210, 0, 1, -1, 0, 0, 1).start = {Real(k), 1, 0};
    AddMarkedPoint(e.marks, 3, {Real(i), 0.5L, 0, 0}, 2, "Nullstelle");
    w.Inventory.Name(i).Set("f" + std::to_string(i));
    TextRecord& label = w.EquationLabels.emplace_back();
    label.number = static_cast<std::int16_t>(i);
    label.anchor = kAnchorView;
    w.FormatInventoryLine(i);
    w.CompileEntry(i);
}

// The application comes before the windows.
struct ApplicationFirst {
    ApplicationFirst() { EnsureApplication(); }
};

// A window with a document of the given number of entries, saved in a folder of its own.
struct Document {
    explicit Document(int entries) : count(entries) {
        const auto dir =
            std::filesystem::temp_directory_path() /
            ("qv_docbench_" + std::to_string(getpid()) + "_" + std::to_string(entries));
        std::filesystem::create_directories(dir);
        path = (dir / "doc.qv2").string();
        plain = (dir / "plain.qv2").string();
        window.Create();
        window.Inventory.Resize(entries + 9, false);
        {
            // The letters are scanned once for all entries, as a document read does.
            const TPlotWin::BatchCompile batch(window);
            for (int i = 0; i < entries; ++i)
                AddEntry(window, i);
        }
        window.Texts.emplace_back().text = "Text";
        window.Shadings.push_back({0, 4, 3, 0, 0, 0, 5});
        window.NotesWindow->SetNotes(std::string(2000, 'n'));
        window.FileData.FileName = path;
        window.WriteBody();
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~Document() { std::filesystem::remove_all(std::filesystem::path(path).parent_path()); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    // A user's open: the document read, then what the reading left for the message loop (the
    // window's placement and its repaint) served, as the loop does when the open returns.
    bool Open() {
        window.FileData.FileName = path;
        const bool read = window.ReadDocument() == kErrNone && window.Inventory.Count() == count;
        PumpWaitingMessages();
        return read;
    }
    ApplicationFirst application;
    int count;
    TBenchPlotWin window;
    std::string path;
    std::string plain;
    std::vector<char> bytes;
};

// The documents of one benchmark run, made when first asked for: windows left to the end of
// the process would be closed among its exit handlers, after toolkit state they still use.
class Documents {
public:
    Document& Of(int entries = kEntries) {
        auto& doc = docs_[entries];
        if (!doc)
            doc = std::make_unique<Document>(entries);
        return *doc;
    }

private:
    std::map<int, std::unique_ptr<Document>> docs_;
};

void PlainWriteOf(const Document& d) {
    std::ofstream out(d.plain, std::ios::binary | std::ios::trunc);
    out.write(d.bytes.data(), static_cast<std::streamsize>(d.bytes.size()));
}

void PlainReadOf(const Document& d) {
    std::ifstream in(d.path, std::ios::binary);
    std::vector<char> read(std::istreambuf_iterator<char>(in), {});
    benchmark::DoNotOptimize(read.data());
}

// Saving beside writing the same bytes plainly.
void SaveDocument(benchmark::State& state) {
    Documents docs;
    Document& d = docs.Of();
    bool written = true;
    TimeRounds(
        state,
        [&] {
            d.window.FileData.FileName = d.path;
            written = d.window.WriteBody() && written;
        },
        [&] { PlainWriteOf(d); }, kSaveGoal);
    if (!written)
        state.SkipWithError("the document was not written");
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMicrosecond);

// Opening (reading, checking, compiling every entry) beside reading the same bytes plainly.
void OpenDocument(benchmark::State& state) {
    Documents docs;
    Document& d = docs.Of();
    bool read = true;
    TimeRounds(
        state, [&] { read = d.Open() && read; }, [&] { PlainReadOf(d); }, kOpenGoal);
    if (!read)
        state.SkipWithError("the document was not read");
}
BENCHMARK(OpenDocument)->Unit(benchmark::kMicrosecond);

// Opening a document of more entries beside opening the one of 36: in proportion to the
// entries, the ratio is their ratio; the goal allows an eighth more.
void OpenLargerDocument(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    Documents docs;
    Document& large = docs.Of(entries);
    Document& small = docs.Of();
    bool read = true;
    const double proportion = double(entries) / kEntries;
    TimeRounds(
        state, [&] { read = large.Open() && read; }, [&] { read = small.Open() && read; },
        proportion * 9 / 8,
        std::to_string(entries) + " entries beside " + std::to_string(kEntries));
    if (!read)
        state.SkipWithError("a document was not read");
}
BENCHMARK(OpenLargerDocument)->Arg(72)->Arg(144)->Arg(288)->Unit(benchmark::kMicrosecond);

// The body alone (read and checked into a plain value, not taken by a window, not compiled)
// beside reading the bytes plainly.
void ReadBodyOnly(benchmark::State& state) {
    Documents docs;
    Document& d = docs.Of();
    ByteWriter header;
    d.window.WriteSettingsHeader(header, 0);
    const auto* data = reinterpret_cast<const std::uint8_t*>(d.bytes.data());
    const std::span<const std::uint8_t> body(data + header.Size(), d.bytes.size() - header.Size());
    TimeRounds(
        state,
        [&] {
            ByteReader in(body);
            GraphBody read;
            benchmark::DoNotOptimize(ReadGraphBody(in, kGraphWindowVersion, read));
        },
        [&] { PlainReadOf(d); });
}
BENCHMARK(ReadBodyOnly)->Unit(benchmark::kMicrosecond);

} // namespace
