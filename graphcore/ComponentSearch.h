#pragma once
// The search for the components of a traced curve (an implicit curve, the intersection curve of
// two surfaces, a level curve): random start points where F changes sign, each traced as one
// component unless something is drawn around it already, for every member of a family. The
// host finds, tests and traces the points; this object only runs the search.
#include <array>
#include <cstdint>

#include "base/SpaceGeometry.h"
#include "graphcore/FieldTrajectory.h"

// Start points tried per family member unless the search runs until the abort key.
inline constexpr int kComponentSearchAttempts = 25;
// Start points a level window's search until the abort key tries at most per level.
inline constexpr int kLevelSearchMostAttempts = 2000;

class ComponentSearchHost {
public:
    // A start point where F changes sign; false when none was found.
    virtual bool FindStart(Point3& q) = 0;
    // Something is drawn around q already: its component is traced.
    virtual bool Drawn(const Point3& q) = 0;
    // q may start a component; the host may move it onto the curve.
    virtual bool Accept(Point3& q) = 0;
    // Traces the component through q; the key that stopped it.
    virtual int Trace(const Point3& q) = 0;
    // The key the user pressed, 0 for none.
    virtual int PollKey() = 0;
    // The family parameter of the next member.
    virtual void SetFamilyParameter(Real value) = 0;

protected:
    ~ComponentSearchHost() = default;
};

struct ComponentSearchPlan {
    // "Fortwährend": the search goes on until the abort key. It needs the keys polled: without
    // them it is the ordinary search.
    bool continuous = false;
    bool pollKeys = true; // off while an animation frame is drawn
    // When above 0, a continuous search also ends after this many attempts per member.
    int mostAttempts = 0;
    FamilyPlan family;
};

struct ComponentSearchResult {
    int key = 0;      // the last key
    int attempts = 0; // start points asked for
    int traced = 0;   // components traced
};

// Every member searches until it has made its attempts or the key is the abort key; a member
// that ends with any other key is the last one.
ComponentSearchResult SearchComponents(ComponentSearchHost& host, const ComponentSearchPlan& plan);

// Where a window searches an entry's components and which tangent field traces them.
struct TraceFrame {
    std::array<std::int16_t, 3> selectors{4, 5, 6}; // component selectors of x', y', z'
    Point3 min;
    Point3 size;
};

// Inputs of TraceFrameFor: the window and the entry.
struct TraceWindow {
    std::int16_t dimension = 2;
    std::int16_t projectionMode = 3;
    Real levelValue = 0;
    Point3 viewMin; // the 2-D view box (z 0)
    Point3 viewMax;
};

// The 3-D windows and intersection curves trace along trees 4 to 6 in the entry's box. Other
// curves follow the tangent of the level set in the plane the projection shows, at the level
// value on the third axis; 2-D windows search their view box.
TraceFrame TraceFrameFor(std::uint16_t type, const TraceWindow& window, const Point3& boxMin,
                         const Point3& boxMax);
