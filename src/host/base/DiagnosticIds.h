#pragma once

#include <cstdint>

// The addresses, PCIs and service identifiers of node-configuration and diagnostic frames, and the values that fill
// them. The database reader builds requests of them; the module's events, trace, log and tester read them.
namespace NDiagnosticServices {

/// Every slave at once; a functional request gets no response.
inline constexpr std::uint8_t kFunctionalNAD = 0x7E;
/// Every slave, and the wildcard of the configuration services: the highest address that a request can name.
inline constexpr std::uint8_t kBroadcastNAD = 0x7F;
// Every slave answers to these in place of its own supplier and function id.
inline constexpr std::uint16_t kWildcardSupplierId = 0x7FFF;
inline constexpr std::uint16_t kWildcardFunctionId = 0xFFFF;

// The PCI of a single frame with one data byte (the SID alone) and with six (a full frame).
inline constexpr std::uint8_t kSingleFrameOfOne = 0x01;
inline constexpr std::uint8_t kSingleFrameOfSix = 0x06;

// Service identifiers of node-configuration requests.
inline constexpr std::uint8_t kAssignNAD = 0xB0;
inline constexpr std::uint8_t kAssignFrameId = 0xB1;
inline constexpr std::uint8_t kReadByIdentifier = 0xB2;
inline constexpr std::uint8_t kConditionalChangeNAD = 0xB3;
inline constexpr std::uint8_t kDataDump = 0xB4;
inline constexpr std::uint8_t kAssignNADViaSNPD = 0xB5;
inline constexpr std::uint8_t kSaveConfiguration = 0xB6;
inline constexpr std::uint8_t kAssignFrameIdRange = 0xB7;
inline constexpr std::uint8_t kRequestBase = kAssignNAD;

/// The RSID of the positive response to the request `service`.
constexpr std::uint8_t PositiveResponse(std::uint8_t service) {
    constexpr unsigned kPositiveResponseOffset = 0x40;
    return static_cast<std::uint8_t>(service + kPositiveResponseOffset);
}
inline constexpr std::uint8_t kAssignNADResponse = PositiveResponse(kAssignNAD);
inline constexpr std::uint8_t kReadByIdentifierResponse = PositiveResponse(kReadByIdentifier);
inline constexpr std::uint8_t kDataDumpResponse = PositiveResponse(kDataDump);
/// On SAE J2602 it answers a targeted reset, whose SID is that of assign-NAD-via-SNPD.
inline constexpr std::uint8_t kAssignNADViaSNPDResponse = PositiveResponse(kAssignNADViaSNPD);
inline constexpr std::uint8_t kResponseBase = PositiveResponse(kRequestBase);
inline constexpr std::uint8_t kLastResponse = PositiveResponse(kAssignFrameIdRange);
/// The RSID of every refusal; the refused SID follows it.
inline constexpr std::uint8_t kNegativeResponse = 0x7F;

/// In D[7] of an assign-frame-id request it takes the frame away.
inline constexpr std::uint8_t kUnassignPID = 0x40;
/// What a request holds in the bytes that its service doesn't use.
inline constexpr std::uint8_t kUnusedByte = 0xFF;

}  // namespace NDiagnosticServices
