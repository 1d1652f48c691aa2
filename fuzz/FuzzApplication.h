#pragma once
// The application object of a fuzz target that uses windows or pictures: made once, on the
// offscreen platform, and kept for the whole run.
#include <cstdlib>

#include "platform/Application.h"

inline void StartFuzzApplication(char* programName) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    static TApplication* app = new TApplication(argc, argv, "Quorvil");
    (void)app;
}
