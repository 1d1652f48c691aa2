#pragma once
// A headless window of the shared graph layer set up for a 3-D scene: central projection from
// the observer, entries put into its inventory and compiled as in the 3-D windows.
#include "tests/graphcore/Plot11Window.h"

class View3DSceneTest : public Plot11WindowTest {
protected:
    void SetUp() override {
        Plot11WindowTest::SetUp();
        w_->Dimension = kDimension3D;
        w_->ProjectionMode = kProjectCentral;
    }
};
