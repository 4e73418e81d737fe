#pragma once

#include "lin/event/LinEvent.h"
#include "lin/record/StateRecords.h"

// Events in which the interface hardware tells what it has found out or counted.

class KLinBaudrateEvent : public KLinEventImpl<KLinBaudrateEvent, KILinBaudrateEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    /// In bit/s.
    int GetBaudrate() const { return GetRecord().mBaudrate; }
    void SetBaudrate(int baudrate) { GetRecord().mBaudrate = baudrate; }

    bool PreAnlyzDispatch(int mode) override;
    bool PreMSThreadDispatch(int mode) override { return PreAnlyzDispatch(mode); }

    // Trace

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

    // Configured events
    std::unique_ptr<KConfigEvent> GetConfigEvent() const override;
};

class KLinDLCInfo : public KLinEventImpl<KLinDLCInfo, KILinDLCInfo> {
public:
    using KLinEventImpl::KLinEventImpl;

    std::uint8_t GetId() const { return GetRecord().mId; }
    int GetDlc() const { return GetRecord().mDlc; }

    std::uint32_t GetEventKey() const override { return GetId(); }

    // Trace

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

private:
    bool HasSameSubject(const KRecord& other) const override;
};

class KLinChecksumInfo : public KLinEventImpl<KLinChecksumInfo, KILinChecksumInfo> {
public:
    using KLinEventImpl::KLinEventImpl;

    std::uint8_t GetId() const { return GetRecord().mId; }
    void SetId(std::uint8_t id) { GetRecord().mId = id; }
    KLinChecksumModel GetModel() const { return GetRecord().mModel; }
    void SetModel(KLinChecksumModel model) { GetRecord().mModel = model; }

    std::uint32_t GetEventKey() const override { return GetId(); }
    bool PreAnlyzDispatch(int mode) override;

    // Trace

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;

private:
    bool HasSameSubject(const KRecord& other) const override;
};

class KLinStatisticEvent : public KLinEventImpl<KLinStatisticEvent, KILinStatisticEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    double GetBusload() const { return GetRecord().mBusload; }
    void SetBusload(double busload) { GetRecord().mBusload = busload; }
    std::uint32_t GetBurstsTotal() const { return GetRecord().mBurstsTotal; }
    std::uint32_t GetBurstsOverrun() const { return GetRecord().mBurstsOverrun; }
    std::uint32_t GetFramesSent() const { return GetRecord().mFramesSent; }
    std::uint32_t GetFramesReceived() const { return GetRecord().mFramesReceived; }
    std::uint32_t GetFramesUnanswered() const { return GetRecord().mFramesUnanswered; }

    /// No bytes, but they start at the record, whose fields are the signals.
    std::optional<std::span<const std::uint8_t>> SignalObjectAction() const override {
        return std::span(reinterpret_cast<const std::uint8_t*>(&GetRecord()), 0);
    }

    // Trace

    // Log
    void CoerceToString(KLogLine& buffer, KLogFormat format, std::int64_t time) const override;
    bool LogToRVF(IRVFFile& file) const override;
};

class KLinOsciTriggerEvent : public KLinEventImpl<KLinOsciTriggerEvent, KILinOsciTriggerEvent> {
public:
    using KLinEventImpl::KLinEventImpl;

    std::int64_t GetTriggerTime() const { return GetRecord().mTriggerTime; }
    std::uint32_t GetTriggerCondition() const { return GetRecord().mTriggerCondition; }
    std::uint32_t GetDataByteIndex() const { return GetRecord().mDataByteIndex; }
    std::uint8_t GetLinID() const { return GetRecord().mLinID; }
};

class KLinCyclicStatusReport : public KLinEventImpl<KLinCyclicStatusReport, KILinCyclicStatusReport> {
public:
    using KBusState = KILinCyclicStatusReport::KBusState;

    using KLinEventImpl::KLinEventImpl;

    KBusState GetBusState() const { return GetRecord().mBusState; }
    bool RequiresLateEvaluation() const {
        return (static_cast<std::uint32_t>(GetBusState()) & static_cast<std::uint32_t>(KBusState::kLateEvaluation)) !=
               0;
    }
};

class KLinCSModelUpdate : public KLinEventImpl<KLinCSModelUpdate, KILinCSModelUpdate> {
public:
    using KLinEventImpl::KLinEventImpl;
    KLinCSModelUpdate() = default;
    /// Copies the record, but not the analysis data.
    KLinCSModelUpdate(const KLinCSModelUpdate& other) : KLinEventImpl(other.GetRecord()) {}

    std::uint32_t GetNumUpdates() const { return GetRecord().mNumUpdates; }
    /// An index past the valid entries is reported and reads 0.
    std::uint8_t GetId(std::size_t index) const { return KRecord::IdOf(GetUpdate(index)); }
    KLinChecksumModel GetChecksumModel(std::size_t index) const { return KRecord::ModelOf(GetUpdate(index)); }

    bool PreAnlyzDispatch(int mode) override;

private:
    std::uint8_t GetUpdate(std::size_t index) const;
};

class KLinHardwareInfo : public KLinEventImpl<KLinHardwareInfo, KILinHardwareInfo> {
public:
    using KLinEventImpl::KLinEventImpl;

    double GetUARTSamplePoint() const { return GetRecord().mUARTSamplePoint; }
    std::uint32_t GetBaudrateBaseTx() const { return GetRecord().mBaudrateBaseTx; }
    std::uint32_t GetBaudrateBaseRx() const { return GetRecord().mBaudrateBaseRx; }

    bool PreAnlyzDispatch(int mode) override;
    bool PreMSThreadDispatch(int mode) override { return PreAnlyzDispatch(mode); }
};
