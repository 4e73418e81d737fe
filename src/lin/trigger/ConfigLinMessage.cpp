#include "lin/trigger/ConfigLinMessage.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "host/base/Check.h"
#include "lin/base/Channel.h"
#include "lin/base/Initialization.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LinDbAbstraction.h"
#include "lin/event/LinMessage.h"
#include "lin/record/ProtectedId.h"

namespace {

using enum KConfigEventMetaType;
using KRelation = KConfigEvent::KIdRelation;

/// The supplier and message id of a sub-identifier as the one value that the host keeps.
constexpr std::uint32_t PartOf(const KLinSubIdentifier& subIdentifier) {
    return static_cast<std::uint32_t>(subIdentifier.mMessageId) << 16 | subIdentifier.mSupplierId;
}

}  // namespace

KConfigLinMessage::KConfigLinMessage() : KConfigLinMessage(false) {}

KConfigLinMessage::KConfigLinMessage(bool considerEventTriggeredFrames)
    : mConsiderEventTriggeredFrames(considerEventTriggeredFrames) {
    TQAssertInitializedLinDll();
}

KConfigLinMessage::KConfigLinMessage(std::uint32_t id, bool considerEventTriggeredFrames)
    : KConfigLinMessage(id, kAnyChannel, considerEventTriggeredFrames) {}

KConfigLinMessage::KConfigLinMessage(std::uint32_t id, KChannel channel, bool considerEventTriggeredFrames)
    : KConfigMessage((TQAssertInitializedLinDll(), id), LinAppChannel(channel)),
      mConsiderEventTriggeredFrames(considerEventTriggeredFrames) {
    SetDirectionToAll();
    UpdateAssociatedFrames();
}

KConfigLinMessage::KConfigLinMessage(std::string_view name, KAppChannel channel, bool considerEventTriggeredFrames)
    : KConfigMessage((TQAssertInitializedLinDll(), name), channel),
      mConsiderEventTriggeredFrames(considerEventTriggeredFrames) {
    SetDirectionToAll();
    UpdateAssociatedFrames();
}

KConfigLinMessage::KConfigLinMessage(const KConfigMessage& message, bool considerEventTriggeredFrames)
    : KConfigMessage(message), mConsiderEventTriggeredFrames(considerEventTriggeredFrames) {
    UpdateAssociatedFrames();
}

KConfigLinMessage::KConfigLinMessage(const KConfigLinMessage& other)
    : KConfigMessage(other),
      KLINPersistentBase(other),
      mConsiderEventTriggeredFrames(other.mConsiderEventTriggeredFrames),
      mAssociatedFrames(other.mAssociatedFrames) {}

std::unique_ptr<KConfigLinMessage> KConfigLinMessage::CreateObject(std::istream& stream,
                                                                   KConfEventOwnerInterface* pOwner,
                                                                   bool considerEventTriggeredFrames) {
    auto pMessage = std::make_unique<KConfigLinMessage>(considerEventTriggeredFrames);
    pMessage->SetOwner(pOwner);
    return pMessage->ReadObject(stream) != 0 ? std::move(pMessage) : nullptr;
}

void KConfigLinMessage::SetDirectionToAll() {
    const KConfigEventMetaTypeValues values = KConfigMessage::GetMetaTypeValues(sDirection);
    if (KConfigMessage::IsMetaTypeWriteable(sDirection) &&
        values.mKind == KConfigEventMetaTypeValues::KKind::kFlagSet) {
        SetDir(values.mFlags);
    }
}

bool KConfigLinMessage::UpdateAssociatedFrames() {
    mAssociatedFrames.clear();
    const KConfigEventMetaTypeVariant channel = Get(sChannel);
    if (!HOST_CHECK_AS(channel.GetType() == KConfigEventMetaTypeVariant::LONG,
                       "var.GetType() == KConfigEventMetaTypeVariant::LONG")) {
        return false;
    }
    const TarnLib::ILINBus* pBus = GetLinBusForChannel(static_cast<KChannel>(channel.GetLong()));
    if (pBus == nullptr) {
        return false;
    }
    for (const TarnLib::ILINFrame* pTriggered : pBus->GetEventTriggeredFrames()) {
        const auto& associated = pTriggered->GetAssociatedFrames();
        if (std::ranges::none_of(associated,
                                 [this](const TarnLib::ILINFrame* pFrame) { return pFrame->GetId() == GetId(); })) {
            continue;
        }
        const KLinSubIdentifier* pSubIdentifier =
            KLinDbAbstraction::GetInstance().GetStdDynamicFrameSubIdentifier(pTriggered);
        mAssociatedFrames.push_back(
            {pTriggered->GetId(), pSubIdentifier != nullptr ? *pSubIdentifier : KLinSubIdentifier{}});
    }
    return !mAssociatedFrames.empty();
}

void KConfigLinMessage::SetId(std::uint32_t id, bool isNotified) {
    KConfigMessage::SetId(id, isNotified);
    UpdateAssociatedFrames();
}

void KConfigLinMessage::SetChannel(KChannel channel) {
    KConfigMessage::SetChannel(channel);
    UpdateAssociatedFrames();
}

void KConfigLinMessage::OnNOChanged() {
    UpdateAssociatedFrames();
    KConfigMessage::OnNOChanged();
}

bool KConfigLinMessage::PassesDirectionTest(KLinDirection direction) const {
    return (sDirMaskToFlagsMap[static_cast<std::uint8_t>(direction) & 0xF] & GetDirFlags()) != 0;
}

bool KConfigLinMessage::PassesSubIdentifierTest(const KLinSubIdentifier& subIdentifier) const {
    return static_cast<std::int8_t>(subIdentifier.mNad) <= 0 ||
           (PartOf(subIdentifier) == GetSubIdentifierPart() && subIdentifier.mNad == GetSubIdentifierNAD());
}

bool KConfigLinMessage::IsConfiguredFrame(const KLinMessageDescriptor& frame) const {
    return frame.GetId() == static_cast<std::uint8_t>(GetId()) && PassesSubIdentifierTest(frame.GetSubIdentifier());
}

bool KConfigLinMessage::PassesEventTriggeredTest(const KLinMessageDescriptor& frame) const {
    if (!mConsiderEventTriggeredFrames) {
        return false;
    }
    const KLinSubIdentifier& subIdentifier = frame.GetSubIdentifier();
    const bool isAssociated = std::ranges::any_of(mAssociatedFrames, [&](const KAssociatedFrame& entry) {
        return entry.mFrameId == frame.GetId() && PartOf(entry.mSubIdentifier) == PartOf(subIdentifier) &&
               entry.mSubIdentifier.mNad == subIdentifier.mNad;
    });
    const auto data = frame.SignalObjectAction();
    return isAssociated && data && !data->empty() && data->front() == LINGetProtectedID(GetId() & kLinMaxFrameId);
}

bool KConfigLinMessage::IsEventConfigured(const KGeneralEvent& event, bool /*isRuntime*/) const {
    const auto* pFrame = dynamic_cast<const KLinMessage*>(&event);
    if (pFrame == nullptr || !event.IsConfigEvent() || !TestEventConfigured(event) ||
        (event.GetType() != KEventType::kLinMessage && event.GetType() != KEventType::kLinSecondaryMessage) ||
        !PassesDirectionTest(pFrame->GetDir())) {
        return false;
    }
    return IsConfiguredFrame(*pFrame) || PassesEventTriggeredTest(*pFrame);
}

KConfigEvent::KIdRelation KConfigLinMessage::GetIdRelation(const KGeneralEvent& event) const {
    const auto* pFrame = dynamic_cast<const KLinMessage*>(&event);
    if (pFrame == nullptr || !TestEventConfigured(event) || !PassesDirectionTest(pFrame->GetDir())) {
        return KRelation::kUnrelated;
    }
    if (PassesEventTriggeredTest(*pFrame)) {
        return KRelation::kConfigured;
    }
    if (pFrame->GetId() < GetId()) {
        return KRelation::kBelow;
    }
    if (pFrame->GetId() > GetId()) {
        return KRelation::kAbove;
    }
    return PassesSubIdentifierTest(pFrame->GetSubIdentifier()) ? KRelation::kConfigured : KRelation::kUnrelated;
}

std::unique_ptr<KConfigEvent> KConfigLinMessage::Clone() const {
    return std::make_unique<KConfigLinMessage>(*this);
}

std::unique_ptr<KGeneralEvent> KConfigLinMessage::CreateKGeneralEvent() const {
    if (!HasValidId()) {
        return nullptr;
    }
    auto pFrame = std::make_unique<KLinMessage>();
    if (!pFrame->HasRecord()) {
        return nullptr;
    }
    KILinMessage& record = pFrame->GetRecord();
    record.SetIdWithParityCheck(static_cast<std::uint8_t>(GetDbMessage().GetId()));
    record.mTimeStamp = 0;
    record.mChannel = GetChannel();
    record.mDir = static_cast<KLinDirection>(sFlagsToDirMaskMap[GetDirFlags() & 0xF]);
    record.mDlc = kLinPlaceholderDlc;
    record.mRTR = (GetDirFlags() & kRemoteFlag) != 0;
    record.mData[0] = 0;
    return pFrame;
}

KConfigEventMetaTypes KConfigLinMessage::GetMetaTypes() const {
    return {sId, sName, sType, sDlc, sChannel, sDirection, sDatabaseName, sBusType};
}

KConfigEventMetaTypeValues KConfigLinMessage::GetMetaTypeValues(KConfigEventMetaType type) const {
    if (!HasMetaType(type)) {
        return {};
    }
    switch (type) {
        case sId:
            return KConfigEventMetaTypeValues::Range(0, kLinMaxFrameId);
        case sDlc:
            return KConfigEventMetaTypeValues::Range(0, kLinMaxDataBytes);
        case sDirection:
            return KConfigEventMetaTypeValues::FlagSet(kRX | kTX);
        case sName:
        case sType:
        case sDatabaseName:
            return KConfigEventMetaTypeValues::Free();
        default:
            return KConfigMessage::GetMetaTypeValues(type);
    }
}

bool KConfigLinMessage::Compare(const KConfigEvent& other) const {
    const auto* pOther = dynamic_cast<const KConfigMessage*>(&other);
    return pOther != nullptr && GetConfigEventType() == other.GetConfigEventType() &&
           KConfigMessage::operator==(*pOther) && GetSubIdentifierPart() == pOther->GetSubIdentifierPart() &&
           GetSubIdentifierNAD() == pOther->GetSubIdentifierNAD();
}
