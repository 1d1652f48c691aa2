#include "framework/launcher/DocumentKind.h"

#include <array>
#include <utility>

#include "base/TextHelpers.h"

DocumentKind DocumentKindOf(std::string_view name) {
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
