#pragma once
// A 3-D window for benchmarks: created and shown at a client size, with a settings folder of its
// own for the life of the object (removed afterwards) and a fixed screen size.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/BenchApplication.h"
#include "platform/System.h"
#include "plot3d/Plot3Win.h"

class TBenchPlot3Win : public TPlot3Win {
public:
    TBenchPlot3Win() : TPlot3Win(nullptr, "Unbenannt1.qv3") { WriteSettingsFlag = false; }
};

struct BenchPlot3Window {
    BenchPlot3Window(const std::string& name, int width, int height) {
        folder = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        SetSettingsFolderForTest(folder.string() + "/");
        SetScreenSizeForTest(1920, 1080);
        w = std::make_unique<TBenchPlot3Win>();
        w->Create();
        ShowWithClientSize(*w, width, height);
        w->UpdateClientSize();
    }
    ~BenchPlot3Window() {
        w.reset();
        SetSettingsFolderForTest("");
        SetScreenSizeForTest(0, 0);
        std::filesystem::remove_all(folder);
    }
    BenchPlot3Window(const BenchPlot3Window&) = delete;
    BenchPlot3Window& operator=(const BenchPlot3Window&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<TBenchPlot3Win> w;
};
