#pragma once

#include <cstdint>
#include <string_view>

#include "host/base/LinTypes.h"

/// What a protocol text of the database names. Mind that TarnLib::LINBaseProtocolVersion counts differently.
enum class KLinProtocolVersion : std::uint32_t {
    kUnknown,
    k1_0,
    k1_1,
    k1_2,
    k1_3,
    k2_0,
    k2_1,
    k2_2,
    kJ2602,
    kOem,
    kIso17987,
};

/// Holds wherever no better version is known.
inline constexpr auto kDefaultLinBaseVersion = TarnLib::LINBaseProtocolVersion::k2_2;

/// Compares the whole text, without regard to case.
KLinProtocolVersion GetLinProtocolVersionFromString(std::string_view text);

/// Null stands for LIN 2.2.
KLinProtocolVersion GetLinProtocolVersionFromString(const char* pText);

/// The variant that a bus's protocol text names. Unlike the version, it is told by the exact spelling.
KLinProtocolType GetLinProtocolTypeFromString(std::string_view text);

/// 1.0 to 2.3; the default version's number for a value that is no version.
double LinProtocolVersionToNumber(TarnLib::LINBaseProtocolVersion version);

/// The version within 0.01 of the number, or else the default.
TarnLib::LINBaseProtocolVersion LinProtocolVersionFromNumber(double number);
