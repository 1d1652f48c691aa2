#pragma once
// A fuzz target that reads arbitrary bytes as the body of a document into a graph window (the
// first byte picks the version of the header put in front, 1 to 23), paints its graphs and
// overlays while a user presses A after a second and a half, saves it and reads back what it
// saved. Window is the window class, made without settings files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzPicture.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"

template <class Window>
class TFuzzWindow : public Window {
public:
    explicit TFuzzWindow(const char* title) : Window(nullptr, title) {
        this->ReadSettingsFlag = false;
        this->WriteSettingsFlag = false;
    }
};

template <class Window>
class PaintedDocumentTarget {
public:
    PaintedDocumentTarget(char* programName, const char* title, const std::string& prefix,
                          const std::string& extension) {
        StartFuzzApplication(programName);
        testseam::SetCancelUnscriptedModals(true); // a message the read shows never waits
        window_ = new TFuzzWindow<Window>(title);
        ShowForFuzzing(*window_);
        roundTrip_ = new DocumentRoundTrip(*window_, prefix, extension);
    }

    void Run(const std::uint8_t* data, std::size_t size) {
        testseam::ClearMessageBoxes();
        const ImpatientUser user(*window_);
        roundTrip_->RunOrAbort(data, size, [this] { PaintPicture(*window_); });
    }

private:
    // Kept for the whole run, as the application is.
    TFuzzWindow<Window>* window_ = nullptr;
    DocumentRoundTrip* roundTrip_ = nullptr;
};
