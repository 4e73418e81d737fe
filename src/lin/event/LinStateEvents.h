/*
 * Gives typed access to the records of four state events: a slave timeout, a scheduler mode
 * change, a sleep mode change and a bit disturbance. The classes declare no data members for these
 * values; the getters read them through GetRecord() at each call and so follow a change of the
 * record. The sleep and disturbance events also translate record values to text, and their static
 * functions lead back from text to values without needing an event.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lin/event/LinEvent.h"
#include "lin/record/StateRecords.h"

// Events in which the interface hardware tells what it is doing.

class KLinSlaveTimeout : public KLinEventImpl<KLinSlaveTimeout, KILinSlaveTimeout> {
public:
    using KLinEventImpl::KLinEventImpl;

    std::uint32_t GetSlaveId() const { return GetRecord().mSlaveId; }
    std::uint8_t GetState() const { return GetRecord().mState; }
    std::uint8_t GetFollowState() const { return GetRecord().mFollowState; }

    // The slave alone makes the key, so timeouts of one slave share it whatever their state and
    // follow state.
    std::uint32_t GetEventKey() const override { return GetSlaveId(); }

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    void TraceBoxAction(ITraceRuntime* pRuntime) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;

private:
    // Private here, so callers outside the class reach it only through the base class.
    bool HasSameSubject(const KRecord& other) const override;
};

// Holds both sides of a scheduler change, so that old and new mode and slot can be told from this
// one event without looking at the one before. The third argument of KLinEventImpl puts
// KWithPlaceholderFlag between this class and KLinEvent, which the timeout does without.
class KLinSchedulerModeChange
    : public KLinEventImpl<KLinSchedulerModeChange, KILinSchedulerModeChange, KWithPlaceholderFlag<KLinEvent>> {
public:
    using KLinEventImpl::KLinEventImpl;

    std::uint8_t GetOldMode() const { return GetRecord().mOldMode; }
    std::uint8_t GetNewMode() const { return GetRecord().mNewMode; }
    std::uint8_t GetOldSlot() const { return GetRecord().mOldSlot; }
    std::uint8_t GetNewSlot() const { return GetRecord().mNewSlot; }
    // The record holds the flag as a number, and any value but 0 counts as set.
    bool GetFirstEventAfterWakeUp() const { return GetRecord().mFirstEventAfterWakeUp != 0; }

    // Interactive master
    void PostAnlyzDispatch(int mode) override;

    // Trace
    /// The tables that the change goes from and to, named when the database knows them.
    std::string GetTableDescription() const;
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    void TraceBoxAction(ITraceRuntime* pRuntime) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;

private:
    bool HasSameSubject(const KRecord& other) const override;
};

// Tells of a change between wake and sleep mode, of the mode at the start, or of a sleep command
// that was ignored. WasAwake(), IsAwake() and GetReason() together select the explanation, and
// ParseExplanationString() turns such a text back into these values. A new reason therefore needs
// its text in the table that both functions use.
class KLinSleepModeEvent
    : public KLinEventImpl<KLinSleepModeEvent, KILinSleepModeEvent, KWithPlaceholderFlag<KLinEvent>> {
public:
    using KReason = KILinSleepModeEvent::KReason;

    /// The explanation of a reason that doesn't fit the change.
    static constexpr std::string_view kNoExplanation = "no explanation";

    using KLinEventImpl::KLinEventImpl;

    // Set together with IsAwake(), it stands for a silent sleep mode command that was ignored due
    // to bus traffic. A start in sleep mode counts as a change too and has this flag set, while a
    // start in wake mode has it unset.
    bool WasAwake() const { return GetRecord().mWasAwake != 0; }
    // GetExplanationString() looks at this flag only to spot the ignored command. Otherwise
    // WasAwake() and the reason decide on the text.
    bool IsAwake() const { return GetRecord().mIsAwake != 0; }
    // The flag has no influence on the explanation, so it can be read back only from those texts
    // that imply one side.
    bool IsExternal() const { return GetRecord().mExternal != 0; }
    // Apart from kStartState, which has a text for both directions, a reason fits one direction
    // only. For example, kSleepFrame with WasAwake() unset ends in kNoExplanation.
    KReason GetReason() const { return GetRecord().mReason; }
    /// What happened and why, in the words of the trace and the log.
    std::string_view GetExplanationString() const;

    // Interactive master
    void PostAnlyzDispatch(int mode) override;

    // Statistics
    void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& statistic) const override;

    // Trace
    std::string GetEventTypeAsString() const;
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    void TraceBoxAction(ITraceRuntime* pRuntime) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;
    /// Reads what GetExplanationString gives; more text may follow. `external` stays as it is where the text
    /// doesn't tell.
    static bool ParseExplanationString(std::string_view text, bool& wasAwake, bool& isAwake, bool& external,
                                       KReason& reason);

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;
};

// Describes a disturbance by its place, type and length. The static functions work on the type
// alone, so a text or a number can be checked before there is an event.
class KLinBitDisturbanceEvent : public KLinEventImpl<KLinBitDisturbanceEvent, KILinBitDisturbanceEvent> {
public:
    using KDisturbanceType = KILinBitDisturbanceEvent::KDisturbanceType;

    using KLinEventImpl::KLinEventImpl;

    std::uint32_t GetByteIndex() const { return GetRecord().mByteIndex; }
    std::uint32_t GetBitIndex() const { return GetRecord().mBitIndex; }
    KDisturbanceType GetDisturbanceType() const { return GetRecord().mDisturbanceType; }
    // Sixteen units make one bit, so 24 means an offset of one and a half bits.
    std::uint32_t GetBitOffsetInSixteenthBits() const { return GetRecord().mBitOffsetInSixteenthBits; }
    // Uses the unit of the offset: 40 means two and a half bits, and an integer division by 16
    // would lose the half.
    std::uint32_t GetDisturbanceLengthInSixteenthBits() const { return GetRecord().mDisturbanceLengthInSixteenthBits; }
    std::uint8_t GetId() const { return GetRecord().mId; }
    std::uint8_t GetDisturbingFrameId() const { return GetRecord().mDisturbingFrameId; }
    bool IsReplayed() const { return GetRecord().mReplayed != 0; }
    /// 1 for recessive, 0 for dominant.
    int GetLevel() const { return GetDisturbanceType() == KDisturbanceType::kRecessive ? 1 : 0; }
    // Header inversion has no flag of its own but is marked by an id above the largest frame id.
    // GetId() is thus a frame id only while this is false.
    bool IsHeaderInversion() const { return GetId() > kLinMaxFrameId; }

    /// Empty for an invalid type.
    static std::string_view DisturbanceType2String(KDisturbanceType type);
    /// Case matters. An unknown text gives kDominant.
    static KDisturbanceType String2DisturbanceType(std::string_view text);
    // Tells an unknown text from "dominant", as String2DisturbanceType() gives kDominant for both.
    // Ask this first where the difference matters.
    static bool DisturbanceStringIsValid(std::string_view text);
    // Guards the array access in DisturbanceType2String(), since a record may hold a number beyond
    // the enumerators. The array's size is derived from kVariableBitstream, so a type added behind
    // that one stays invalid until the size is changed as well.
    static bool DisturbanceTypeIsValid(KDisturbanceType type);

    /// The texts of the types, in their order.
    static const std::array<std::string_view, static_cast<std::size_t>(KDisturbanceType::kVariableBitstream) + 1>
        sDisturbanceAndStringArray;

    // Trace
    /// At most 200 characters.
    std::string GetDescription() const;
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    int ShallBeShown(ITraceRuntime* pRuntime) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    void TraceBoxAction(ITraceRuntime* pRuntime) const override;

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

private:
    bool HasSameSubject(const KRecord& other) const override;
};
