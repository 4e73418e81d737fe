#pragma once

#include <string>

#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

/// The frames Status (0x12) and Other (0x13) of one slave, and the event-triggered frame Events (0x30) that carries
/// Status. With `statusId` Status moves to another identifier.
std::string EventTriggeredLdf(int statusId = 0x12);

/// A network of EventTriggeredLdf on channel 1.
class KTriggerFixture : public KNetworkFixture {
protected:
    KTriggerFixture() { LoadText(EventTriggeredLdf()); }
};

/// The record of a frame on channel 1 in the direction given, with the data bytes given.
KILinMessage FrameRecord(std::uint8_t id, std::initializer_list<std::uint8_t> data = {},
                         KLinDirection direction = KLinDirection::kRx);
