#pragma once
// A graph window for benchmarks: created and shown at a client size, with a settings folder of
// its own for the life of the object (removed afterwards) and a fixed screen size.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "bench/BenchApplication.h"
#include "platform/System.h"

template <class Window>
struct BenchWindowScope {
    BenchWindowScope(const std::string& name, int width, int height) {
        folder = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        SetSettingsFolderForTest(folder.string() + "/");
        SetScreenSizeForTest(1920, 1080);
        w = std::make_unique<Window>();
        w->Create();
        ShowWithClientSize(*w, width, height);
        w->UpdateClientSize();
    }
    ~BenchWindowScope() {
        w.reset();
        SetSettingsFolderForTest("");
        SetScreenSizeForTest(0, 0);
        std::filesystem::remove_all(folder);
    }
    BenchWindowScope(const BenchWindowScope&) = delete;
    BenchWindowScope& operator=(const BenchWindowScope&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<Window> w;
};
