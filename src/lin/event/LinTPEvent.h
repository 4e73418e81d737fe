#pragma once

#include "host/measurement/GeneralEvent.h"
#include "lin/record/TransportRecord.h"

/// A message of the diagnostic transport protocol. It is made by an observer and not by the bus, so it is no
/// KLinEvent, has no channel for filters and is not logged.
class KLinTPEventBase : public KGeneralEvent {
public:
    const KILinTPEvent& GetTPData() const { return static_cast<const KILinTPEvent&>(GetRecord()); }
    KChannel GetChannel() const { return GetTPData().mChannel; }
    std::uint8_t GetNAD() const { return GetTPData().mNAD; }
    std::uint8_t GetSID() const { return GetTPData().mSID; }
    bool IsRequest() const { return GetTPData().mIsRequest != 0; }

    KBool UniqEq(const KGeneralEvent& other) const override;
    KEventClone DoClone() const override = 0;

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    /// The trace leaves transport messages out of its lines.
    int ShallBeShown(ITraceRuntime* /*pRuntime*/) const override { return 0; }

protected:
    KLinTPEventBase(KILinTPEvent* pRecord, KAnlyzEventData* pAnlyzData);
    KLinTPEventBase(const KLinTPEventBase& other);
};

class KLinTPEvent : public KLinTPEventBase {
public:
    /// Borrows both.
    KLinTPEvent(KILinTPEvent* pRecord, KAnlyzEventData* pAnlyzData) : KLinTPEventBase(pRecord, pAnlyzData) {}
    /// With its own copies of the record and the analysis data.
    KLinTPEvent(const KLinTPEvent& other) = default;

    std::size_t GetSizeOfKGeneralEventClass() const override { return sizeof(KLinTPEvent); }
    KEventClone DoClone() const override;

    // Trace
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
};

/// Builds a record at time 0 in `pMemory`, which has KILinTPEvent::SizeFor(length) bytes. A missing payload is
/// reported and left at zero.
KILinTPEvent* InitLinTPRecord(void* pMemory, KChannel channel, std::uint8_t nad, std::uint8_t sid, bool isRequest,
                              const std::uint8_t* pPacketData, std::size_t length);
