#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/base/LinTypes.h"
#include "host/base/Types.h"

/// One channel as the host's hardware dialog sees it, byte for byte. Rates are in bit/s, a flag is set unless it is 0,
/// and the version numbers 2.001 to 2.004 stand for the protocol variants.
struct LINHW {
    std::uint32_t mSize = sizeof(LINHW);
    std::uint16_t mHardwareType = 0;
    std::uint16_t mHardwareVersion = 0;
    float mBaudrate = 0;
    float mDatabaseBaudrate = -1.0F;
    double mProtocolVersion = 0;
    double mDatabaseProtocolVersion = -1.0;
    std::uint32_t mSecondFlag = 0;
    std::uint32_t mHasDatabaseBaudrate = 0;
    std::uint32_t mThirdFlag = 0;
    std::uint32_t mHasDatabaseProtocolVersion = 0;
    float mMinBaudrate = 200.0F;
    float mMaxBaudrate = 30000.0F;
    std::uint32_t mFirstFlag = 0;
    std::uint32_t mPadding = 0;
    double* mpSupportedProtocols = nullptr;  ///< Handed over: the receiver frees it with delete[].
    std::uint32_t mSupportedProtocolCount = 0;
    std::uint32_t mHasSpecialTransceiver = 0;
};
static_assert(sizeof(LINHW) == 80);
static_assert(offsetof(LINHW, mHardwareType) == 4 && offsetof(LINHW, mHardwareVersion) == 6);
static_assert(offsetof(LINHW, mBaudrate) == 8 && offsetof(LINHW, mDatabaseBaudrate) == 12);
static_assert(offsetof(LINHW, mProtocolVersion) == 16 && offsetof(LINHW, mDatabaseProtocolVersion) == 24);
static_assert(offsetof(LINHW, mSecondFlag) == 32 && offsetof(LINHW, mHasDatabaseBaudrate) == 36);
static_assert(offsetof(LINHW, mThirdFlag) == 40 && offsetof(LINHW, mHasDatabaseProtocolVersion) == 44);
static_assert(offsetof(LINHW, mMinBaudrate) == 48 && offsetof(LINHW, mMaxBaudrate) == 52);
static_assert(offsetof(LINHW, mFirstFlag) == 56 && offsetof(LINHW, mpSupportedProtocols) == 64);
static_assert(offsetof(LINHW, mSupportedProtocolCount) == 72 && offsetof(LINHW, mHasSpecialTransceiver) == 76);

/// The settings of one channel's LIN hardware, as the host keeps them in its configuration file.
class KLinChipConfig {
public:
    KLinChipConfig();

    KLinProtocolType GetProtocolType() const { return mProtocolType; }
    void SetProtocolType(KLinProtocolType type) { mProtocolType = type; }
    void SetProtocolVersion(double version) { mProtocolVersion = version; }

    /// For a variant, the version that it builds on.
    TarnLib::LINBaseProtocolVersion GetBaseProtocolVersion() const;

    /// The settings together with what the real-time layer and the database know about the channel.
    LINHW GetLinHw(KChannel channel) const;

    /// Reads a line of the configuration file. From the first field that can't be read, the settings stay as they
    /// are. Always true.
    bool SetObject(std::string_view line);

    /// Always true.
    bool SetObject(const LINHW& hardware);

    /// The oldest layout has no protocol type.
    bool WriteObject50() const;
    bool WriteObject51() const { return WriteObject(); }
    bool WriteObject52() const { return WriteObject(); }
    bool WriteObject60() const { return WriteObject(); }
    bool WriteObject61() const { return WriteObject(); }
    bool WriteObject70() const { return WriteObject(); }
    bool WriteObject71() const { return WriteObject(); }
    bool WriteObject72() const { return WriteObject(); }
    bool WriteObject() const;

protected:
    /// The same list for all hardware. Frees the one that `pVersions` points to. Always true.
    static bool GetLinHwSupportedProtcols(std::uint16_t hardwareType, double*& pVersions, std::uint32_t& count);

private:
    /// The version that is in effect, never a variant's code.
    double GetProtocolVersion() const;

    /// Also stores a variant's code as the version.
    void TakeProtocolType(KLinProtocolType type);

    double mProtocolVersion = 2.2;
    KLinProtocolType mProtocolType = KLinProtocolType::kStandard;

    // Switches that only the host interprets.
    bool mFirstFlag = false;
    bool mSecondFlag = false;
    bool mThirdFlag = false;

    float mBaudrate = 19200.0F;  ///< In bit/s.
};
