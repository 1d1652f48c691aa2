// Test entry for the folders that use windows: the application object exists for the whole
// run, on the headless toolkit platform unless one is chosen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/Messages.h"
#include "tests/drivers/TestSeam.h"

// Built-in sanitizer options (the environment can still override them). The leak checker's
// bookkeeping of dynamic thread-local storage goes wrong with the libraries the toolkit's print
// plugin loads and crashes the check at exit, depending on memory layout; not tracking that
// storage through __tls_get_addr avoids it. Freed memory is filled, so that the toolkit's own
// (uninstrumented) use of an object the program freed under it fails the test.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:max_free_fill_size=4096";
}

namespace {

// After every test the program is back where its main event loop would be: no window is busy,
// no modal loop runs and no input waits. A test that leaves it otherwise fails the run.
class IdleAfterEachTest : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override {
        if (MessagesIdle())
            return;
        std::fprintf(stderr, "%s.%s left a busy window or waiting input behind\n",
                     test.test_suite_name(), test.name());
        failed = true;
    }
    bool failed = false;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv, "Quorvil");
    // A modal dialog that a test did not script closes with Cancel instead of waiting.
    testseam::SetCancelUnscriptedModals(true);
    auto* idle = new IdleAfterEachTest; // owned by the listener list
    testing::UnitTest::GetInstance()->listeners().Append(idle);
    const int result = RUN_ALL_TESTS();
    return result != 0 || idle->failed ? 1 : 0;
}
