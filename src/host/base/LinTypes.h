#pragma once

#include <bit>
#include <cstdint>

// The LIN vocabulary that the host's interfaces share with the module.

enum class KLinChecksumModel : std::int32_t { kUnknown = -1, kClassic = 0, kEnhanced = 1 };

/// The variant of the protocol that a channel runs. Only the chip configuration knows the last two.
enum class KLinProtocolType : std::int32_t { kStandard = 0, kOem = 1, kJ2602 = 2, kVariant3 = 3, kVariant4 = 4 };

namespace TarnLib {

enum class LINBaseProtocolVersion : std::int32_t { k1_0, k1_1, k1_2, k1_3, k2_0, k2_1, k2_2, k2_3 };

/// One of 2.0 to 2.3; false for the 1.x versions and for a stored number outside the list.
constexpr bool IsLin2Version(LINBaseProtocolVersion version) {
    return version >= LINBaseProtocolVersion::k2_0 && version <= LINBaseProtocolVersion::k2_3;
}

}  // namespace TarnLib

/// Tells dynamic frames apart that share an identifier. All zero where there is none.
struct KLinSubIdentifier {
    std::uint16_t mSupplierId = 0;
    std::uint16_t mMessageId = 0;
    std::uint8_t mNad = 0;  ///< The NAD is in the low seven bits.
    std::uint8_t mReserved = 0;

    friend bool operator==(const KLinSubIdentifier&, const KLinSubIdentifier&) = default;
};
static_assert(sizeof(KLinSubIdentifier) == 6);

inline constexpr std::uint8_t kLinMaxFrameId = 0x3F;
inline constexpr std::uint8_t kLinMaxSignalFrameId = 0x3B;
inline constexpr std::uint8_t kLinMasterRequestId = 0x3C;
inline constexpr std::uint8_t kLinSlaveResponseId = 0x3D;
/// User-defined up to LIN 2.0, reserved from LIN 2.1 on.
inline constexpr std::uint8_t kLinUserDefinedId = 0x3E;
inline constexpr std::uint8_t kLinReservedId = 0x3F;
inline constexpr int kLinMaxDataBytes = 8;

/// `id` with the two parity bits of its low six bits set on top.
constexpr std::uint8_t AddIdParity(std::uint8_t id) {
    constexpr unsigned kBitsOfP0 = 0b01'0111;
    constexpr unsigned kBitsOfP1 = 0b11'1010;
    const int p0 = std::popcount(id & kBitsOfP0) & 1;
    const int p1 = ~std::popcount(id & kBitsOfP1) & 1;
    return static_cast<std::uint8_t>(id | p0 << 6 | p1 << 7);
}
