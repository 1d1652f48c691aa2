#pragma once
// The settings that the plotting layers of a graph window share: the 3-D view box and the
// observer, animation and photo series, integration intervals and strip counts, tolerances,
// the options of the 3-D window and the window flags. Most of them travel in the graph
// document (the document word, flag byte or real named beside them). Each field starts at the
// value a new window has.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/Complex.h"
#include "base/SpaceGeometry.h"
#include "graphcore/IntegrationSettings.h"
#include "graphcore/PixelLengths.h"
#include "graphcore/Projection.h"

// Positions in PlotSettings::WindowFlags.
inline constexpr int kFlagRealTime = 1;       // the time parameter "@" runs in real time
inline constexpr int kFlagParamsAsValues = 6; // "Parameter als Werte"; stored inverted
inline constexpr int kWindowFlagCount = 8;

// The photos of the 3-D window's trip around the z-axis: a count from a dialog, a document or a
// settings file is taken only within this range.
inline constexpr std::int16_t kFewestTripPhotos = 2;
inline constexpr std::int16_t kMostTripPhotos = 200;

// A closed interval of reals.
struct RealRange {
    Real from = 0;
    Real to = 0;
    friend bool operator==(const RealRange&, const RealRange&) = default;
};

// The projection (dimension, mode, box, observer), the trajectory lengths and the integration
// settings are bases.
struct PlotSettings : Projection, PixelLengths, IntegrationSettings {
    std::array<std::uint8_t, kWindowFlagCount> WindowFlags{0, 0, 0, 1, 0, 0, 0, 0};
    std::int16_t ActiveMapEntry = -1; // the map entry (types 401 to 403) of a mapper window
    std::int16_t GraphCounter = 0;    // graphs added so far: picks the next graph colour
    std::int16_t NewGraphPenWidth = 1;

    // ---- 3-D view ----
    Point3 SavedObserver{60, 80, 60};
    Point3 SavedBoxMax{2, 2, 2};                       // document reals 17 to 19
    Point3 SavedBoxMin{0, 0, 0};                       // document reals 14 to 16
    Real RotationStep = std::numbers::pi_v<Real> / 30; // document real 24

    // ---- words of the document ----
    std::int16_t HiddenLineDivisions = 12;             // word 18
    std::int16_t PhotoCount = 30;                      // word 19
    std::int16_t Flatness = 100;                       // word 10
    std::int16_t RiemannWord = 0;                      // word 25
    std::array<std::int16_t, 3> StereoWords{60, 8, 1}; // words 12, 17, 20
    std::array<std::int16_t, 2> Label3DWords{3, 1};    // words 27, 26
    // Pen widths of the 3-D box on the screen (0 allowed) and in print (at least 1); words 71
    // and 72 of a document whose word 70 announces them.
    std::int16_t BoxPenScreen = 1;
    std::int16_t BoxPenPrint = 3;
    std::int16_t LevelAxisSlot = 0; // axis filter of level-curve trajectories; 0 = none
    std::int32_t WindowWord = 0;    // word 50

    // ---- options of the 3-D window ----
    std::uint8_t HideEdges = 0;       // "Kanten verdecken", word 2
    std::uint8_t BoxVisible = 0;      // "Box sichtbar", flag byte 2
    std::uint8_t ShowCoordinates = 0; // "Koordinaten", flag byte 13
    std::uint8_t Dashed = 0;          // "Gestrichelte", flag byte 18
    std::uint8_t SetAxisLength = 0;   // "Achsenlänge setzen ...", flag byte 7
    std::uint8_t TestParametric = 0;  // "bei Parametern": hidden-line tests against parametric
                                      // surfaces; not stored
    std::array<std::uint8_t, 3> DocumentFlags{}; // flag bytes 14 to 16
    std::uint8_t Flash = 0;
    std::uint8_t CriticalAngle = 1; // word 49
    std::uint8_t InfiniteSlope = 1;
    std::uint8_t ShowAllLevels = 0;
    std::uint8_t LevelCurveMode = 0;
    std::uint8_t NoDerivatives = 0;       // no derivative or curvature trees (the function quiz)
    std::uint8_t OwnsInventory = 1;       // 0 in windows that show their owner's inventory
    std::uint8_t ShowInventoryOnOpen = 0; // show the inventory dialog after a document was read

    // ---- counts and delays ----
    std::int32_t RegionPointCount = 10000; // real 37
    std::int32_t TrajectoryDelay = 400;    // "Verzögerung" of follow mode, real 38
    std::int32_t PhotoDelay = 150;         // between the frames of a photo series, real 39
    std::int32_t SliderSteps = 100;        // real 42
    std::int32_t SliderDivisor = 10;       // real 43

    // ---- reals ----
    Real AnimationSpeed = 1;         // real 7, 0.1 to 10
    Real HiddenLineStep = 1.0L / 12; // 1 / HiddenLineDivisions
    Real FlatnessFactor = 0.1L;      // Flatness / 1000
    Real RightButtonSetting = 0.1L;  // real 36
    Real FlashInterval = 2 * std::numbers::pi_v<Real>;
    Real HiddenLineTolerance = 0.1L;
    Real LevelValue = 0;
    Real LevelTolerance = std::exp(42.0L); // unbounded
    Real StereoRatio = 0.75L;              // real 28
    RealRange RevolutionRange{0, 1};       // reals 26, 27
    RealRange RevolutionAngles{0, 2 * std::numbers::pi_v<Real>};
    Point3 RevolutionAxis{0, 1, 0}; // a, b, c of the axis a x + b y = c
    RealRange SectionRange{-5, 5};

    // ---- animation ----
    // "Regler verbinden": the sliders of the slots (0 "@", 1..23 A..W) that move together.
    std::array<std::uint8_t, 24> LinkedSliders{};
    // A real-time run of "@" has measured its per-frame step (kept in the imaginary part of
    // "@"); stays set for the window's life.
    bool TimeStepCalibrated = false;
};
