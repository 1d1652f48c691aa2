#pragma once
// The window kind a document opens in, from its extension: the text after the name's last dot,
// exactly three characters, compared without regard to case.
#include <string_view>

enum class DocumentKind {
    None,          // no dot, another length or an unknown extension
    Plot2D,        // ".qv2" (planets documents too)
    Plot3D,        // ".qv3"
    MapperReal,    // ".ma2"
    MapperComplex, // ".maz"
};

DocumentKind DocumentKindOf(std::string_view name);

// A ".qv2" document written by the planets window: its header carries the planets window's
// kind. False for any other file and for a file that cannot be read.
bool IsPlanetsDocument(std::string_view name);
