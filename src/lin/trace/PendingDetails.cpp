// The detail views, the sub-lines and the decoding of diagnostic frames that are still to be written; until then
// each answers as the class above it does.

#include "lin/event/LinEvents.h"

void KLinSyncError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinSynchFieldEvent::GetDetailViewContent(content);
}

void KLinWakeupEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinBusEvent::GetDetailViewContent(content);
}

void KLinSpikeEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinBusEvent::GetDetailViewContent(content);
}

void KLinLongDominantSignal::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinBusEvent::GetDetailViewContent(content);
}

void KLinUnexpectedWakeupEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinBusEvent::GetDetailViewContent(content);
}

void KLinMessage::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinDatabyteTimestampEvent::GetDetailViewContent(content);
}

void KLinCRCError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinDatabyteTimestampEvent::GetDetailViewContent(content);
}

void KLinReceiveError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinDatabyteTimestampEvent::GetDetailViewContent(content);
}

void KLinSendError::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinDatabyteTimestampEvent::GetDetailViewContent(content);
}

void KLinShortOrSlowResponse::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinDatabyteTimestampEvent::GetDetailViewContent(content);
}

void KLinSlaveTimeout::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinEvent::GetDetailViewContent(content);
}

void KLinSchedulerModeChange::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinEvent::GetDetailViewContent(content);
}

void KLinSleepModeEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinEvent::GetDetailViewContent(content);
}

void KLinBitDisturbanceEvent::GetDetailViewContent(ITraceDetailViewContent& content) const {
    KLinEvent::GetDetailViewContent(content);
}

