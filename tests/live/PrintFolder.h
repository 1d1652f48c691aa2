#pragma once
// Print jobs of the live tests go to files in a folder of the test's own.
#include <string>

#include "tests/drivers/TestSeam.h"

// Print jobs go to files in the folder while it lives.
class PrintFolder {
public:
    explicit PrintFolder(const std::string& folder) { testseam::SetPrintOutputFolder(folder); }
    ~PrintFolder() { testseam::SetPrintOutputFolder({}); }
    PrintFolder(const PrintFolder&) = delete;
    PrintFolder& operator=(const PrintFolder&) = delete;
};
