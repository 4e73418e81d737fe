#pragma once

#include <cstdint>

// The addresses and service identifiers in the first and third data bytes of master requests and slave responses.
// The events, their trace, the log and the tester read them.
namespace NDiagnosticServices {

/// Every slave at once; a functional request gets no response.
inline constexpr std::uint8_t kFunctionalNAD = 0x7E;
/// Every slave, and the wildcard of the configuration services: the highest address that a request can name.
inline constexpr std::uint8_t kBroadcastNAD = 0x7F;

// Service identifiers of node-configuration requests; a positive response answers SID + 0x40.
inline constexpr std::uint8_t kAssignNAD = 0xB0;
inline constexpr std::uint8_t kAssignFrameId = 0xB1;
inline constexpr std::uint8_t kReadByIdentifier = 0xB2;
inline constexpr std::uint8_t kConditionalChangeNAD = 0xB3;
inline constexpr std::uint8_t kDataDump = 0xB4;
inline constexpr std::uint8_t kAssignNADViaSNPD = 0xB5;
inline constexpr std::uint8_t kSaveConfiguration = 0xB6;
inline constexpr std::uint8_t kAssignFrameIdRange = 0xB7;
inline constexpr std::uint8_t kRequestBase = kAssignNAD;
inline constexpr std::uint8_t kResponseBase = 0xF0;
inline constexpr std::uint8_t kNegativeResponse = 0x7F;

}  // namespace NDiagnosticServices
