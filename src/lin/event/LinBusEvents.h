/*
 * Presents wake-ups, spikes, long dominant signals and sync errors as thin views of a record.
 * Setters write straight into the record and getters read it back, so an event holds hardly any
 * state of its own, and a change to a borrowed record shows in the event at once. Two abstract
 * levels carry the shared part: first the bus timing and the text helpers, then the lengths of the
 * sync break and its delimiter. The concrete classes get construction, comparison and cloning from
 * KLinEventImpl and override the hooks for the trace and the logs.
 */
#pragma once

#include <string>
#include <string_view>

#include "lin/event/LinEvent.h"

// These types appear below only as references, so declaring them is enough.
class KAsciiLine;
struct KRVLINBusEvent_t;
struct KRVLINSynchFieldEvent_t;

// Events that were seen on the wire, but for the frames. A time is in ns if its name ends in NS; its twin without
// that ending is in ticks.

class KLinBusEvent : public KLinEvent {
public:
    // Hides the accessor of the base class instead of overriding it, so the static type of the
    // event decides which record type comes back. The cast is unchecked: the record must really be
    // a KILinBusEvent or derive from it.
    KILinBusEvent& GetRecord() { return static_cast<KILinBusEvent&>(KLinEvent::GetRecord()); }
    const KILinBusEvent& GetRecord() const { return static_cast<const KILinBusEvent&>(KLinEvent::GetRecord()); }

    std::int64_t GetStartOfFrameNS() const { return GetRecord().mStartOfFrame; }
    void SetStartOfFrameNS(std::int64_t time) { GetRecord().mStartOfFrame = time; }
    // Computed from the ns value on each call. Only the ns value is stored, so the two can't drift
    // apart, and a new time is set through the NS setter.
    std::int64_t GetStartOfFrame() const { return NanosecondsToTicks(GetStartOfFrameNS()); }
    // 0 stands for an unknown baud rate and makes GetBitTimeNs turn to the baud-rate manager.
    std::uint32_t GetChannelBaudrate() const { return GetRecord().mChannelBaudrate; }
    void SetChannelBaudrate(std::uint32_t baudrate) { GetRecord().mChannelBaudrate = baudrate; }

    /// Truncated if it comes from the event's own baud rate. Without one it is the rounded length that this thread's
    /// baud-rate manager has, or 0.
    std::int64_t GetBitTimeNs() const;

    // Adds a fixed amount for the trace to what the base class reports. The classes below don't
    // override it again, so what they report includes that amount once.
    std::size_t GetMemoryUsage() const override;

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    int SupportsEventSpecificData() const override { return 1; }
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;
    /// Null without an extender or for a channel outside 1..64. A start of 0 is the record's, a negative end 0.
    virtual ITraceLineEventSpecificData* CreateEventSpecificDataInternal(ITraceLineEventSpecificDataExtender* pExtender,
                                                                         ITraceLineEventSpecificData* pData, int create,
                                                                         std::int64_t& end, std::int64_t& start,
                                                                         bool isSofForSlotDelay) const;
    void TraceBoxAction(ITraceRuntime* pRuntime) const override;

    // Texts that all the events share; times are in ns.
    /// "%5u bits/s", rounded.
    static std::string PrintBaudrate(double baudrate);
    /// With the deviation in percent, signed unless it is 0.
    static std::string PrintBaudrateWithDeviation(double baudrate, double deviation);
    /// "%7.3f ms".
    static std::string PrintMilliseconds(std::int64_t time);
    /// Without the bits while the bit time is unknown.
    std::string PrintMillisecondsAndBits(std::int64_t time) const;
    std::string PrintMicrosecondsAndBits(std::int64_t time) const;
    /// A negative value is printed as 0.
    static std::string PrintPercentage(double value);
    /// A start of 0 is the record's. 1 when the cell was filled.
    int GetStartOfFrameAsStr(KTraceControlLineItem& item, std::int64_t startOfFrame) const;
    int GetBusIdleAsStr(KTraceControlLineItem& item, std::int64_t startOfFrame) const;

    // Log
    /// Each level of the tree adds its own fields only.
    virtual void FillOnAsciiLogging(KAsciiLine& line) const;
    // Not virtual, unlike FillOnAsciiLogging: it takes the shared bus part of an RVF object, and
    // the caller chooses it by name.
    void WriteRVFBusEvent(KRVLINBusEvent_t& object) const;

protected:
    using KLinEvent::KLinEvent;
};

// The level for events that know the sync break. Its constructors are protected and the cloning
// functions of KLinEvent are still pure here, so only a concrete class below it can be created.
class KLinSynchFieldEvent : public KLinBusEvent {
public:
    // Starts from KLinEvent's accessor and skips the one of KLinBusEvent. Both refer to the same
    // record, so only the resulting type differs.
    KILinSynchFieldEvent& GetRecord() { return static_cast<KILinSynchFieldEvent&>(KLinEvent::GetRecord()); }
    const KILinSynchFieldEvent& GetRecord() const {
        return static_cast<const KILinSynchFieldEvent&>(KLinEvent::GetRecord());
    }

    std::int64_t GetSynchBreakLengthNS() const { return GetRecord().mSynchBreakLength; }
    void SetSynchBreakLengthNS(std::int64_t length) { GetRecord().mSynchBreakLength = length; }
    // Derived from the ns length in the same way as the start of frame, and likewise without a
    // setter in ticks.
    std::int64_t GetSynchBreakLength() const { return NanosecondsToTicks(GetSynchBreakLengthNS()); }
    std::int64_t GetSynchDelimiterLengthNS() const { return GetRecord().mSynchDelimiterLength; }
    void SetSynchDelimiterLengthNS(std::int64_t length) { GetRecord().mSynchDelimiterLength = length; }
    std::int64_t GetSynchDelimiterLength() const { return NanosecondsToTicks(GetSynchDelimiterLengthNS()); }

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;

    // Log
    void FillOnAsciiLogging(KAsciiLine& line) const override;
    void WriteRVFSyncFieldEvent(KRVLINSynchFieldEvent_t& object) const;

protected:
    using KLinBusEvent::KLinBusEvent;
};

// Has the sync break and delimiter lengths of its base in addition to the measured differences. It
// doesn't override HasSameSubject, so UniqEq treats two sync errors on the same channel as equal
// whatever their differences are.
class KLinSyncError : public KLinEventImpl<KLinSyncError, KILinSyncError, KLinSynchFieldEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    // Returns a reference into the record, not a copy. It must not be kept longer than the record,
    // and its extent is what the index checks of GetTimeDiff and SetTimeDiff go by.
    const auto& GetTimeDiffs() const { return GetRecord().mTimeDiffs; }
    /// An index outside 0..3 reads 0 and writes nothing.
    std::uint16_t GetTimeDiff(int index) const;
    // An index out of range is dropped silently. A caller that needs to know has to check the
    // index itself.
    void SetTimeDiff(int index, std::uint16_t difference);
    std::int64_t GetEndOfErrorTime() const { return GetRecord().mEndOfErrorTime; }
    void SetEndOfErrorTime(std::int64_t time) { GetRecord().mEndOfErrorTime = time; }

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;
};

// The placeholder mark lives in the event object because the record has no room for it. Two events
// on one record can therefore differ in it, and copying the record alone loses it; DoClone carries
// it over separately.
class KLinWakeupEvent : public KLinEventImpl<KLinWakeupEvent, KILinWakeupEvent, KWithPlaceholderFlag<KLinBusEvent>> {
public:
    using KLengthInfo = KILinWakeupEvent::KLengthInfo;

    using KLinEventImpl::KLinEventImpl;
    // Works on a record of its own. Width and length information keep the defaults of a fresh
    // record until their setters are called.
    KLinWakeupEvent(std::uint8_t signal, bool isExternal);

    /// In µs.
    std::uint32_t GetWidth() const { return GetRecord().mWidth; }
    // Doesn't touch the length information. The width isn't judged here, so a caller that changes
    // it has to set a matching KLengthInfo too.
    void SetWidth(std::uint32_t width) { GetRecord().mWidth = width; }
    KLengthInfo GetLengthInfo() const { return GetRecord().mLengthInfo; }
    void SetLengthInfo(KLengthInfo info) { GetRecord().mLengthInfo = info; }
    bool TooShort() const { return GetLengthInfo() == KLengthInfo::kTooShort; }
    bool TooLong() const { return GetLengthInfo() == KLengthInfo::kTooLong; }
    // Tests for anything but kWithinLimits instead of combining TooShort and TooLong. A value that
    // is neither of those two still counts as illegal.
    bool IllegalLength() const { return GetLengthInfo() != KLengthInfo::kWithinLimits; }
    std::uint8_t GetSignal() const { return GetRecord().mSignal; }
    // The record holds a number rather than a bool, and any value but 0 means external.
    bool IsExternal() const { return GetRecord().mExternal != 0; }
    // The direction is seen from this node: a wake-up from outside was received, one of its own
    // was transmitted.
    std::string_view GetDirString() const { return IsExternal() ? "Rx" : "Tx"; }
    /// Empty for a wake-up of the right length.
    std::string_view GetLengthSuffix() const;

    // Interactive master
    void PostAnlyzDispatch(int mode) override;

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;
};

// Unlike the other classes here, it overrides HasSameSubject, so a matching class and channel
// don't suffice for two spikes to be equal.
class KLinSpikeEvent : public KLinEventImpl<KLinSpikeEvent, KILinSpikeEvent, KLinBusEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    /// In µs.
    std::uint32_t GetWidth() const { return GetRecord().mWidth; }
    void SetWidth(std::uint32_t width) { GetRecord().mWidth = width; }
    // Any value but 0 in the record counts as internal.
    bool IsInternal() const { return GetRecord().mInternal != 0; }
    void SetInternal(bool isInternal) { GetRecord().mInternal = isInternal; }

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

private:
    // UniqEq calls this through the base class, and only after class and channel have matched, so
    // the argument is the record of another spike.
    bool HasSameSubject(const KRecord& other) const override;
};

// One dominant phase can be reported more than once, and the type tells whether it was detected,
// goes on or has finished. UniqEq ignores the type, as HasSameSubject isn't overridden: a detected
// and a finished signal on the same channel are equal.
class KLinLongDominantSignal : public KLinEventImpl<KLinLongDominantSignal, KILinLongDominantSignal, KLinBusEvent> {
public:
    using KType = KILinLongDominantSignal::KType;

    using KLinEventImpl::KLinEventImpl;
    // Explicit, so that a bare type value doesn't turn into an event by accident. The length stays
    // at the default of a fresh record.
    explicit KLinLongDominantSignal(KType type);

    // Passes on what the record holds without a range check. GetTypeString copes with an unknown
    // value, and other code that uses it as an index needs a check of its own.
    KType GetDomSigType() const { return GetRecord().mDomSigType; }
    void SetDomSigType(KType type) { GetRecord().mDomSigType = type; }
    /// In ns.
    std::int64_t GetLength() const { return GetRecord().mLength; }
    // Takes ns, whereas the widths of wake-ups and spikes above are in µs.
    void SetLength(std::int64_t length) { GetRecord().mLength = length; }
    /// Always 10 characters.
    std::string_view GetTypeString() const;

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    ITraceLineEventSpecificData* CreateEventSpecificData(ITraceLineEventSpecificDataExtender* pExtender,
                                                         ITraceLineEventSpecificData* pData, int create) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
};

// Its width is in ns and signed, while KLinWakeupEvent has an unsigned width in µs: a pulse of 150
// µs reads 150000 here and 150 there. There are no setters, so the values come with the record or
// are written through GetRecord. OnUpdateLinStatistics isn't overridden either, and the empty
// version of KLinEvent leaves the network statistic as it is.
class KLinUnexpectedWakeupEvent
    : public KLinEventImpl<KLinUnexpectedWakeupEvent, KILinUnexpectedWakeupEvent, KLinBusEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    /// In ns.
    std::int64_t GetWidth() const { return GetRecord().mWidth; }
    /// The width rounded to whole µs, as the log and the trace show it.
    std::int64_t GetWidthInMicroseconds() const;
    std::uint8_t GetSignal() const { return GetRecord().mSignal; }

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
};
