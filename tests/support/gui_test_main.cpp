// Test entry for the folders that use windows: the application object exists for the whole
// run, on the headless toolkit platform unless one is chosen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Application.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv, "Quorvil");
    return RUN_ALL_TESTS();
}
