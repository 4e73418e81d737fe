#pragma once

#include <array>
#include <memory>
#include <tuple>

#include "lin/event/LinBusEvents.h"
#include "lin/event/LinFrameErrors.h"
#include "lin/event/LinInfoEvents.h"
#include "lin/event/LinMessage.h"
#include "lin/event/LinStateEvents.h"

/// An event of the class that the record's type calls for, or null if that is not the type of a LIN record. The event
/// borrows the record and the analysis data.
std::unique_ptr<KLinEvent> CreateLinEvent(KIGeneralEvent& record, KAnlyzEventData* pAnlyzData = nullptr);

/// A LIN event class and the record type that it is made for.
template <typename Event, KEventType type = typename Event::KRecord().mType>
struct KLinEventClass {
    using KEvent = Event;
    static constexpr KEventType kType = type;
};

/// Every LIN event class, by its record types.
using KLinEventClasses = std::tuple<
    KLinEventClass<KLinMessage>, KLinEventClass<KLinMessage, KEventType::kLinSecondaryMessage>,
    KLinEventClass<KLinSendError>, KLinEventClass<KLinCRCError>, KLinEventClass<KLinReceiveError>,
    KLinEventClass<KLinShortOrSlowResponse>, KLinEventClass<KLinSyncError>, KLinEventClass<KLinWakeupEvent>,
    KLinEventClass<KLinSpikeEvent>, KLinEventClass<KLinLongDominantSignal>, KLinEventClass<KLinUnexpectedWakeupEvent>,
    KLinEventClass<KLinSlaveTimeout>, KLinEventClass<KLinSchedulerModeChange>, KLinEventClass<KLinSleepModeEvent>,
    KLinEventClass<KLinBitDisturbanceEvent>, KLinEventClass<KLinBaudrateEvent>, KLinEventClass<KLinDLCInfo>,
    KLinEventClass<KLinChecksumInfo>, KLinEventClass<KLinStatisticEvent>, KLinEventClass<KLinOsciTriggerEvent>,
    KLinEventClass<KLinCyclicStatusReport>, KLinEventClass<KLinCSModelUpdate>, KLinEventClass<KLinHardwareInfo>>;

/// An array with `Describe<Class>()` of each class of KLinEventClasses, in their order.
template <template <typename> typename Describe>
constexpr auto DescribeLinEventClasses() {
    return []<typename... Classes>(std::tuple<Classes...>*) {
        return std::array{Describe<Classes>::Get()...};
    }(static_cast<KLinEventClasses*>(nullptr));
}
