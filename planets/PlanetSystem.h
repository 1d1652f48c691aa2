#pragma once
// The planet system of one type-219 entry as a plain object: building a random system, the
// records and their rows, the masses and the centre of mass, and the explicit Euler step of
// the n-body integration. Every value lives in the entry's fixed tables, so stepping allocates
// nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "graphcore/PlanetEntry.h"

// Computation steps per drawn position are bounded so that one position stays interruptible
// (the key A would wait too long otherwise).
inline constexpr Real kMostComputations = 1e7L;
// The widest pen and the largest marker size the body dialog takes.
inline constexpr int kMostBodyWidth = 1000;

// Why a step was refused; the state stays as it was before the step.
enum class StepFault : std::uint16_t {
    None = 0,
    Collision = 130,   // two bodies closer than the collision distance ("Kollision!")
    BeyondLimits = 17, // a force, velocity or position would no longer be a finite number
};

// The names a new record takes: "Körper" and "Schwerpunkt", and the number format of texts.
struct RecordNames {
    std::string_view body;
    std::string_view centre;
    std::function<std::string(Real)> format;
};

class PlanetSystem {
public:
    // Two bodies closer than this collide.
    static constexpr Real kCollisionDistance = 0.001L;
    // Masses, G and the duration must stay above this.
    static constexpr Real kTiny = 1e-16L;

    explicit PlanetSystem(PlotItem& entry) : e_(entry) {}

    int Bodies() const { return planet::BodyCount(e_); }
    Point3& Row(std::size_t block, int i) { return e_.points[block + static_cast<std::size_t>(i)]; }
    Real& Mass(int i) { return Row(planet::kMass, i).x; }
    PlotSubRec& Record(int i) { return e_.attached[static_cast<std::size_t>(i)]; }

    // Three bodies on a circle of radius 2.4 about 2 radians apart, moving counter-clockwise
    // at speed 0.3, each of mass 1, and the default settings; then the masses and the start
    // centre of mass.
    void MakeRandomSystem(const RecordNames& names);
    // Row 24 + i gets mass / total for every body, row 24 + n the total.
    void NormaliseMasses();
    // The mass-weighted mean of rows base + i into row base + n, of rows base + 12 + i into
    // base + 12 + n: base 60 the start centre, base 0 the current one.
    void CentreOfMass(std::size_t base);
    // The rows from the records as a document carries them (start position, mass, start
    // velocity from texts 0..2); counts, settings and masses are first made sound.
    void UnpackRecords(const RecordNames& names);
    // Body count 2..11 backed by records, the reference record 0..n, finite settings in their
    // ranges and masses above kTiny; what is out of range takes its default. False when fewer
    // than three records exist (no system can be made of them).
    bool MakeSound();

    // Current positions and velocities (with the centre) from the start values.
    void Restart();
    // One explicit Euler step of size h: (p, v) -> (p + h v, v + h a(p)). A step that would
    // bring two bodies closer than the collision distance into the forces, or would make any
    // value infinite or undefined, is not taken.
    StepFault Step();
    // The four parts of a step, in order.
    StepFault PairFactors();
    void PositionIncrements();
    StepFault AccumulateForces();
    void AdvancePositions();
    // Rows 36 + i and 96 + i = position i - origin: 0, or the reference record's position in
    // relative mode; while PiCTeX is written rows 84 + i keep the previous display first.
    void DisplayPositions(bool keepPrevious);
    // The start position of the display: start position i less the reference's in relative mode.
    Point3 StartDisplay(int i);

    // The centre-of-mass record becomes body n (name "Körper n"), a new centre record follows.
    // False when the system already has the most bodies.
    bool AddBody(const RecordNames& names);
    // Removes body i with its rows; relative mode goes off. False for the centre record or when
    // only two bodies remain.
    bool DeleteBody(int i);

private:
    PlotItem& e_;
    // The velocities of a step before they are taken.
    std::array<Point3, planet::kMaxBodies> newVelocity_{};
};

// A record of the system: kind 1219, pen colour and width, mass, position, velocity texts,
// name; links -1.
PlotSubRec MakeBodyRecord(std::int16_t colour, std::int16_t width, Real mass,
                          const Point3& position, const Point3& velocity, std::string_view name,
                          const std::function<std::string(Real)>& format);
