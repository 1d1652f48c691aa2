#pragma once
// A fresh folder for one test in one process, so that test programs of other checkouts running
// at the same time never share files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test = info ? info->name() : "shared";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      (prefix + "_" + test + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
