#pragma once
// The value table of a planet system: what the entry holds, nothing computed. A block per body
// and one for the centre of mass with start and current position and velocity and the mass,
// then the system's constant, duration, positions and computations.
#include <functional>
#include <string>
#include <string_view>

#include "base/Complex.h"

struct PlotItem;

// The words of the table, from the string table.
struct PlanetTableWords {
    std::string_view body;         // "Körper"
    std::string_view centre;       // "Schwerpunkt"
    std::string_view mass;         // "Masse"
    std::string_view gravity;      // "Gravitationskonstante"
    std::string_view duration;     // "Dauer"
    std::string_view points;       // "Punkte"
    std::string_view computations; // "Berechnungen"
};

// Every value in the window's number format, fitted to the cell width; lines end with CR LF.
std::string PlanetTableText(const PlotItem& entry, const std::function<std::string(Real)>& format,
                            int cellWidth, const PlanetTableWords& words);
