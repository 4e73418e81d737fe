#include "lin/event/LinEvents.h"

namespace {

struct KEventClass {
    KEventType mType;
    std::unique_ptr<KLinEvent> (*mpCreate)(KIGeneralEvent&, KAnlyzEventData*);
};

template <typename Event>
constexpr KEventClass Describe(KEventType type = typename Event::KRecord().mType) {
    return {type, [](KIGeneralEvent& record, KAnlyzEventData* pAnlyzData) -> std::unique_ptr<KLinEvent> {
                return std::make_unique<Event>(&record, pAnlyzData);
            }};
}

constexpr std::array kEventClasses{
    Describe<KLinMessage>(),
    Describe<KLinMessage>(KEventType::kLinSecondaryMessage),
    Describe<KLinSendError>(),
    Describe<KLinCRCError>(),
    Describe<KLinReceiveError>(),
    Describe<KLinShortOrSlowResponse>(),
    Describe<KLinSyncError>(),
    Describe<KLinWakeupEvent>(),
    Describe<KLinSpikeEvent>(),
    Describe<KLinLongDominantSignal>(),
    Describe<KLinUnexpectedWakeupEvent>(),
    Describe<KLinSlaveTimeout>(),
    Describe<KLinSchedulerModeChange>(),
    Describe<KLinSleepModeEvent>(),
    Describe<KLinBitDisturbanceEvent>(),
    Describe<KLinBaudrateEvent>(),
    Describe<KLinDLCInfo>(),
    Describe<KLinChecksumInfo>(),
    Describe<KLinStatisticEvent>(),
    Describe<KLinOsciTriggerEvent>(),
    Describe<KLinCyclicStatusReport>(),
    Describe<KLinCSModelUpdate>(),
    Describe<KLinHardwareInfo>(),
};

}  // namespace

std::unique_ptr<KLinEvent> CreateLinEvent(KIGeneralEvent& record, KAnlyzEventData* pAnlyzData) {
    const auto found = std::ranges::find(kEventClasses, record.mType, &KEventClass::mType);
    return found != kEventClasses.end() ? found->mpCreate(record, pAnlyzData) : nullptr;
}
