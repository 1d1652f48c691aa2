#pragma once
// The graph layers' part of a document while it is read, and the step that hands a body read
// to the parts of every layer (DocumentParts): settings, texts, pictures, parameters, user
// functions, notes and the password to the lower layers, the rest to the graph layers' part.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/docwin/DocumentParts.h"
#include "graphcore/GraphBody.h"
#include "graphcore/GraphSettingsMap.h"
#include "graphcore/PlotSettings.h"

struct GraphDocumentPart {
    PlotSettings settings;
    UpperLayerSettings upper;
    std::vector<PlotItem> entries;
    std::vector<ItemName> names;
    std::vector<ShadeRecord> shadings;
    TextList labels;
    std::vector<TermRecord> termSlots; // slot n for the term text of kind kTermKindBase + n
    // The last entry read of each kind the 2-D and 3-D tools work on: systems, dy/dx equations
    // and sequences.
    std::array<std::int16_t, 3> toolSelections{-1, -1, -1};
    std::int16_t activeMapEntry = -1;
};

// Hands the body read from a document of the given version to the parts: those of the file,
// graph-base, frame, annotation, picture, formula and graph layers (the notes part when there
// is one). The background picture's name stays in the body.
void DistributeGraphBody(GraphBody& body, std::uint32_t fileVersion, DocumentParts& parts);
