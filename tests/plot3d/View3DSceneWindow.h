#pragma once
// A headless window of the shared graph layer set up for a 3-D scene: central projection from
// the observer, entries put into its inventory and compiled as in the 3-D windows, and explicit
// surfaces that hide points by a rule the test gives.
#include <functional>
#include <string>
#include <vector>

#include "tests/graphcore/Plot11Window.h"

class TView3DSceneWin : public TTestPlot11Win {
public:
    std::function<bool(const Point3&)> hides = [](const Point3&) { return false; };
    bool HiddenByExplicit(int, const Point3& p) override { return hides(p); }
};

class View3DSceneTest : public DrawingWindowTest<TView3DSceneWin> {
protected:
    void SetUp() override {
        DrawingWindowTest<TView3DSceneWin>::SetUp();
        w_->Dimension = kDimension3D;
        w_->ProjectionMode = kProjectCentral;
    }
    // Entry i (the last) of the type in red with the texts, compiled.
    PlotItem& Entry(int i, std::uint16_t type, const std::vector<std::string>& texts) {
        return PutCompiledEntry(*w_, i, type, texts);
    }
};
