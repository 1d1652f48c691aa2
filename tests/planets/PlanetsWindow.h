#pragma once
// A headless planets window of 400 x 300 pixels showing -5..5 by -3.75..3.75, started with its
// random three-body system, the canvas of the graph-core tests to draw on, and helpers that set
// up a planet system of given bodies.
#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "graphcore/PlanetEntry.h"
#include "planets/PlotXWin.h"
#include "tests/graphcore/DrawingWindow.h"

class TTestPlotXWin : public TPlotXWin {
public:
    TTestPlotXWin() : TPlotXWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

// One body of a system set up by a test: start position and velocity, mass, colour.
struct BodyStart {
    Point3 position;
    Point3 velocity;
    Real mass = 1;
    std::int16_t colour = 4;
};

class PlanetsWindowTest : public DrawingWindowTest<TTestPlotXWin> {
protected:
    void SetUp() override {
        ProgramRandom().Seed(31);
        DrawingWindowTest::SetUp();
    }
    PlotItem& System() { return w_->Inventory[w_->PlanetEntry()]; }
    // The window's system becomes these bodies (with the window's centre-of-mass record) and
    // the settings: g, duration, computations and positions; follow off, markers and edge stop
    // as given.
    PlotItem& SetBodies(const std::vector<BodyStart>& bodies, Real g, Real duration,
                        Real computations, Real positions) {
        PlotItem& e = System();
        PlanetSystem system(e);
        while (system.Bodies() < static_cast<int>(bodies.size()))
            system.AddBody(w_->Names());
        while (system.Bodies() > static_cast<int>(bodies.size()))
            system.DeleteBody(0);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const int k = static_cast<int>(i);
            system.Row(planet::kStartPosition, k) = bodies[i].position;
            system.Row(planet::kStartVelocity, k) = bodies[i].velocity;
            system.Mass(k) = system.Record(k).step = bodies[i].mass;
            system.Record(k).pen.colourIndex = bodies[i].colour;
        }
        system.NormaliseMasses();
        system.CentreOfMass(planet::kStartPosition);
        planet::Gravity(e) = g;
        planet::Duration(e) = duration;
        planet::Computations(e) = computations;
        planet::StepSize(e) = duration / computations;
        planet::Positions(e) = positions;
        planet::FollowOn(e) = 0;
        return e;
    }
    // The orbits drawn on a fresh canvas; the key that stopped the drawing.
    int Draw(PlotCanvas& canvas) { return w_->DrawOrbits(canvas.dc, w_->PlanetEntry()); }
};
