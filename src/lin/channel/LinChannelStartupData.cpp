/*
 * Gathers what is needed to start a LIN channel into one structure. GetLinChannelStartupData first
 * takes the protocol's version and type, then the rate from the chip's settings or the database,
 * then the frames of the database, and finally the timing words that suit the protocol. AddFrames
 * also collects warnings if the caller wants them. On request the rate goes into the list of
 * configured rates that all threads share.
 */
#include "lin/channel/LinChannelStartupData.h"

#include <algorithm>
#include <optional>

#include "host/base/Saturate.h"
#include "lin/base/Initialization.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/FrameIdMask.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/record/FrameRecords.h"

namespace {

using TarnLib::LINBaseProtocolVersion;

// One row per protocol type. It applies from mFirstVersion on, and an empty word leaves the
// caller's value alone.
struct KTimingDefaults {
    KLinProtocolType mType;
    LINBaseProtocolVersion mFirstVersion;
    std::array<std::optional<std::uint32_t>, std::tuple_size_v<KLinChannelStartupData::KTimingWords>> mWords;
};

constexpr auto kKeep = std::nullopt;

constexpr std::array kTimingDefaults{
    KTimingDefaults{KLinProtocolType::kStandard, LINBaseProtocolVersion::k2_0, {kKeep, kKeep, 100, 1, kKeep, kKeep}},
    KTimingDefaults{KLinProtocolType::kOem, LINBaseProtocolVersion::k1_0, {13, 4, 35, 1, kKeep, kKeep}},
    KTimingDefaults{KLinProtocolType::kJ2602, LINBaseProtocolVersion::k1_0, {kKeep, kKeep, 100, 1, kKeep, kKeep}},
    KTimingDefaults{KLinProtocolType::kVariant4, LINBaseProtocolVersion::k1_0, {13, 3, 3, 1, 9000, 31000}},
};

void StoreConfiguredBaudrate(KChannel position, std::uint32_t baudrate) {
    // The list is empty until the host has sized it; a position beyond its end is ignored.
    if (auto& list = gLinBaudrateList(); position < list.size()) {
        list[position] = baudrate;
    }
}

void CheckFrame(const TarnLib::ILINFrame& frame, LINBaseProtocolVersion version, KLinChannelStartupWarnInfo& warnInfo) {
    if (frame.GetId() > kLinMaxFrameId) {
        warnInfo.mHasIdAbove63 = true;
        // The start-up data has no entry for such a frame, so its length and its dynamic flag are
        // not looked at.
        return;
    }
    // Later versions are not compared. The version must already be in the data when AddFrames
    // calls this.
    if (version <= LINBaseProtocolVersion::k1_1 &&
        frame.GetLength() != ValidByteCount(DefaultDlcForId(frame.GetId()))) {
        warnInfo.mHasLengthMismatch = true;
    }
    if (frame.IsDynamic()) {
        warnInfo.mFramesToReport.push_back({frame.GetId(), frame.GetName()});
    }
}

void AddFrames(const TarnLib::ILINBus& bus, KLinChannelStartupData& data, KLinChannelStartupWarnInfo* pWarnInfo) {
    for (const TarnLib::ILINFrame* pFrame : bus.GetFrames()) {
        if (const std::uint8_t id = pFrame->GetId(); id <= kLinMaxFrameId) {
            // If several frames share an identifier, the last one in the database's order stays,
            // while the bit in mDefinedIds is the same for all of them.
            data.mFrames[id] = {static_cast<std::int32_t>(pFrame->GetLength()), LinChecksumModel(*pFrame)};
            data.mDefinedIds |= FrameIdBit(id);
        }
        if (pWarnInfo != nullptr) {
            CheckFrame(*pFrame, data.mProtocolVersion, *pWarnInfo);
        }
    }
    for (const TarnLib::ILINFrame* pFrame : bus.GetEventTriggeredFrames()) {
        std::uint64_t associatedIds = 0;
        for (const TarnLib::ILINFrame* pAssociated : pFrame->GetAssociatedFrames()) {
            // The mask keeps the low six bits, so 193 counts as identifier 1. A normal frame above
            // 63 is left out instead.
            associatedIds |= FrameIdBit(pAssociated->GetId() & kLinMaxFrameId);
        }
        AddEventTriggeredFrame(data, pFrame->GetId(), associatedIds);
    }
}

}  // namespace

// Frames, identifier bits and warnings are added to what the arguments already hold, so reusing a
// filled structure for another channel mixes the two.
bool GetLinChannelStartupData(KChannel channel, KLinChannelStartupData& data, KLinChannelStartupWarnInfo* pWarnInfo,
                              bool storeBaudrate) {
    TQAssertInitializedLinDll();
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel);
    const auto chip = GetRulingChipSettings(channel);
    const auto& protocols = KLinProtocolVersionManager::GetInstance();
    data.mProtocolVersion = protocols.GetProtocolVersion(channel);
    data.mProtocolType = protocols.GetProtocolType(channel);

    // Also true without a bus, even if the host offers no chip configuration; the rate is then 0
    // and both flags are false. When it is false, pBus is not null, which the rate below and the
    // test for a shared network rely on.
    data.mIsChipConfigured = chip || pBus == nullptr;
    if (data.mIsChipConfigured) {
        data.mBaudrate = chip ? SaturatingCast<std::uint32_t>(chip->mBaudrate) : 0;
        data.mIsMasterMode = chip && chip->mIsMasterMode;
        data.mChipFlag = chip && chip->mChipFlag;
    } else {
        data.mBaudrate = GetBusBaudrate(*pBus);
    }
    if (storeBaudrate) {
        StoreConfiguredBaudrate(channel, data.mBaudrate);
        if (!data.mIsChipConfigured && IsSharedByChannels(*pBus)) {
            // A shared network belongs to no single channel, so its rate is also put in the
            // position of kNoChannel.
            StoreConfiguredBaudrate(kNoChannel, data.mBaudrate);
        }
    }

    // Applies under ruling chip settings too: a channel can take its rate from the chip and its
    // frames from the database.
    if (pBus != nullptr) {
        data.mNetworkName = pBus->GetName();
        data.mFollowsStandardProtocol = data.mProtocolType != KLinProtocolType::kOem;
        AddFrames(*pBus, data, pWarnInfo);
    }
    SetProtocolTimingDefaults(data);
    return true;
}

void SetProtocolTimingDefaults(KLinChannelStartupData& data) {
    const auto defaults = std::ranges::find(kTimingDefaults, data.mProtocolType, &KTimingDefaults::mType);
    // The standard protocol before 2.0 therefore keeps all six words as the caller has set them.
    if (defaults == kTimingDefaults.end() || data.mProtocolVersion < defaults->mFirstVersion) {
        return;
    }
    for (std::size_t index = 0; index < data.mTimingWords.size(); ++index) {
        // For the standard protocol from 2.0 on, words 0, 1, 4 and 5 stay, word 2 becomes 100 and
        // word 3 becomes 1.
        data.mTimingWords[index] = defaults->mWords[index].value_or(data.mTimingWords[index]);
    }
}

void AddEventTriggeredFrame(KLinChannelStartupData& data, std::uint8_t id, std::uint64_t associatedIds) {
    // The frame is dropped without a report. Entries are not checked for duplicates and keep the
    // order of the calls.
    if (id <= kLinMaxSignalFrameId) {
        data.mEventTriggeredFrames.push_back({id, associatedIds});
    }
}
