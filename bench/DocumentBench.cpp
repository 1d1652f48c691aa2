// Speed of graph documents: saving and opening a window of 36 entries (with initial values,
// marked points, labels, texts and a shading), beside writing and reading the same bytes with
// plain file streams. Opening also compiles every entry; reading the body alone, without the
// window taking it, is shown apart.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/DocumentBench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchApplication.h"
#include "base/ByteReader.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/GraphBody.h"
#include "graphcore/Plot11Win.h"
#include "platform/Application.h"

namespace {

constexpr int kEntries = 36;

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

// The application comes before the window.
struct ApplicationFirst {
    ApplicationFirst() { EnsureApplication(); }
};

struct Document {
    Document() {
        const auto dir =
            std::filesystem::temp_directory_path() / ("qv_docbench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        path = (dir / "doc.qv2").string();
        plain = (dir / "plain.qv2").string();
        window.Create();
        window.Inventory.Resize(kEntries + 9, false);
        for (int i = 0; i < kEntries; ++i)
            AddEntry(window, i);
        window.Texts.emplace_back().text = "Text";
        window.Shadings.push_back({0, 4, 3, 0, 0, 0, 5});
        window.NotesWindow->SetNotes(std::string(2000, 'n'));
        window.FileData.FileName = path;
        window.WriteBody();
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ApplicationFirst application;
    TBenchPlotWin window;
    std::string path;
    std::string plain;
    std::vector<char> bytes;
};

Document& Doc() {
    static Document doc;
    return doc;
}

void SaveDocument(benchmark::State& state) {
    Document& d = Doc();
    d.window.FileData.FileName = d.path;
    for (auto _ : state)
        if (!d.window.WriteBody()) {
            state.SkipWithError("the document was not written");
            break;
        }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes.size()));
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMicrosecond);

void PlainWrite(benchmark::State& state) {
    Document& d = Doc();
    for (auto _ : state) {
        std::ofstream out(d.plain, std::ios::binary | std::ios::trunc);
        out.write(d.bytes.data(), static_cast<std::streamsize>(d.bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes.size()));
}
BENCHMARK(PlainWrite)->Unit(benchmark::kMicrosecond);

void OpenDocument(benchmark::State& state) {
    Document& d = Doc();
    d.window.FileData.FileName = d.path;
    for (auto _ : state)
        if (d.window.ReadDocument() != kErrNone) {
            state.SkipWithError("the document was not read");
            break;
        }
    if (d.window.Inventory.Count() != kEntries)
        state.SkipWithError("the document lost entries");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes.size()));
}
BENCHMARK(OpenDocument)->Unit(benchmark::kMicrosecond);

// The body alone: read and checked into a plain value, not taken by a window, not compiled.
void ReadBodyOnly(benchmark::State& state) {
    Document& d = Doc();
    ByteWriter header;
    d.window.WriteSettingsHeader(header, 0);
    const auto* data = reinterpret_cast<const std::uint8_t*>(d.bytes.data());
    const std::span<const std::uint8_t> body(data + header.Size(), d.bytes.size() - header.Size());
    for (auto _ : state) {
        ByteReader in(body);
        GraphBody read;
        benchmark::DoNotOptimize(ReadGraphBody(in, kGraphWindowVersion, read));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(ReadBodyOnly)->Unit(benchmark::kMicrosecond);

void PlainRead(benchmark::State& state) {
    Document& d = Doc();
    for (auto _ : state) {
        std::ifstream in(d.path, std::ios::binary);
        std::vector<char> read(std::istreambuf_iterator<char>(in), {});
        benchmark::DoNotOptimize(read.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.bytes.size()));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMicrosecond);

} // namespace
