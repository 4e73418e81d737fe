#include "lin/event/LinMessage.h"

#include "host/measurement/EventConsumers.h"
#include "host/measurement/SignalGatherer.h"
#include "lin/base/Initialization.h"

namespace {

class KILinMessageAccessor final : public IMessageAccessor {
public:
    explicit KILinMessageAccessor(const KLinMessage& message) : mMessage(message) { TQAssertInitializedLinDll(); }

    KAppChannel GetAppChannel() const override { return mMessage.GetAppChannel(); }
    std::uint32_t GetId() const override { return mMessage.GetId(); }

private:
    const KLinMessage& mMessage;
};

}  // namespace

void KLinMessage::SetETFAssocData(std::uint8_t index, std::uint8_t etfId) {
    GetRecord().mETFAssocIndex = index;
    GetRecord().mETFId = etfId;
}

void KLinMessage::ResetETFData() {
    SetETF(false);
    SetETFAssocData(KRecord::kETFSingleResponse, kLinUnsetByte);
}

void KLinMessage::GatherAction(const KGatherer& gatherer) const {
    const KILinMessageAccessor accessor(*this);
    if (gatherer.mSignalGatherer.GetCurrentGatherer() == &gatherer) {
        gatherer.mSignalGatherer.GatherMessage(accessor);
    }
}

void KLinMessage::StatisticAction(IStatisticConsumer& consumer) const {
    consumer.CountFrame(GetAppChannel(), GetId(), static_cast<std::uint8_t>(GetDir()), GetMsgTime());
}

HRESULT KLinMessage::GetCountOfEvents(std::uint64_t& count) const {
    const auto value = KSignalGatherer::GetSignalGatherer().GetLastStatisticValue(
        KILinMessageAccessor(*this), KSignalGatherer::KStatisticKind::kFrameCount);
    if (!value) {
        return E_FAIL;
    }
    count = *value;
    return S_OK;
}

std::uint8_t KLinMessage::GetIdForPublisher() const {
    if (IsETFIllegalResponse()) {
        return kLinNoFrameId;
    }
    return IsETFValidSingleResponse() ? GetAssociatedId() : GetId();
}
