#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/base/Check.h"
#include "host/base/LinTypes.h"

namespace SlaveConformanceTester {

/// The bytes of a diagnostic frame in the order they are sent: NAD, PCI, SID, D1 to D5.
class KLinDiagnosticFrameData {
public:
    /// An index beyond the frame is reported; it reads as 0 and can't be written.
    std::uint8_t GetByte(std::size_t index) const {
        return HOST_CHECK(index < mFrameData.size()) ? mFrameData[index] : std::uint8_t{0};
    }

    void SetByte(std::size_t index, std::uint8_t newValue) {
        if (HOST_CHECK(index < mFrameData.size())) {
            mFrameData[index] = newValue;
        }
    }

    std::uint8_t GetNAD() const { return mFrameData[kNad]; }
    std::uint8_t GetPCI() const { return mFrameData[kPci]; }
    std::uint8_t GetSID() const { return mFrameData[kSid]; }
    void SetNAD(std::uint8_t newValue) { mFrameData[kNad] = newValue; }
    void SetPCI(std::uint8_t newValue) { mFrameData[kPci] = newValue; }
    void SetSID(std::uint8_t newValue) { mFrameData[kSid] = newValue; }

    /// `number` is 1 to 5.
    std::uint8_t GetDataByte(std::size_t number) const { return GetByte(kSid + number); }
    void SetDataByte(std::size_t number, std::uint8_t newValue) { SetByte(kSid + number, newValue); }

    friend bool operator==(const KLinDiagnosticFrameData&, const KLinDiagnosticFrameData&) = default;

private:
    static constexpr std::size_t kNad = 0;
    static constexpr std::size_t kPci = 1;
    static constexpr std::size_t kSid = 2;

    std::array<std::uint8_t, kLinMaxDataBytes> mFrameData{0xFF};
};

/// The master request that the tester sends.
class KLinDiagnosticRequestData : public KLinDiagnosticFrameData {};

/// The slave response that it expects.
class KLinDiagnosticResponseData : public KLinDiagnosticFrameData {};

}  // namespace SlaveConformanceTester
