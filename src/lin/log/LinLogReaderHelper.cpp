/*
 * Keeps state for each channel between the lines of a log: tables drawn from the LIN databases,
 * flags announced by info lines, and the identifier that the last diagnostic request asked for.
 * Init has to run before the queries can find event-triggered or dynamic frames. Flags and
 * identifier depend on the order of the lines, so records have to be handed in as they stand in
 * the log. SetDlcInfoData and SetCSInfoData gather flags until ConsumeFlags moves them into a
 * record, and DiagnosticDataHandling carries the identifier from a request to its responses.
 */
#include "lin/log/LinLogReaderHelper.h"

#include <tuple>

#include "host/base/DiagnosticIds.h"
#include "lin/base/Initialization.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/FrameIdMask.h"
#include "lin/channel/LinDbAbstraction.h"

namespace {

// The mask cuts the identifier to the range of frame identifiers, so that it picks a bit that a
// 64-bit mask has.
std::uint64_t BitOf(std::uint8_t id) {
    return FrameIdBit(id & kLinMaxFrameId);
}

/// Nothing for any other request, and for a functional one, which gets no response.
std::optional<std::uint8_t> GetIdentifierAskedFor(const KILinMessage& request) {
    using namespace NDiagnosticServices;
    const auto bytes = request.GetValidBytes();
    if (bytes.size() < 3 || bytes[0] == kFunctionalNAD || bytes[1] != kSingleFrameOfSix ||
        bytes[2] != kReadByIdentifier) {
        return std::nullopt;
    }
    // A request that stops after the service byte counts as asking for identifier 0.
    return bytes.size() > 3 ? bytes[3] : 0;
}

}  // namespace

bool KLinLogReaderHelper::KSubIdentifierOrder::operator()(const KLinSubIdentifier& left,
                                                          const KLinSubIdentifier& right) const {
    // All three parts count, so the set keeps two entries that differ in the NAD alone.
    return std::tie(left.mMessageId, left.mSupplierId, left.mNad) <
           std::tie(right.mMessageId, right.mSupplierId, right.mNad);
}

KLinLogReaderHelper::KLinLogReaderHelper() {
    TQAssertInitializedLinDll();
}

void KLinLogReaderHelper::Init() {
    // The masks have to be emptied first: loading only adds bits to them, so frames of an earlier
    // database would remain.
    mEventTriggeredFrames.Fill({});
    mReadByIdIdentifiers.Fill(std::nullopt);
    InitLinETFData();
}

void KLinLogReaderHelper::InitLinETFData() {
    const TarnLib::ILINBus* pCommonBus = nullptr;
    KChannelTable<const TarnLib::ILINBus*> ownBuses;
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        // A shared bus isn't tied to the channel it was found on. If there are several, the last
        // one found is used.
        if (const TarnLib::ILINBus* pBus = GetLinBusForChannel(channel); pBus != nullptr && IsSharedByChannels(*pBus)) {
            pCommonBus = pBus;
        } else {
            ownBuses.Set(channel, pBus);
        }
    }
    // Channels without a bus of their own get the shared one, if there is one. With bus A on
    // channel 1 alone, a shared bus S on channel 2 and none on channel 3, channel 1 gets A, while
    // 2 and 3 get S. The counter has to advance even where no bus is applied, to keep step with
    // the table.
    for (KChannel channel = 1; const TarnLib::ILINBus* pOwnBus : ownBuses) {
        if (const TarnLib::ILINBus* pBus = pOwnBus != nullptr ? pOwnBus : pCommonBus) {
            InitLinApplyDBToChannel(*pBus, channel);
        }
        ++channel;
    }
}

void KLinLogReaderHelper::InitLinApplyDBToChannel(const TarnLib::ILINBus& bus, KChannel channel) {
    KEventTriggeredFrames& known = *mEventTriggeredFrames.Find(channel);
    for (const TarnLib::ILINFrame* pFrame : bus.GetEventTriggeredFrames()) {
        known.mIds |= BitOf(pFrame->GetId());
        if (pFrame->GetId() < known.mAssociatedIds.size()) {
            for (const TarnLib::ILINFrame* pAssociated : pFrame->GetAssociatedFrames()) {
                known.mAssociatedIds[pFrame->GetId()] |= BitOf(pAssociated->GetId());
            }
        }
    }
    // This list has the event-triggered frames too.
    for (const TarnLib::ILINFrame* pFrame : bus.GetFrames()) {
        if (pFrame->IsDynamic() && !pFrame->IsExcluded()) {
            AddSubIdentifiers(channel, *pFrame);
        }
    }
}

void KLinLogReaderHelper::AddSubIdentifiers(KChannel channel, const TarnLib::ILINFrame& frame) {
    // Without a list the map gets no entry. A list is merged with what is known for the
    // identifier, and repeats drop out.
    if (const auto* pList = KLinDbAbstraction::GetInstance().GetDynamicFrameSubIdentifiers(&frame)) {
        (*mSubIdentifiers.Find(channel))[frame.GetId()].insert(pList->begin(), pList->end());
    }
}

auto KLinLogReaderHelper::FindEventTriggeredFrames(std::uint32_t channelIndex) const -> const KEventTriggeredFrames* {
    // The range is checked before the cast and the addition, so that a huge index can't wrap
    // round. Index 0 is channel 1.
    return channelIndex < kMaxLinChannels ? mEventTriggeredFrames.Find(static_cast<int>(channelIndex) + 1) : nullptr;
}

bool KLinLogReaderHelper::IsETF(std::uint32_t channelIndex, std::uint8_t id) const {
    const KEventTriggeredFrames* pKnown = FindEventTriggeredFrames(channelIndex);
    return pKnown != nullptr && (pKnown->mIds & BitOf(id)) != 0;
}

bool KLinLogReaderHelper::IsAssocWithETF(std::uint32_t channelIndex, std::uint8_t etfId, std::uint8_t id) const {
    const KEventTriggeredFrames* pKnown = FindEventTriggeredFrames(channelIndex);
    return pKnown != nullptr && etfId < pKnown->mAssociatedIds.size() &&
           (pKnown->mAssociatedIds[etfId] & BitOf(id)) != 0;
}

bool KLinLogReaderHelper::IsSubIdentifierValid(KChannel channel, std::uint8_t id,
                                               const KLinSubIdentifier& subIdentifier) const {
    const auto* pById = mSubIdentifiers.Find(channel);
    // NAD 0 is refused before the lookup, even if a database lists it.
    if (pById == nullptr || subIdentifier.mNad == 0) {
        return false;
    }
    const auto found = pById->find(id);
    return found != pById->end() && found->second.contains(subIdentifier);
}

void KLinLogReaderHelper::SetPendingFlag(const KILinEvent* pInfo, std::uint8_t flag) {
    // Flags add up, so the two kinds of info line may come in either order.
    if (std::uint8_t* pFlags = pInfo != nullptr ? mPendingFlags.Find(pInfo->mChannel) : nullptr) {
        *pFlags |= flag;
    }
}

void KLinLogReaderHelper::SetDlcInfoData(const KILinDLCInfo* pInfo) {
    SetPendingFlag(pInfo, kLinMeasuredDlc);
}

void KLinLogReaderHelper::SetCSInfoData(const KILinChecksumInfo* pInfo) {
    SetPendingFlag(pInfo, kLinMeasuredChecksumModel);
}

template <typename Record>
void KLinLogReaderHelper::ConsumeFlags(Record* pRecord, std::uint8_t flags) {
    if (pRecord != nullptr) {
        const std::uint8_t pending = mPendingFlags.ValueOr(pRecord->mChannel, 0);
        // The bits in `flags` are overwritten, with 0 if nothing is pending, and the record's
        // other bits stay. A checksum error takes just the DLC flag, but a pending checksum model
        // flag is dropped with it, since the whole channel is cleared next.
        pRecord->mMeasuredFlags = static_cast<std::uint8_t>((pRecord->mMeasuredFlags & ~flags) | (pending & flags));
        ClearFlags(pRecord->mChannel);
    }
}

void KLinLogReaderHelper::ConsumeFlags(KILinMessage* pFrame) {
    ConsumeFlags(pFrame, kLinMeasuredDlc | kLinMeasuredChecksumModel);
}

void KLinLogReaderHelper::ConsumeFlags(KILinCRCError* pError) {
    ConsumeFlags(pError, kLinMeasuredDlc);
}

void KLinLogReaderHelper::DiagnosticDataHandling(KILinMessage* pFrame) {
    auto* pAskedFor = pFrame != nullptr ? mReadByIdIdentifiers.Find(pFrame->mChannel) : nullptr;
    if (pAskedFor == nullptr) {
        return;
    }
    // A master request replaces the note, and one that isn't a read by identifier empties it, so
    // that later responses keep their own value. A response doesn't use the note up: several in a
    // row get the same identifier.
    if (pFrame->mId == kLinMasterRequestId) {
        *pAskedFor = GetIdentifierAskedFor(*pFrame);
    } else if (pFrame->mId == kLinSlaveResponseId) {
        pFrame->mReadByIdIdentifier = pAskedFor->value_or(pFrame->mReadByIdIdentifier);
    }
}
