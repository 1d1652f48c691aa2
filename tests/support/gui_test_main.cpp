// Test entry for the folders that use windows: the application object exists for the whole
// run, on the headless toolkit platform unless one is chosen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"
#include "platform/TestSeam.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv, "Quorvil");
    // A modal dialog that a test did not script closes with Cancel instead of waiting.
    testseam::SetCancelUnscriptedModals(true);
    return RUN_ALL_TESTS();
}
