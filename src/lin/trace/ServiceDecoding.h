#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/base/DiagnosticIds.h"
#include "lin/event/LinMessage.h"

// What the decoders of master requests and slave responses share. The identifiers and values of the frames
// themselves are those of NDiagnosticServices.
namespace NServiceDecoding {

/// The negative response's code for a service that is still at work.
inline constexpr std::uint8_t kResponsePending = 0x78;
/// The read-by-identifier identifier of a response whose request isn't known.
inline constexpr std::uint8_t kUnknownIdentifier = 0xFF;

inline constexpr std::size_t kHeaderSublines = 3;  // NAD, PCI, SID
inline constexpr int kDiagnosticSublines = 8;

// Identifiers of read-by-identifier, and the first of each range of them.
inline constexpr std::uint8_t kProductIdentifier = 0;
inline constexpr std::uint8_t kSerialNumberIdentifier = 1;
inline constexpr std::uint8_t kVersionIdentifier = 3;
inline constexpr std::uint8_t kFirstMessageIdentifier = 16;
inline constexpr std::uint8_t kFirstUserDefinedIdentifier = 32;
inline constexpr std::uint8_t kFirstOtherIdentifier = 64;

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

constexpr std::string_view RejectCodeText(std::uint8_t code) {
    for (const KRejectCode& reject : sRejectErrorCodeStrings) {
        if (reject.mCode == code) {
            return reject.mText;
        }
    }
    return kUnknownRejectCode;
}

enum class KPCI : std::uint8_t { kSingleFrame = 0, kFirstFrame = 1, kConsecutiveFrame = 2 };
inline constexpr std::array<std::string_view, 3> kPCITexts{"single frame", "first frame", "consecutive frame"};

constexpr KPCI PCIType(std::uint8_t pci) {
    return static_cast<KPCI>(pci >> 4);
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

/// What a refusal says of its request: that the service is still at work, or else `refused`, in the caller's wording.
inline std::string_view RefusalText(const KFrameBytes& d, std::string_view refused) {
    return d[4] == kResponsePending ? RejectCodeText(kResponsePending) : refused;
}

/// The sub-lines of a J2602 reset request or of its response.
int J2602ResetSublineCount(const KLinMessage& frame);
/// What a J2602 reset frame does or answers, for its name; empty for a response that is neither a positive nor a
/// negative answer.
std::string_view J2602ResetDescription(const KLinMessage& frame);

}  // namespace NServiceDecoding
