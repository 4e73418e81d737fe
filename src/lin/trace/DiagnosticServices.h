#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "lin/event/LinMessage.h"
#include "lin/record/DiagnosticIds.h"

// What the decoders of master requests and slave responses share.
namespace NDiagnosticServices {

inline constexpr std::uint8_t kLastResponse = 0xF7;
inline constexpr std::uint8_t kReadByIdentifierResponse = 0xF2;
inline constexpr std::uint8_t kDataDumpResponse = 0xF4;
/// Answers assign-NAD-via-SNPD, and a targeted reset on SAE J2602.
inline constexpr std::uint8_t kResponseF5 = 0xF5;
inline constexpr std::uint8_t kResponsePending = 0x78;

/// In D[7] of an assign-frame-id request it takes the frame away.
inline constexpr std::uint8_t kUnassignPID = 0x40;
inline constexpr std::uint8_t kUnusedByte = 0xFF;
inline constexpr std::uint8_t kUnknownIdentifier = 0xFF;
/// The single PCI of a J2602 reset request, and the one of its response.
inline constexpr std::uint8_t kJ2602ResetPCI = 0x01;
inline constexpr std::uint8_t kJ2602ResetResponsePCI = 0x06;

inline constexpr std::size_t kHeaderSublines = 3;  // NAD, PCI, SID
/// The first of the identifiers that read a message id.
inline constexpr std::uint8_t kFirstMessageIdentifier = 16;
inline constexpr int kDiagnosticSublines = 8;

// Indexed by SID - 0xB0 or RSID - 0xF0; the last one stands for every other service.
inline constexpr std::array<std::string_view, 9> sSIDStrings{
    "AssignNAD",          "AssignFrameId",     "Read-by-Id",         "Cond-change-NAD", "Data dump",
    "AssignNAD via SNPD", "SaveConfiguration", "AssignFrameIdRange", "unknown",
};

struct KRejectCode {
    std::uint8_t mCode;
    std::string_view mText;
};
inline constexpr std::array sRejectErrorCodeStrings{
    KRejectCode{0x10, "General reject"},
    KRejectCode{0x11, "Service not supported"},
    KRejectCode{0x12, "Subfunction not supported"},
    KRejectCode{kResponsePending, "Response pending"},
};
inline constexpr std::string_view kUnknownRejectCode = "unknown";

enum class KPCI : std::uint8_t { kSingleFrame = 0, kFirstFrame = 1, kConsecutiveFrame = 2 };
inline constexpr std::array<std::string_view, 3> kPCITexts{"single frame", "first frame", "consecutive frame"};

constexpr KPCI PCIType(std::uint8_t pci) {
    return static_cast<KPCI>(pci >> 4);
}

/// How the response to a read-by-identifier request lays out its data.
enum class KReadByIdLayout : std::int32_t {
    kProductIdentification = 0,
    kSerialNumber = 1,
    kVersion = 2,
    kReservedBytes = 3,
    kMessageIdentifier = 4,
    kUserDefinedBytes = 5,
    kOtherBytes = 6,
};

struct KReadById2SigCount {
    std::uint8_t mSublines;
    KReadByIdLayout mLayout;
};
using KReadById2SigCountArray = std::array<KReadById2SigCount, 256>;

constexpr KReadById2SigCountArray MakeReadById2SigCount() {
    KReadById2SigCountArray layouts{};
    for (std::size_t identifier = 0; identifier < layouts.size(); ++identifier) {
        if (identifier == 0) {
            layouts[identifier] = {6, KReadByIdLayout::kProductIdentification};
        } else if (identifier == 1) {
            layouts[identifier] = {4, KReadByIdLayout::kSerialNumber};
        } else if (identifier == 3) {
            layouts[identifier] = {7, KReadByIdLayout::kVersion};
        } else if (identifier < 16) {
            layouts[identifier] = {5, KReadByIdLayout::kReservedBytes};
        } else if (identifier < 32) {
            layouts[identifier] = {5, KReadByIdLayout::kMessageIdentifier};
        } else if (identifier < 64) {
            layouts[identifier] = {8, KReadByIdLayout::kUserDefinedBytes};
        } else {
            layouts[identifier] = {8, KReadByIdLayout::kOtherBytes};
        }
    }
    return layouts;
}
inline constexpr KReadById2SigCountArray sReadById2SigCount = MakeReadById2SigCount();

/// Entry 8 for a service beyond the table.
inline std::string_view ServiceName(std::uint8_t service, std::uint8_t base) {
    const unsigned index = static_cast<std::uint8_t>(service - base);
    return index < sSIDStrings.size() - 1 ? sSIDStrings[index] : sSIDStrings.back();
}

/// The bytes of a frame as the decoders read them: 0 at and beyond the DLC.
class KFrameBytes {
public:
    explicit KFrameBytes(const KLinMessage& frame) : mFrame(frame) {}

    std::uint8_t operator[](std::size_t index) const { return mFrame.GetDataByte(static_cast<int>(index)); }
    std::uint32_t Word(std::size_t low) const { return (*this)[low + 1] << 8U | (*this)[low]; }
    std::uint32_t Long(std::size_t low) const { return Word(low + 2) << 16U | Word(low); }

private:
    const KLinMessage& mFrame;
};

}  // namespace NDiagnosticServices
