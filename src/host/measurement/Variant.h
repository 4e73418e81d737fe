#pragma once

#include <cstdint>
#include <variant>

/// The value of a system variable or a signal.
using KVariant = std::variant<std::monostate, double, std::int32_t>;
