#pragma once

#include <cstdint>

enum class KGlyph : std::uint8_t {
    kNone,
    kPlay,
    kStop,
    kMoon,
    kSun,
    kTable,
    kCheck,
    kDash,
    kDiamond,
    kFlash,  ///< Sits in the lower right corner, as an overlay.
    kPencil,
    kWave,
};

/// As 0xRRGGBB.
enum class KInk : std::uint32_t {
    kGreen = 0x2E9E4F,
    kRed = 0xC9372C,
    kBlue = 0x2A6FC9,
    kAmber = 0xE08E0B,
    kSlate = 0x505A66,
    kGrey = 0xAAB0B8,
};

/// A small picture. It is drawn from its outline, so that it is sharp at any screen resolution.
struct KImage {
    KGlyph mGlyph = KGlyph::kNone;
    KInk mInk = KInk::kSlate;
};
