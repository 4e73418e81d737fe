#pragma once

#include <cstdint>
#include <string>
#include <variant>

/// A typed value of a sub-line cell. Nothing leaves the cell empty.
using KSublineValue = std::variant<std::monostate, std::uint8_t, std::uint32_t, std::string>;

/// What one sub-line of a frame shows: its name, its interpretation and its raw value.
struct KSublineField {
    std::string mName;
    /// The interpretation, or the raw value where there is none.
    KSublineValue mValue;
    KSublineValue mRaw;
};
