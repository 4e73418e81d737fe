#pragma once

#include <cstdint>

/// Result of a persistence operation or a comparison.
using KBool = bool;
inline constexpr KBool kTrue = true;
inline constexpr KBool kFalse = false;

/// Result of the configuration interfaces: negative values are failures.
using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool Succeeded(HRESULT result) {
    return result >= 0;
}

constexpr bool Failed(HRESULT result) {
    return result < 0;
}

/// Channel number, counted from 1 for each bus type.
using KChannel = std::uint16_t;
inline constexpr KChannel kNoChannel = 0;
inline constexpr KChannel kAnyChannel = 0xFFFF;

enum class KBusType : std::int32_t { kAny = -1, kNone = 0, kCan = 1, kLin = 5 };

/// A channel as the whole application sees it.
struct KAppChannel {
    KChannel mChannel = kNoChannel;
    KBusType mBusType = KBusType::kNone;

    friend bool operator==(const KAppChannel&, const KAppChannel&) = default;
};
