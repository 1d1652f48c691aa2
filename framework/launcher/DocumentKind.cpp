#include "framework/launcher/DocumentKind.h"

#include <array>
#include <cctype>
#include <utility>

DocumentKind DocumentKindOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.size() - dot != 4)
        return DocumentKind::None;
    std::array<char, 3> ext{};
    for (std::size_t i = 0; i < ext.size(); ++i)
        ext[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[dot + 1 + i])));
    static constexpr std::array<std::pair<std::string_view, DocumentKind>, 4> kKinds{{
        {"QV2", DocumentKind::Plot2D},
        {"QV3", DocumentKind::Plot3D},
        {"MA2", DocumentKind::MapperReal},
        {"MAZ", DocumentKind::MapperComplex},
    }};
    const std::string_view upper(ext.data(), ext.size());
    for (const auto& [extension, kind] : kKinds)
        if (upper == extension)
            return kind;
    return DocumentKind::None;
}
