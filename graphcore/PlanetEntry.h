#pragma once
// The planet-system entry (type 219): a gravitational n-body system kept in the fixed tables of
// one inventory entry. Its point buffer holds ten blocks of 12 rows, row i of a block belonging
// to record i (bodies 0..n-1, record n the centre of mass); its reals hold the 12 x 12 table of
// pair factors G / r³ and its pixel pairs the last drawn pixel of every body. Its records (the
// attached items, in body order) carry each body's start values, mass, pen and name. The
// system's settings live in fields of the entry's file image, named here.
#include <cstddef>
#include <cstdint>

#include "graphcore/PlotItem.h"

namespace planet {

inline constexpr int kMinBodies = 2;
inline constexpr int kMaxBodies = 11;
// Rows per block: the bodies and the centre of mass.
inline constexpr int kRecordRows = kMaxBodies + 1;

// The first row of each block of the state table.
inline constexpr std::size_t kPosition = 0;         // current position; row n: centre of mass
inline constexpr std::size_t kVelocity = 12;        // current velocity; row n: of the centre
inline constexpr std::size_t kMass = 24;            // x mass, y mass / total; row n: x total
inline constexpr std::size_t kDisplay = 36;         // position minus the display origin
inline constexpr std::size_t kIncrement = 48;       // h times the velocity of one step
inline constexpr std::size_t kStartPosition = 60;   // row n: centre of the start positions
inline constexpr std::size_t kStartVelocity = 72;   // row n: velocity of that centre
inline constexpr std::size_t kPreviousDisplay = 84; // kept while PiCTeX is written
inline constexpr std::size_t kDisplayCopy = 96;     // the first pixel of an orbit

// "Viele": as many positions as there are until A or the edge stops the drawing.
inline constexpr std::int32_t kManyPositions = 2147483647;
// The kind of a body record.
inline constexpr std::int16_t kRecordKind = 1219;
// The record text that holds the name; texts 0 to 2 hold the start velocity.
inline constexpr int kNameText = 3;

// The settings of the system in the fields of the entry (const or not).
template <class Entry>
auto& BodyCount(Entry& e) {
    return e.entryCount;
}
// The record whose position is the display origin in relative mode (n: the centre of mass).
template <class Entry>
auto& ReferenceRecord(Entry& e) {
    return e.typeWord;
}
template <class Entry>
auto& PointSize(Entry& e) {
    return e.fieldRows;
}
// "Grenzen setzen": the drawing stops when an orbit leaves the view.
template <class Entry>
auto& EdgeStop(Entry& e) {
    return e.boundsOn;
}
// "Verfolgen": each new piece of orbit goes straight to the screen too.
template <class Entry>
auto& FollowOn(Entry& e) {
    return e.periodic;
}
// The display is relative to the reference record ("Zentrum").
template <class Entry>
auto& Relative(Entry& e) {
    return e.altMode;
}
// "Punktgröße": start and end markers.
template <class Entry>
auto& MarkersOn(Entry& e) {
    return e.pointOption;
}
// Drawn positions per body ("Positionen"); after a drawing the number drawn.
template <class Entry>
auto& Positions(Entry& e) {
    return e.extraReals[0];
}
// Integration steps between two drawn positions ("Berechnungen").
template <class Entry>
auto& Computations(Entry& e) {
    return e.extraReals[1];
}
template <class Entry>
auto& Gravity(Entry& e) {
    return e.extraReals[2];
}
// Time between two drawn positions ("Dauer").
template <class Entry>
auto& Duration(Entry& e) {
    return e.extraReals[3];
}
// duration / computations: the integration step.
template <class Entry>
auto& StepSize(Entry& e) {
    return e.extraReals[4];
}

} // namespace planet
