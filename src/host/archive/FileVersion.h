#pragma once

#include <cstdint>

/// The version of a configuration file; later ones compare greater. It is counted apart from the host's releases.
using KFileVersion = std::uint32_t;

constexpr KFileVersion CreateVersion(std::uint8_t major, std::uint8_t minor, std::uint16_t build) {
    return KFileVersion{major} << 24U | KFileVersion{minor} << 16U | build;
}

// What the releases 5.0 to 7.1 wrote. Objects go into these files through WriteObject50 to WriteObject71.
inline constexpr KFileVersion kFileVersion50 = CreateVersion(3, 0, 28);
inline constexpr KFileVersion kFileVersion51 = CreateVersion(3, 0, 32);
inline constexpr KFileVersion kFileVersion52 = CreateVersion(3, 0, 33);
inline constexpr KFileVersion kFileVersion60 = CreateVersion(3, 0, 34);
inline constexpr KFileVersion kFileVersion61 = CreateVersion(3, 0, 35);
inline constexpr KFileVersion kFileVersion70 = CreateVersion(3, 0, 36);
inline constexpr KFileVersion kFileVersion71 = CreateVersion(3, 0, 37);

inline constexpr KFileVersion kCurrentFileVersion = CreateVersion(5, 0, 0);
