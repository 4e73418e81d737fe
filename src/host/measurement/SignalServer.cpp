#include "host/measurement/SignalServer.h"

#include "host/database/Bus.h"
#include "host/measurement/GeneralEvent.h"

namespace {

std::uint64_t MakeKey(KAppChannel channel, std::uint32_t slotId) {
    return static_cast<std::uint64_t>(channel.mBusType) << 48 | std::uint64_t{channel.mChannel} << 32 | slotId;
}

}  // namespace

namespace SignalServer {

KSignal::~KSignal() {
    std::erase_if(KVellumSignalDefinitionModule::Instance().mSignals,
                  [this](const auto& entry) { return entry.second == this; });
}

void KSignal::RegisterHandler(ISignalHandler& handler, int context) {
    mpHandler = &handler;
    mContext = context;
}

void KSignal::Update(std::uint32_t slotId, std::span<const std::uint8_t> data) {
    // The answer to an event-triggered header names its frame in the first byte.
    const bool isOwnFrame = slotId == mFrameId || (!data.empty() && (data.front() & kLinMaxFrameId) == mFrameId);
    const std::optional<std::uint64_t> raw = isOwnFrame ? mMapping.ReadRaw(data) : std::nullopt;
    if (!raw) {
        return;
    }
    if (!mMapping.GetSignal().IsByteArray()) {
        mValue = static_cast<std::int32_t>(*raw);
    }
    if (mpHandler != nullptr) {
        mpHandler->OnSignalValue(*this, mContext);
    }
}

}  // namespace SignalServer

KVellumSignalDefinitionModule& KVellumSignalDefinitionModule::Instance() {
    // Never destroyed: signals may go in exit-time destructors.
    static auto& sInstance = *new KVellumSignalDefinitionModule;
    return sInstance;
}

std::unique_ptr<SignalServer::KSignal> KVellumSignalDefinitionModule::GetSignal(KAppChannel channel,
                                                                                const TarnLib::ILINFrame& frame,
                                                                                const TarnLib::IMappedSignal& mapping) {
    if (frame.GetId() > kLinMaxFrameId) {
        return nullptr;
    }
    std::unique_ptr<SignalServer::KSignal> pSignal(new SignalServer::KSignal(frame.GetId(), mapping));
    mSignals.emplace(MakeKey(channel, frame.GetId()), pSignal.get());
    for (const TarnLib::ILINFrame* pCarrier : frame.GetBus().GetEventTriggeredFrames()) {
        if (pCarrier->GetAssociatedFrames().Contains(&frame)) {
            mSignals.emplace(MakeKey(channel, pCarrier->GetId()), pSignal.get());
        }
    }
    return pSignal;
}

void KVellumSignalDefinitionModule::ProcessEvent(const KGeneralEvent& event) {
    const KEventType type = event.GetType();
    if (mSignals.empty() || (type != KEventType::kLinMessage && type != KEventType::kLinSecondaryMessage)) {
        return;
    }
    const std::uint32_t slotId = event.GetEventKey();
    for (auto [entry, end] = mSignals.equal_range(MakeKey(event.GetAppChannel(), slotId)); entry != end; ++entry) {
        if (const auto data = event.SignalObjectAction()) {
            entry->second->Update(slotId, *data);
        }
    }
}
