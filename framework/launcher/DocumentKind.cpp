/*
 * Picks the window kind from the extension alone, and recognises a planets document by the number
 * at the start of its contents, because it shares its extension with other 2-D plots.
 */
#include "framework/launcher/DocumentKind.h"

#include <array>
#include <utility>

#include "base/ByteReader.h"
#include "base/FileIO.h"
#include "base/TextHelpers.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/graphbase/SettingsFile.h"

DocumentKind DocumentKindOf(std::string_view name) {
    // The last dot may belong to a folder: "/a.b/plot" gives "b/plot", which matches no entry and
    // ends as None.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return DocumentKind::None;
    static constexpr std::array<std::pair<std::string_view, DocumentKind>, 4> kKinds{{
        {"QV2", DocumentKind::Plot2D},
        {"QV3", DocumentKind::Plot3D},
        {"MA2", DocumentKind::MapperReal},
        {"MAZ", DocumentKind::MapperComplex},
    }};
    for (const auto& [extension, kind] : kKinds)
        if (SameName(name.substr(dot + 1), extension))
            return kind;
    return DocumentKind::None;
}

bool IsPlanetsDocument(std::string_view name) {
    // Only the first four bytes are requested; a shorter file is refused before anything is
    // decoded.
    const auto head = ReadFileBytes(PathFromText(name), sizeof(std::uint32_t));
    if (!head || head->size() < sizeof(std::uint32_t))
        return false;
    ByteReader in(*head);
    return in.ReadU32() == static_cast<std::uint32_t>(kKindPlanets) && in.Ok();
}
