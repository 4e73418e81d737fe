#pragma once

#include <cstdint>

#include "host/measurement/GeneralEvent.h"
#include "lin/record/FrameRecords.h"

namespace NLIN::NStatisticsMonitor {
class ILINNetworkStatistic;
}

/// Root of the LIN events. An event only points to its record and interprets it; each level of the tree narrows
/// GetRecord to the record that it knows.
class KLinEvent : public KGeneralMessageEventExt {
public:
    /// In place of a NAD that the event doesn't carry.
    static constexpr std::uint8_t kNoNAD = 0xFF;

    KILinEvent& GetRecord() { return static_cast<KILinEvent&>(KGeneralEvent::GetRecord()); }
    const KILinEvent& GetRecord() const { return static_cast<const KILinEvent&>(KGeneralEvent::GetRecord()); }

    KChannel GetChannel() const { return GetRecord().mChannel; }
    void SetChannel(KChannel channel) { GetRecord().mChannel = channel; }

    bool IsConfigEvent() const override;
    bool IsNMFilterable() const override;
    bool HasChannel() const override { return true; }
    KAppChannel GetAppChannel() const override;

    void DataWinAction(IWindowBox* pBox) const override;
    void GraphWinAction(IWindowBox* pBox) const override { DataWinAction(pBox); }
    void StatisticAction(IStatisticConsumer& consumer) const override;
    bool NETControlAction(IRuntimeEventHook& hook) override;

    std::size_t GetSizeOfKGeneralEventClass() const override = 0;
    KEventClone DoClone() const override = 0;

    std::int64_t GetSecondaryTimeIn10us() const override { return NanosecondsToTicks(GetRecord().mSecondaryTime); }
    bool IsFlagBit0Set() const override { return HasFlagBit(0); }
    bool IsFlagBit1Clear() const override { return !HasFlagBit(1); }
    bool IsFlagBit4Set() const override { return HasFlagBit(4); }

    /// The NAD of the slave that sent a diagnostic response. `isInitialNAD` is written only along with a NAD.
    virtual std::uint8_t GetNADForPublisher(bool& /*isInitialNAD*/) const { return kNoNAD; }
    /// The identifier of the frame whose publisher is charged with the event, or kLinNoFrameId.
    virtual std::uint8_t GetIdForPublisher() const { return kLinNoFrameId; }

    // Statistics
    /// Shows the event to the listener of the managed layer first.
    bool PreAnlyzDispatch(int mode) override;
    /// Calls the statistic's hook for this class, if there is one. Frames and status reports get there by their type.
    virtual void OnUpdateLinStatistics(NLIN::NStatisticsMonitor::ILINNetworkStatistic& /*statistic*/) const {}

    // Trace
    int GetItem(KTraceControlColumn column, KTraceControlLineItem& item) const override;
    void GetDisplayAttributes(KTraceControlLineDisplayAttributes& attributes) const override;
    void SublineGetDisplayAttributes(const KTraceControlSublineInformation& info,
                                     KTraceViewLineDisplayAttributes& attributes) const override;

protected:
    /// Without a record.
    explicit KLinEvent(int /*unused*/) : KLinEvent(nullptr, nullptr) {}
    KLinEvent(KIGeneralEvent* pRecord, KAnlyzEventData* pAnlyzData);

    /// For most kinds of event kAnyChannel matches every channel.
    bool IsOnSameChannel(const KLinEvent& other) const;

private:
    bool HasFlagBit(int bit) const { return (GetRecord().mFlags >> bit & 1) != 0; }
};

/// For the events whose record has no way to mark a placeholder.
template <typename Base>
class KWithPlaceholderFlag : public Base {
public:
    bool IsPlaceholder() const override { return mPlaceholder; }
    void SetPlaceholder(bool isPlaceholder) { mPlaceholder = isPlaceholder; }

protected:
    using Base::Base;

private:
    bool mPlaceholder = false;
};

/// What every concrete event class does alike: construction, comparison and cloning.
template <typename Event, typename Record, typename Base = KLinEvent>
class KLinEventImpl : public Base {
public:
    using KRecord = Record;

    /// On a fresh record of its own.
    KLinEventImpl() : KLinEventImpl(Record()) {}
    /// On its own copy of the record.
    explicit KLinEventImpl(const Record& record) : Base(0) { this->CreateRecord(record, sizeof record); }
    /// Borrows both. The record has to be of this class's type.
    KLinEventImpl(KIGeneralEvent* pRecord, KAnlyzEventData* pAnlyzData) : Base(pRecord, pAnlyzData) {}

    Record& GetRecord() { return static_cast<Record&>(KGeneralEvent::GetRecord()); }
    const Record& GetRecord() const { return static_cast<const Record&>(KGeneralEvent::GetRecord()); }

    KBool UniqEq(const KGeneralEvent& other) const override {
        const auto* pOther = dynamic_cast<const Event*>(&other);
        return pOther != nullptr && this->IsOnSameChannel(*pOther) && HasSameSubject(pOther->GetRecord());
    }

    std::size_t GetSizeOfKGeneralEventClass() const override { return sizeof(Event); }

    KEventClone DoClone() const override {
        KEventClone clone = this->template CloneInOneBlock<Event, Record>();
        if constexpr (requires(Event& event) { event.SetPlaceholder(true); }) {
            static_cast<Event&>(*clone).SetPlaceholder(this->IsPlaceholder());
        }
        return clone;
    }

protected:
    explicit KLinEventImpl(int unused) : Base(unused) {}

private:
    /// What UniqEq compares beyond the class and the channel.
    virtual bool HasSameSubject(const Record& /*other*/) const { return true; }
};
