// Where each kind of LIN bus event begins and ends for the trace, and whether what follows it closes a slot.

#include "host/base/Saturate.h"
#include "lin/event/LinBusEvents.h"
#include "lin/event/LinFrameErrors.h"
#include "lin/event/LinMessage.h"

namespace {

template <typename Event>
ITraceLineEventSpecificData* CreateData(const Event& event, ITraceLineEventSpecificDataExtender* pExtender,
                                        ITraceLineEventSpecificData* pData, int create, std::int64_t end,
                                        bool isSofForSlotDelay, std::int64_t start = 0) {
    // The start and the flag change places here: the helper takes the start last so that it can
    // default to 0. A bool and an integer convert to each other silently, so a mix-up would still
    // compile.
    return event.CreateEventSpecificDataInternal(pExtender, pData, create, end, start, isSofForSlotDelay);
}

/// A frame lasts until the stop bit of its checksum.
template <typename Frame>
std::int64_t GetEndOfFrame(const Frame& frame) {
    // Saturates, so an extreme time stays at the limit of the type instead of overflowing. An end
    // of 5000000 and a stop bit offset of 20000 give 5020000.
    return SaturatingAdd(frame.GetEOF(), frame.GetEarlyStopbitOffsetResponse());
}

}  // namespace

ITraceLineEventSpecificData* KLinMessage::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                  ITraceLineEventSpecificData* pData,
                                                                  int create) const {
    // The start stays at its default of 0, and the flag lets the next event's start close this
    // frame's slot.
    return CreateData(*this, pExtender, pData, create, GetEndOfFrame(*this), true);
}

ITraceLineEventSpecificData* KLinCRCError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                   ITraceLineEventSpecificData* pData,
                                                                   int create) const {
    // A frame with a wrong checksum still has a whole response, so it ends and closes its slot
    // just as a good one does.
    return CreateData(*this, pExtender, pData, create, GetEndOfFrame(*this), true);
}

ITraceLineEventSpecificData* KLinSendError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                    ITraceLineEventSpecificData* pData,
                                                                    int create) const {
    // No response followed, so the event ends with its header. The slot itself was opened properly
    // and can still be measured up to the next event.
    return CreateData(*this, pExtender, pData, create, GetEndOfHeader(), true);
}

// The end is given as 0, which stands for unknown. Of the events here, this is the one that passes
// a start of its own, taken from the byte where reception began to fail.
ITraceLineEventSpecificData* KLinReceiveError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                       ITraceLineEventSpecificData* pData,
                                                                       int create) const {
    // After a broken header no slot can be measured up to the event that follows.
    return CreateData(*this, pExtender, pData, create, 0, !IsHeaderError(), GetStartOfByte());
}

ITraceLineEventSpecificData* KLinSyncError::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                    ITraceLineEventSpecificData* pData,
                                                                    int create) const {
    // Neither an end nor a slot: the end stays unknown, and the next event's start yields no slot
    // delay or interframe space.
    return CreateData(*this, pExtender, pData, create, 0, false);
}

ITraceLineEventSpecificData* KLinSpikeEvent::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                     ITraceLineEventSpecificData* pData,
                                                                     int create) const {
    // The event's own time serves as its end. A spike opens no slot, so the flag is false.
    return CreateData(*this, pExtender, pData, create, GetMsgTimeNS(), false);
}

ITraceLineEventSpecificData* KLinWakeupEvent::CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                                      ITraceLineEventSpecificData* pData,
                                                                      int create) const {
    // Like the spike, a wake-up signal is over at its own time and belongs to no slot.
    return CreateData(*this, pExtender, pData, create, GetMsgTimeNS(), false);
}

ITraceLineEventSpecificData* KLinLongDominantSignal::CreateEventSpecificData(
    ITraceLineEventSpecificDataExtender* pExtender, ITraceLineEventSpecificData* pData, int create) const {
    // While the signal still lasts, its end isn't known and 0 is passed; the event that reports it
    // finished gives its own time.
    const bool isFinished = GetDomSigType() == KType::kFinished;
    return CreateData(*this, pExtender, pData, create, isFinished ? GetMsgTimeNS() : 0, false);
}
