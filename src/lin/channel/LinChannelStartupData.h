#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/base/LinTypes.h"
#include "host/base/Types.h"
#include "lin/channel/LinProtocol.h"

/// All that the host's real-time layer needs to start one channel. In its masks, bit n stands for identifier n.
struct KLinChannelStartupData {
    struct KFrame {
        std::int32_t mLength = 0;  ///< In bytes.
        KLinChecksumModel mChecksumModel = KLinChecksumModel::kUnknown;
    };

    struct KEventTriggeredFrame {
        std::uint8_t mId;
        std::uint64_t mAssociatedIds;

        friend bool operator==(const KEventTriggeredFrame&, const KEventTriggeredFrame&) = default;
    };

    /// Only the real-time layer knows their meaning. The fourth is 1 once defaults have been set.
    using KTimingWords = std::array<std::uint32_t, 6>;

    std::string mNetworkName;
    TarnLib::LINBaseProtocolVersion mProtocolVersion = kDefaultLinBaseVersion;
    KLinProtocolType mProtocolType = KLinProtocolType::kStandard;
    /// False when the channel runs the OEM variant. Set only for a channel with a database bus. Kept here, and not
    /// with the network, because channels that share one network may run different variants.
    bool mFollowsStandardProtocol = true;
    std::uint32_t mBaudrate = 0;  ///< In bit/s.

    /// Whether the chip's settings count in place of a database's. The two flags after it are set only then.
    bool mIsChipConfigured = false;
    bool mIsMasterMode = false;
    bool mChipFlag = false;

    std::array<KFrame, kLinMaxFrameId + 1> mFrames{};  ///< By identifier.
    std::uint64_t mDefinedIds = 0;
    KTimingWords mTimingWords{};
    std::vector<KEventTriggeredFrame> mEventTriggeredFrames;
};

/// What the user may want to hear about a channel's database.
struct KLinChannelStartupWarnInfo {
    struct KFrame {
        std::uint8_t mId;
        std::string mName;

        friend bool operator==(const KFrame&, const KFrame&) = default;
    };

    /// The dynamic frames: they may share an identifier, and the start-up data has room for only one of them.
    std::vector<KFrame> mFramesToReport;

    bool mHasIdAbove63 = false;

    /// In LIN 1.0 and 1.1, a frame's length differs from the one that its identifier codes.
    bool mHasLengthMismatch = false;
};

/// Fills in what is known and leaves the other fields as the caller has set them. With `storeBaudrate` the rate also
/// goes into gLinBaudrateList. Always true.
bool GetLinChannelStartupData(KChannel channel, KLinChannelStartupData& data, KLinChannelStartupWarnInfo* pWarnInfo,
                              bool storeBaudrate);

/// Sets the timing words that the data's protocol prescribes.
void SetProtocolTimingDefaults(KLinChannelStartupData& data);

/// Ignores the identifiers from 60 up.
void AddEventTriggeredFrame(KLinChannelStartupData& data, std::uint8_t id, std::uint64_t associatedIds);
