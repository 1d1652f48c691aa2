// Entry of the live tests: the application object for the whole run, on the headless platform
// unless one is chosen (the X part runs with QT_QPA_PLATFORM=xcb). Nothing closes dialogs on
// the tests' behalf: what a test does not answer, its script's time limit fails.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ProgramKinds.h"
#include "base/GlobalConstants.h"
#include "platform/Application.h"

// As for the other window tests: the leak checker's tracking of dynamic thread-local storage
// fails with the libraries the toolkit's plugins load. Freed memory is filled: the toolkit's
// libraries are not instrumented, so where the toolkit goes on using an object the program freed
// under it (a menu freed by the command chosen in it) only the filling makes it fail here,
// instead of corrupting the heap of the optimised program.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:max_free_fill_size=4096";
}

// The session bus library the X platform plugin loads keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    if (!InitGlobalConstants())
        return 1;
    TApplication app(argc, argv, "Quorvil");
    return RUN_ALL_TESTS();
}
