// The trace answers that are still to be written; until then each answers as the class above it does.

#include "lin/event/LinEvents.h"
#include "lin/event/LinTPEvent.h"

// The class name in front of the call matters: it binds to the base version directly. A plain
// GetItem(column, item) would call this function again and never return. The same holds for the
// other forwarding functions below.
int KLinEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KGeneralMessageEventExt::GetItem(column, item);
}
// Display attributes of the bus events, frames and frame errors below pass through here on their
// way to the general message event, so a change here colours all those lines.
void KLinEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KGeneralMessageEventExt::GetDisplayAttributes(attributes);
}
// Sub-lines have their own attribute type and their own path; what GetDisplayAttributes sets for
// the line isn't applied here.
void KLinEvent::SublineGetDisplayAttributes(const KTraceControlSublineInformation& info,
                                            KTraceViewLineDisplayAttributes& attributes) const {
    KGeneralMessageEventExt::SublineGetDisplayAttributes(info, attributes);
}

// A step on the path of several event types: a column asked of a wake-up event runs through
// KLinWakeupEvent, KLinBusEvent and KLinEvent to KGeneralMessageEventExt, and the result comes
// back unchanged.
int KLinBusEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinEvent::GetItem(column, item);
}
// Extender, existing data and the create flag go up untouched, and the pointer that comes back is
// handed on without being kept or freed. This path doesn't call CreateEventSpecificDataInternal.
ITraceLineEventSpecificData* KLinBusEvent::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                   ITraceLineEventSpecificData* pData,
                                                                   int create) const {
    return KLinEvent::CreateEventSpecificData(pExtender, pData, create);
}
void KLinBusEvent::TraceBoxAction(ITraceRuntime* pRuntime) const {
    KLinEvent::TraceBoxAction(pRuntime);
}
// The answer is null for every input, and neither of the two 64-bit references is written. A
// caller must give them values beforehand if it reads them afterwards.
ITraceLineEventSpecificData* KLinBusEvent::CreateEventSpecificDataInternal(ITraceLineEventSpecificDataExtender*,
                                                                           ITraceLineEventSpecificData*, int,
                                                                           std::int64_t&, std::int64_t&, bool) const {
    return nullptr;
}
// Gives an empty string for every rate, zero and negative ones included, so text built around the
// result has to read well without it.
std::string KLinBusEvent::PrintBaudrate(double) {
    return {};
}
std::string KLinBusEvent::PrintBaudrateWithDeviation(double, double) {
    return {};
}
std::string KLinBusEvent::PrintMilliseconds(std::int64_t) {
    return {};
}
// Unlike PrintMilliseconds this is a const member, so it needs an event to be called on and may
// read that event's state.
std::string KLinBusEvent::PrintMillisecondsAndBits(std::int64_t) const {
    return {};
}
std::string KLinBusEvent::PrintMicrosecondsAndBits(std::int64_t) const {
    return {};
}
std::string KLinBusEvent::PrintPercentage(double) {
    return {};
}
// Returns 0 and leaves the item as it was, so anything a caller put into it earlier is still there
// after the call.
int KLinBusEvent::GetStartOfFrameAsStr(KTraceControlLineItem&, std::int64_t) const {
    return 0;
}
int KLinBusEvent::GetBusIdleAsStr(KTraceControlLineItem&, std::int64_t) const {
    return 0;
}

// Both KLinSyncError and KLinMessageDescriptor forward to this function. A column answered here
// therefore appears for sync errors and for every frame event that reaches the descriptor.
int KLinSynchFieldEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinBusEvent::GetItem(column, item);
}

// Goes through KLinSynchFieldEvent rather than straight to KLinBusEvent, so that columns answered
// for the sync field hold for its errors too.
int KLinSyncError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinSynchFieldEvent::GetItem(column, item);
}
// Name lookup starts in KLinSynchFieldEvent and goes on into its bases, so the call reaches the
// nearest version above this class, wherever that is defined.
void KLinSyncError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinSynchFieldEvent::GetDisplayAttributes(attributes);
}
// The int is passed on as it comes, not reduced to a bool, so a value other than 0 or 1 would
// reach the caller intact.
int KLinSyncError::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinSynchFieldEvent::ShallBeShown(pRuntime);
}
ITraceLineEventSpecificData* KLinSyncError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                    ITraceLineEventSpecificData* pData,
                                                                    int create) const {
    return KLinSynchFieldEvent::CreateEventSpecificData(pExtender, pData, create);
}

// Wake-ups have no sync field, and their columns accordingly come from KLinBusEvent without
// passing KLinSynchFieldEvent.
int KLinWakeupEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinBusEvent::GetItem(column, item);
}
void KLinWakeupEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinBusEvent::GetDisplayAttributes(attributes);
}
int KLinWakeupEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinBusEvent::ShallBeShown(pRuntime);
}
ITraceLineEventSpecificData* KLinWakeupEvent::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                      ITraceLineEventSpecificData* pData,
                                                                      int create) const {
    return KLinBusEvent::CreateEventSpecificData(pExtender, pData, create);
}

// Spikes stand beside wake-ups, not below them: a column added to KLinWakeupEvent doesn't show
// here, while one added to KLinBusEvent shows in both.
int KLinSpikeEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinBusEvent::GetItem(column, item);
}
void KLinSpikeEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinBusEvent::GetDisplayAttributes(attributes);
}
int KLinSpikeEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinBusEvent::ShallBeShown(pRuntime);
}
ITraceLineEventSpecificData* KLinSpikeEvent::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                     ITraceLineEventSpecificData* pData,
                                                                     int create) const {
    return KLinBusEvent::CreateEventSpecificData(pExtender, pData, create);
}

// Takes the same path as spikes and wake-ups, so KLinBusEvent is the one place for a column that
// all of these should share.
int KLinLongDominantSignal::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinBusEvent::GetItem(column, item);
}
void KLinLongDominantSignal::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinBusEvent::GetDisplayAttributes(attributes);
}
int KLinLongDominantSignal::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinBusEvent::ShallBeShown(pRuntime);
}
ITraceLineEventSpecificData* KLinLongDominantSignal::CreateEventSpecificData(
    ITraceLineEventSpecificDataExtender* pExtender, ITraceLineEventSpecificData* pData, int create) const {
    return KLinBusEvent::CreateEventSpecificData(pExtender, pData, create);
}

// Forwards to KLinBusEvent, not to KLinWakeupEvent. A column or filter rule given to ordinary
// wake-ups has to be repeated here if unexpected ones are to have it.
int KLinUnexpectedWakeupEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinBusEvent::GetItem(column, item);
}
void KLinUnexpectedWakeupEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinBusEvent::GetDisplayAttributes(attributes);
}
int KLinUnexpectedWakeupEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinBusEvent::ShallBeShown(pRuntime);
}

// Joins the frame events to the sync field's columns; KLinDatabyteTimestampEvent forwards here,
// and through it messages and the response errors.
int KLinMessageDescriptor::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinSynchFieldEvent::GetItem(column, item);
}
// Empty for every frame, with no look into the database; a caller that needs a visible name has to
// supply its own text.
std::string KLinMessageDescriptor::GetDBNameAsString() const {
    return {};
}

// The shared step for messages, CRC, receive and send errors, and short or slow responses. For a
// message the full path is KLinMessage, this class, KLinMessageDescriptor, KLinSynchFieldEvent,
// KLinBusEvent, KLinEvent and KGeneralMessageEventExt, seven calls for one cell.
int KLinDatabyteTimestampEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinMessageDescriptor::GetItem(column, item);
}
// False means that neither the text nor the duration was written. Callers have to test the result
// before they use either; the same goes for the response functions that follow.
bool KLinDatabyteTimestampEvent::GetFrameDurationAsString(std::string&, std::int64_t&) const {
    return false;
}
bool KLinDatabyteTimestampEvent::GetResponseDurationAsString(std::string&, std::int64_t, std::int64_t&) const {
    return false;
}
// The tolerance comes back as a double beside the text; with false it keeps whatever value the
// caller gave it.
bool KLinDatabyteTimestampEvent::GetResponseToleranceAsString(std::string&, std::int64_t, double&) const {
    return false;
}
bool KLinDatabyteTimestampEvent::GetResponseInterbytesAsString(std::string&, std::int64_t) const {
    return false;
}
bool KLinDatabyteTimestampEvent::GetResponseBaudrateAsString(std::string&, std::uint32_t) const {
    return false;
}
// Answers with an int like the column functions, where the duration functions above use a bool; 0
// goes with an untouched item.
int KLinDatabyteTimestampEvent::GetSlotDelayAsStr(KTraceControlLineItem&) const {
    return 0;
}
// The two times don't influence the answer: it is 0 for any pair, equal or reversed ones included.
int KLinDatabyteTimestampEvent::GetInterframeSpaceAsStr(KTraceControlLineItem&, std::int64_t, std::int64_t) const {
    return 0;
}
// Empty for every publisher type, which differs from the "Unknown node" that NADToString gives for
// a NAD without a node.
std::string KLinDatabyteTimestampEvent::GetPublisherAsString(std::uint8_t, KPublisherType, std::uint8_t, bool) const {
    return {};
}

// Doesn't draw on GetReconfDescription, so a node-configuration frame has an empty name here like
// any other frame.
std::string KLinMessage::GetNameAsString() const {
    return {};
}
std::string KLinMessage::GetEventTypeAsString() const {
    return {};
}
// The same flag for every message, whatever its id, direction or content. It is the one fixed
// answer here that isn't zero, false, null or empty.
int KLinMessage::GetFilterFlag() const {
    return 1;
}
// Applies to messages alone: the error events forward to KLinDatabyteTimestampEvent themselves, so
// a column answered here doesn't reach them.
int KLinMessage::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinDatabyteTimestampEvent::GetItem(column, item);
}
void KLinMessage::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinDatabyteTimestampEvent::GetDisplayAttributes(attributes);
}
int KLinMessage::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinDatabyteTimestampEvent::ShallBeShown(pRuntime);
}
// The answer is asked per column and passed on as an int; CRC errors and short or slow responses
// take the same step up.
int KLinMessage::ColumnSupportsByteColoring(KTraceControlColumn column) const {
    return KLinDatabyteTimestampEvent::ColumnSupportsByteColoring(column);
}
ITraceLineEventSpecificData* KLinMessage::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                  ITraceLineEventSpecificData* pData,
                                                                  int create) const {
    return KLinDatabyteTimestampEvent::CreateEventSpecificData(pExtender, pData, create);
}
// Returns 0 without writing the list item, so the caller must not read a symbol from it.
int KLinMessage::GetSymbolicEvent(KSymbolListItem&) const {
    return 0;
}
// Neither the index nor the sort criteria changes the answer, so a loop that runs until 0 comes
// back ends at its first call.
int KLinMessage::GetSymbolicSignal(int, KTraceControlSignalSortCriteria, KSymbolListItem&) const {
    return 0;
}

// A CRC error isn't treated as a message: it skips KLinMessage and shares only what
// KLinDatabyteTimestampEvent and the classes above it answer.
int KLinCRCError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinDatabyteTimestampEvent::GetItem(column, item);
}
void KLinCRCError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinDatabyteTimestampEvent::GetDisplayAttributes(attributes);
}
int KLinCRCError::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinDatabyteTimestampEvent::ShallBeShown(pRuntime);
}
// Passes the create flag on unread; whether data is made or only looked up is decided further up.
ITraceLineEventSpecificData* KLinCRCError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                   ITraceLineEventSpecificData* pData,
                                                                   int create) const {
    return KLinDatabyteTimestampEvent::CreateEventSpecificData(pExtender, pData, create);
}
int KLinCRCError::ColumnSupportsByteColoring(KTraceControlColumn column) const {
    return KLinDatabyteTimestampEvent::ColumnSupportsByteColoring(column);
}

// Its own function rather than a forward, so the type text of a receive error is independent of
// those of messages and send errors.
std::string KLinReceiveError::GetEventTypeAsString() const {
    return {};
}
int KLinReceiveError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinDatabyteTimestampEvent::GetItem(column, item);
}
void KLinReceiveError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinDatabyteTimestampEvent::GetDisplayAttributes(attributes);
}
// Visibility is decided above this class, so a receive error follows the same rule as a CRC or
// send error.
int KLinReceiveError::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinDatabyteTimestampEvent::ShallBeShown(pRuntime);
}
ITraceLineEventSpecificData* KLinReceiveError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                       ITraceLineEventSpecificData* pData,
                                                                       int create) const {
    return KLinDatabyteTimestampEvent::CreateEventSpecificData(pExtender, pData, create);
}

std::string KLinSendError::GetEventTypeAsString() const {
    return {};
}
// Same step up as for receive errors; a column that only send errors should have belongs here,
// before the forward.
int KLinSendError::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinDatabyteTimestampEvent::GetItem(column, item);
}
void KLinSendError::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinDatabyteTimestampEvent::GetDisplayAttributes(attributes);
}
int KLinSendError::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinDatabyteTimestampEvent::ShallBeShown(pRuntime);
}
ITraceLineEventSpecificData* KLinSendError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                    ITraceLineEventSpecificData* pData,
                                                                    int create) const {
    return KLinDatabyteTimestampEvent::CreateEventSpecificData(pExtender, pData, create);
}

// Short or slow responses get their columns like the other response errors, through
// KLinDatabyteTimestampEvent.
int KLinShortOrSlowResponse::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinDatabyteTimestampEvent::GetItem(column, item);
}
void KLinShortOrSlowResponse::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinDatabyteTimestampEvent::GetDisplayAttributes(attributes);
}
int KLinShortOrSlowResponse::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinDatabyteTimestampEvent::ShallBeShown(pRuntime);
}
int KLinShortOrSlowResponse::ColumnSupportsByteColoring(KTraceControlColumn column) const {
    return KLinDatabyteTimestampEvent::ColumnSupportsByteColoring(column);
}

// Forwards straight to KLinEvent, as do the scheduler, sleep-mode and bit-disturbance events
// below. Columns answered in KLinBusEvent therefore don't reach these four.
int KLinSlaveTimeout::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinEvent::GetItem(column, item);
}
void KLinSlaveTimeout::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinEvent::GetDisplayAttributes(attributes);
}
int KLinSlaveTimeout::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinEvent::ShallBeShown(pRuntime);
}
// Also passes KLinBusEvent by, so an action added there for bus events isn't run for a slave
// timeout.
void KLinSlaveTimeout::TraceBoxAction(ITraceRuntime* pRuntime) const {
    KLinEvent::TraceBoxAction(pRuntime);
}

// Reaches the general message event in two steps, KLinEvent and then KGeneralMessageEventExt,
// without any frame column on the way.
int KLinSchedulerModeChange::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinEvent::GetItem(column, item);
}
void KLinSchedulerModeChange::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinEvent::GetDisplayAttributes(attributes);
}
int KLinSchedulerModeChange::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinEvent::ShallBeShown(pRuntime);
}
void KLinSchedulerModeChange::TraceBoxAction(ITraceRuntime* pRuntime) const {
    KLinEvent::TraceBoxAction(pRuntime);
}

int KLinSleepModeEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinEvent::GetItem(column, item);
}
void KLinSleepModeEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinEvent::GetDisplayAttributes(attributes);
}
// Hands the runtime pointer on without reading it, so this step sets no condition of its own on
// it.
int KLinSleepModeEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinEvent::ShallBeShown(pRuntime);
}
void KLinSleepModeEvent::TraceBoxAction(ITraceRuntime* pRuntime) const {
    KLinEvent::TraceBoxAction(pRuntime);
}

// A bit disturbance is handled as an event beside the frames, not as a frame error, so it gets
// none of the columns of KLinDatabyteTimestampEvent.
int KLinBitDisturbanceEvent::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KLinEvent::GetItem(column, item);
}
void KLinBitDisturbanceEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinEvent::GetDisplayAttributes(attributes);
}
int KLinBitDisturbanceEvent::ShallBeShown(ITraceRuntime* pRuntime) const {
    return KLinEvent::ShallBeShown(pRuntime);
}
void KLinBitDisturbanceEvent::TraceBoxAction(ITraceRuntime* pRuntime) const {
    KLinEvent::TraceBoxAction(pRuntime);
}

// An empty string stands for every table, so the description can't be used to tell two mode
// changes apart.
std::string KLinSchedulerModeChange::GetTableDescription() const {
    return {};
}
std::string KLinSleepModeEvent::GetEventTypeAsString() const {
    return {};
}
std::string KLinBitDisturbanceEvent::GetDescription() const {
    return {};
}

// Transport-protocol events rest on KGeneralEvent, not on KLinEvent. A change made in KLinEvent
// for all LIN lines has to be made here as well.
int KLinTPEventBase::GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const {
    return KGeneralEvent::GetItem(column, item);
}
void KLinTPEventBase::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KGeneralEvent::GetDisplayAttributes(attributes);
}
// Goes through KLinTPEventBase instead of calling KGeneralEvent directly, so attributes set in the
// base hold for this event too.
void KLinTPEvent::GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const {
    KLinTPEventBase::GetDisplayAttributes(attributes);
}
