#pragma once
// The programs outside Quorvil that read its output in the tests: plain TeX with the PiCTeX
// macros, an office suite for metafiles and a PDF renderer. Where one is missing its test step is
// skipped; in CI (CI=true), which installs them all, a missing reader fails the test instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline bool ProgramInstalled(const std::string& name) {
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

inline bool ReadersRequired() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

// Ends the test (or the helper it stands in) when the reader is not there: skipped, or failed in
// CI.
#define QV_NEED_READER(present, what)                                                              \
    do {                                                                                           \
        if (!(present)) {                                                                          \
            if (ReadersRequired())                                                                 \
                FAIL() << (what) << " is missing, though CI installs it";                          \
            GTEST_SKIP() << (what) << " is not installed";                                         \
        }                                                                                          \
    } while (false)
