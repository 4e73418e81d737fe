/*
 * Joins the diagnostic frames on the bus into whole transport messages during a replay.
 * DoInitMeasurement builds the table from channel and NAD to description; after that
 * MainDispatcher picks a connection for each frame, looks up its node and feeds the connection's
 * state. Once the state is complete, Deliver takes the payload to the host and down the chain.
 * Frames are forwarded whether or not they belong to a message.
 */
#include "lin/log/replay/LINtpObserver.h"

#include "host/base/DiagnosticIds.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/event/LinTPEvent.h"

namespace {

using NDiagnosticServices::kFunctionalNAD;

/// The high nibble of the protocol control byte.
enum class KFrameType : std::uint8_t { kSingle = 0, kFirst = 1, kConsecutive = 2 };

std::uint8_t GetNad(const KILinMessage& frame) {
    // The length test also covers an empty frame, whose 0 then counts as no connection.
    return frame.mDlc >= 1 ? frame.mData[0] : 0;
}

/// Functional requests came with LIN 2.1.
bool TakesFunctionalRequests(const KDiagDescription& description) {
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(description.mChannel.mChannel);
    const auto* pSlave = pBus != nullptr ? pBus->GetSlaveNodes().Find(description.mNodeName) : nullptr;
    return pSlave != nullptr && pSlave->GetBaseProtocolVersion() >= TarnLib::LINBaseProtocolVersion::k2_1;
}

}  // namespace

// A consecutive frame with the expected number extends the message; another eight-byte frame first
// clears the state and may then start a new one. For a first frame with 0x10 0x14 behind the NAD,
// the length is 20: it brings 5 bytes, and three consecutive frames add 6, 6 and 3.
void KLinTPConnectionState::AppendTPFrame(const KILinMessage& frame) {
    if (frame.mDlc != kLinMaxDataBytes) {
        return;
    }
    const auto type = static_cast<KFrameType>(frame.mData[1] >> 4);
    const std::uint8_t nibble = frame.mData[1] & 0xF;
    const auto bytes = std::span(frame.mData).subspan(2);
    if (type == KFrameType::kConsecutive && nibble == mNextSequenceNumber) {
        // The number has four bits, so 15 is followed by 0. While idle, 0xFF is expected, which no
        // nibble can equal.
        mNextSequenceNumber = (nibble + 1) & 0xF;
        Append(bytes);
        return;
    }

    *this = {};
    if (type == KFrameType::kSingle && nibble <= bytes.size()) {
        mLength = nibble;
        Append(bytes);
    } else if (type == KFrameType::kFirst) {
        const auto length = static_cast<std::uint16_t>(nibble << 8 | bytes.front());
        // A length below the five bytes at hand doesn't fit a first frame, and the state stays
        // idle.
        if (const auto firstBytes = bytes.subspan(1); length >= firstBytes.size()) {
            mLength = length;
            mNextSequenceNumber = 1;
            Append(firstBytes);
        }
    }
}

void KLinTPConnectionState::Append(std::span<const std::uint8_t> bytes) {
    // Cuts off the filler at the end of the last frame. The payload never exceeds mLength, so the
    // subtraction can't wrap.
    const auto wanted = bytes.first(std::min(bytes.size(), mLength - mPayload.size()));
    mPayload.insert(mPayload.end(), wanted.begin(), wanted.end());
}

std::vector<std::uint8_t> KLinTPConnectionState::TakePayload() {
    return std::exchange(*this, {}).mPayload;
}

KRNTLINtpObserver& KRNTLINtpObserver::operator=(const KRNTLINtpObserver& other) {
    if (this != &other) {
        KRNTransferbox::operator=(other);
        mConnections.Fill({});
        mDescriptions = other.mDescriptions;
    }
    return *this;
}

void KRNTLINtpObserver::Reset() {
    mConnections.Fill({});
    mDescriptions.Fill({});
}

// Nodes flagged as functional are collected first and entered last, so they win the functional NAD
// over nodes that get it through their protocol version. Among several flagged nodes of a channel,
// the last one stays.
void KRNTLINtpObserver::DoInitMeasurement() {
    Reset();
    std::map<KChannel, std::shared_ptr<const KDiagDescription>> functional;
    for (const auto& pDescription : TQModules::GetDiagCallbacks().GetDescriptions()) {
        const auto [channel, busType] = pDescription->mChannel;
        auto* pByNad = mDescriptions.Find(channel);
        if (pDescription->mIsExcluded || busType != KBusType::kLin || pByNad == nullptr) {
            continue;
        }
        (*pByNad)[pDescription->mNad] = pDescription;
        if (pDescription->mIsFunctional) {
            functional[channel] = pDescription;
        }
        if (TakesFunctionalRequests(*pDescription)) {
            (*pByNad)[kFunctionalNAD] = pDescription;
        }
    }
    for (const auto& [channel, pDescription] : functional) {
        (*mDescriptions.Find(channel))[kFunctionalNAD] = pDescription;
    }
}

KRNTLINtpObserver::KConnection KRNTLINtpObserver::GetConnection(const KILinMessage& frame) {
    if (frame.mId == kLinSlaveResponseId) {
        return kResponseConnection;
    }
    // A NAD of 0 comes out as kNoConnection by itself, since both have that value.
    return frame.mId == kLinMasterRequestId && GetNad(frame) <= kFunctionalNAD ? GetNad(frame) : kNoConnection;
}

const KDiagDescription* KRNTLINtpObserver::FindDescription(const KILinMessage& frame) const {
    const auto* pByNad = mDescriptions.Find(frame.mChannel);
    if (pByNad == nullptr) {
        return nullptr;
    }
    const auto found = pByNad->find(GetNad(frame));
    return found != pByNad->end() ? found->second.get() : nullptr;
}

bool KRNTLINtpObserver::MainDispatcher(KGeneralEvent& event) {
    if (event.GetType() == KEventType::kLinMessage) {
        const auto& frame = static_cast<const KILinMessage&>(event.GetRecord());
        const KConnection connection = GetConnection(frame);
        if (const KDiagDescription* pDescription = connection != kNoConnection ? FindDescription(frame) : nullptr) {
            // Not tested for null: FindDescription has found the channel in mDescriptions, and
            // both tables have to cover the same channels.
            KLinTPConnectionState& state = (*mConnections.Find(frame.mChannel))[connection];
            state.AppendTPFrame(frame);
            if (state.IsComplete()) {
                // The temporary payload lives until Deliver returns, and the state is idle again
                // before anything is forwarded.
                return Deliver(event, state.TakePayload(), *pDescription);
            }
        }
    }
    return Forward(event);
}

// Needs a payload that isn't empty, because it reads the first byte; IsComplete ensures that.
// Without memory for the event, just the frame goes on and the host isn't told.
bool KRNTLINtpObserver::Deliver(KGeneralEvent& frameEvent, std::span<const std::uint8_t> payload,
                                const KDiagDescription& description) {
    const NSystemBuffer::KBlock pMemory(NSystemBuffer::Allocate(KILinTPEvent::SizeFor(payload.size())));
    if (!pMemory) {
        return Forward(frameEvent);
    }
    const auto& frame = static_cast<const KILinMessage&>(frameEvent.GetRecord());
    KAnlyzEventData anlyzData;
    KLinTPEvent message(InitLinTPRecord(pMemory.get(), frame.mChannel, GetNad(frame), payload.front(),
                                        frame.mId == kLinMasterRequestId, payload.data(), payload.size()),
                        &anlyzData);
    message.SetMsgTimeNS(frameEvent.GetMsgTimeNS());

    TQModules::GetDiagCallbacks().OnTransportMessage(message, description);
    const bool isAccepted = Forward(frameEvent);
    // Forward has to stand first: with isAccepted in front, a refused frame would keep the message
    // from being sent.
    return Forward(message) && isAccepted;
}

// The caller has to expect null, which also results from an empty list of descriptions.
std::unique_ptr<KRuntimeNode> CreateLINtpObserver(int threadIndex) {
    TQAssertInitializedLinDll();
    const auto isLin = [](const auto& pDescription) { return pDescription->mChannel.mBusType == KBusType::kLin; };
    if (std::ranges::none_of(TQModules::GetDiagCallbacks().GetDescriptions(), isLin)) {
        return nullptr;
    }
    return std::make_unique<KRNTLINtpObserver>(threadIndex, std::string());
}
