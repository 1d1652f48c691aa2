#pragma once
// Names every resource script may use without a header: the platform's style bits, virtual-key
// codes and the standard dialog-button ids.
#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int64_t> BuiltinName(std::string_view name);
