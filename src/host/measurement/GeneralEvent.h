#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <type_traits>

#include "host/base/Types.h"
#include "host/log/LogLine.h"
#include "host/measurement/AnlyzEventData.h"
#include "host/measurement/EventClone.h"
#include "host/measurement/EventMemory.h"
#include "host/measurement/EventRecord.h"
#include "host/trace/TraceLine.h"

class IRVFFile;
class KConfigEvent;
class IRuntimeEventHook;
class IStatisticConsumer;
class IWindowBox;
struct KGatherer;

/// The object through which the host sees an event record. As it stands it serves the records that are only a head,
/// such as the start and the stop of a measurement.
class KGeneralEvent : public ITraceLine {
public:
    /// Borrows both; the analysis data may be null.
    KGeneralEvent(KIGeneralEvent* pRecord, KAnlyzEventData* pAnlyzData) : mpRecord(pRecord), mpAnlyzData(pAnlyzData) {}
    KGeneralEvent(const KGeneralEvent&) = delete;
    KGeneralEvent& operator=(const KGeneralEvent&) = delete;
    ~KGeneralEvent() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* pMemory);

    /// False only for an event that was made without a record, or when there was no memory for one. Nothing else
    /// may be asked of such an event.
    bool HasRecord() const { return mpRecord != nullptr; }
    KIGeneralEvent& GetRecord() { return *mpRecord; }
    const KIGeneralEvent& GetRecord() const { return *mpRecord; }
    KEventType GetType() const { return mpRecord->mType; }

    /// May be null.
    KAnlyzEventData* GetAnlyzData() const { return mpAnlyzData; }
    bool IsClone() const { return mIsClone; }

    std::int64_t GetMsgTimeNS() const { return mpRecord->mTimeStamp; }
    void SetMsgTimeNS(std::int64_t time) { mpRecord->mTimeStamp = time; }
    /// In ticks.
    std::int64_t GetMsgTime() const { return NanosecondsToTicks(GetMsgTimeNS()); }

    /// What tells events of one type apart, such as the identifier of a frame.
    virtual std::uint32_t GetEventKey() const { return 0; }
    /// Whether a configured event can stand for this one.
    virtual bool IsConfigEvent() const { return false; }
    /// Whether a filter may stop it.
    virtual bool IsNMFilterable() const { return false; }
    virtual bool IsIgnorableError() const { return false; }
    virtual bool HasChannel() const { return false; }
    /// No channel and no bus type unless HasChannel.
    virtual KAppChannel GetAppChannel() const { return {}; }
    /// Whether `other` is another occurrence of the same thing, whenever it happened.
    virtual KBool UniqEq(const KGeneralEvent& other) const;
    virtual std::uint32_t Hash() const { return static_cast<std::uint32_t>(GetType()); }
    /// Whether it stands for something that was configured and not observed.
    virtual bool IsPlaceholder() const { return false; }

    virtual void GatherAction(const KGatherer& /*gatherer*/) const {}
    virtual void DataWinAction(IWindowBox* /*pBox*/) const {}
    virtual void GraphWinAction(IWindowBox* /*pBox*/) const {}
    virtual void StatisticAction(IStatisticConsumer& /*consumer*/) const {}
    /// The bytes that signals are read from; nothing for an event that has no signals.
    virtual std::optional<std::span<const std::uint8_t>> SignalObjectAction() const { return std::nullopt; }
    /// Whether the hook accepts the event. It is not asked about kinds that it doesn't know.
    virtual bool NETControlAction(IRuntimeEventHook& /*hook*/) { return false; }
    virtual HRESULT GetCountOfEvents(std::uint64_t& /*count*/) const { return E_NOTIMPL; }

    // The dispatcher calls these around the analysis of an event. `mode` is non-zero when the windows follow it too.
    // A false result marks an event that has only fed the thread's services; it is analysed and logged all the same.
    virtual bool PreAnlyzDispatch(int /*mode*/) { return true; }
    virtual void PostAnlyzDispatch(int /*mode*/) {}
    /// In place of PreAnlyzDispatch on the thread of the measurement setup.
    virtual bool PreMSThreadDispatch(int /*mode*/) { return true; }

    virtual std::size_t GetSizeOfKGeneralEventClass() const { return sizeof(KGeneralEvent); }
    /// An estimate of the bytes that the trace spends on the event.
    virtual std::size_t GetMemoryUsage() const;
    /// Throws std::bad_alloc when there is no memory for it.
    virtual KEventClone DoClone() const;

    // Trace
    // The host's answers, for an event that has nothing of its own to show: its time and no more.
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& /*attributes*/) const override {}
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    int GetSingleLineValue(KTraceCell& /*value*/) const override { return 0; }
    int HasSublines(int /*level*/) const override { return 0; }
    int GetSublineCount(int /*level*/) const override { return 0; }
    KTraceControlSublineLayoutIdentifier SublineGetLayout(
        const KTraceControlSublineInformation& /*info*/) const override {
        return KTraceControlSublineLayoutIdentifier::kNoSublines;
    }
    int SublineHasSublines(const KTraceControlSublineInformation& /*info*/) const override { return 0; }
    int SublineGetItem(const KTraceControlSublineInformation& /*info*/, KTraceSublineColumn /*column*/,
                       KTraceViewLineItem& /*item*/) const override {
        return 0;
    }
    int SublineGetSublineCount(const KTraceControlSublineInformation& /*info*/) const override { return 0; }
    void SublineGetDisplayAttributes(const KTraceControlSublineInformation& /*info*/,
                                     KTraceViewLineDisplayAttributes& /*attributes*/) const override {}
    int SublineGetPhysicalValue(const KTraceControlSublineInformation& /*info*/, double& /*value*/) const override {
        return 0;
    }
    int SublineGetName(const KTraceControlSublineInformation& /*info*/, std::string& /*name*/) const override {
        return 0;
    }
    void GetDetailViewContent(ITraceDetailViewContent& /*content*/) const override {}
    int ShallBeShown(ITraceRuntime* /*pRuntime*/) const override { return 1; }
    int ColumnSupportsByteColoring(KTraceControlColumn /*column*/) const override { return 0; }
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* /*pExtender*/,
                                                         ITraceLineEventSpecificData* /*pData*/,
                                                         int /*create*/) const override {
        return nullptr;
    }
    int SupportsEventSpecificData() const override { return 0; }
    int GetDataHighlightingInformation(const std::vector<KTraceSublineIdentifier>& /*sublines*/,
                                       KTraceControlSignalSortCriteria /*criteria*/,
                                       KTraceDataHighlighting& /*highlighting*/) const override {
        return 0;
    }
    int GetSymbolicEvent(KSymbolListItem& /*item*/) const override { return 0; }
    int GetSymbolicSignal(int /*index*/, KTraceControlSignalSortCriteria /*criteria*/,
                          KSymbolListItem& /*item*/) const override {
        return 0;
    }
    void TraceBoxAction(ITraceRuntime* /*pRuntime*/) const override {}

    // Log
    using KPrintMode = ::KPrintMode;
    using KNumberBase = ::KNumberBase;
    /// The event's line of a text log, stamped with `time` in ns. It may end in blanks, and is empty for an event
    /// that is not logged.
    virtual void CoerceToString(KLogLine& buffer, KLogFormat /*format*/, std::int64_t /*time*/) const {
        buffer.front() = '\0';
    }
    /// False if a write failed. An event that is not logged writes nothing.
    virtual bool LogToRVF(IRVFFile& /*file*/) const { return true; }

    // Configured events
    /// The pattern that the user gets on picking the event in the trace; null where the host's generic one serves.
    /// The caller owns it.
    virtual std::unique_ptr<KConfigEvent> GetConfigEvent() const;

protected:
    /// Gives the event a record of its own, a copy of the `size` bytes that begin with `source`.
    void CreateRecord(const KIGeneralEvent& source, std::size_t size);
    /// Gives the event its own copy of the analysis data, if there is any.
    void CreateAnlyzData(const KAnlyzEventData* pSource);

    /// Builds an Event, its record, its reference count and its analysis data in a single allocation.
    template <typename Event, typename Record>
    KEventClone CloneInOneBlock(std::size_t recordSize = sizeof(Record)) const {
        static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) <= alignof(Event));
        const KCloneBlock block = AllocateCloneBlock(sizeof(Event), recordSize);
        KGeneralEvent* pClone = ::new (block.mpObject) Event(static_cast<Record*>(block.mpRecord), block.mpAnlyzData);
        pClone->mIsClone = true;
        return {pClone, block.mpCount};
    }

private:
    struct KCloneBlock {
        void* mpObject;
        void* mpRecord;
        KEventClone::KCount* mpCount;
        KAnlyzEventData* mpAnlyzData;
    };

    /// All but the object is filled in.
    KCloneBlock AllocateCloneBlock(std::size_t objectSize, std::size_t recordSize) const;

    KIGeneralEvent* mpRecord;
    bool mIsClone = false;
    KAnlyzEventData* mpAnlyzData;
    NSystemBuffer::KBlock mpOwnRecord;
    NSystemBuffer::KBlock mpOwnAnlyzData;
};

/// An event of a bus system, whose record goes on with a second time and some flags of the host's.
class KGeneralMessageEventExt : public KGeneralEvent {
public:
    using KGeneralEvent::KGeneralEvent;

    virtual std::int64_t GetSecondaryTimeIn10us() const = 0;
    virtual bool IsFlagBit0Set() const = 0;
    virtual bool IsFlagBit1Clear() const = 0;
    virtual bool IsFlagBit4Set() const = 0;
};
