#pragma once

#include <cstddef>
#include <cstdint>

/// The state-reason byte of a receive error, taken apart: where in the frame it struck, and what went wrong.
struct KLinStateReason {
    /// Data byte n is at kFirstDataByte + n - 1, and the checksum follows the last one.
    enum class KPosition : std::uint8_t {
        kBusIdle = 0,
        kSyncBreak = 1,
        kSyncField = 2,
        kIdentifier = 3,
        kFirstDataByte = 4,
        kChecksumOfLongestFrame = 12,
        kConsecutiveError = 14,
        kSleepMode = 15,
    };

    enum class KKind : std::uint8_t {
        kTimeout = 0,
        kIllegalCharacter = 1,
        kFramingError = 2,
        kUnexpectedBreak = 3,
        kUnknownError = 4,
        kDisturbedStartBit = 5,
        kSyncBreakLength = 13,
        kSyncDelimiterLength = 14,
    };

    static constexpr KLinStateReason FromByte(std::uint8_t byte) {
        return {static_cast<KKind>(byte >> 4), static_cast<KPosition>(byte & 0xF)};
    }
    constexpr std::uint8_t ToByte() const {
        return static_cast<std::uint8_t>(static_cast<int>(mKind) << 4 | static_cast<int>(mPosition));
    }

    constexpr bool IsHeaderError() const {
        return mPosition < KPosition::kFirstDataByte || mPosition == KPosition::kSleepMode ||
               mKind >= KKind::kSyncBreakLength;
    }
    constexpr bool IsInResponse() const {
        return mPosition >= KPosition::kFirstDataByte && mPosition <= KPosition::kChecksumOfLongestFrame;
    }
    /// Negative for a position before the response.
    constexpr int GetResponseIndex() const {
        return static_cast<int>(mPosition) - static_cast<int>(KPosition::kFirstDataByte);
    }
    /// The data bytes that were received before the error, 0..8.
    constexpr std::size_t GetNumBytes() const {
        return IsInResponse() ? static_cast<std::size_t>(GetResponseIndex()) : 0;
    }

    friend bool operator==(const KLinStateReason&, const KLinStateReason&) = default;

    KKind mKind;
    KPosition mPosition;
};
