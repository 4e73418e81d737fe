#pragma once

#include <array>

#include "host/base/LinTypes.h"
#include "lin/statistics/LINNetworkStatistic.h"

class KLinDatabyteTimestampEvent;

// The statistics that measure something about an event and keep its minimum, maximum and average.

namespace NLIN::NStatisticsMonitor {

/// Takes at most one sample from each event that has a header.
class KHeaderSampler : public ILINNetworkStatistic {
public:
    void OnFrame(const KLinMessage& frame) final;
    void OnReceiveError(const KLinReceiveError& error) override;
    void OnSendError(const KLinSendError& error) final;
    void OnCRCError(const KLinCRCError& error) final;

protected:
    /// Negative where the event has nothing to tell.
    virtual double Measure(const KLinDatabyteTimestampEvent& event) = 0;
};

/// The same without the receive errors that struck before the sync field was complete, or outside a frame.
class KValidHeaderSampler : public KHeaderSampler {
public:
    void OnReceiveError(const KLinReceiveError& error) final;
};

/// Takes at most one sample from each complete response, whatever its checksum.
class KResponseSampler : public ILINNetworkStatistic {
public:
    void OnFrame(const KLinMessage& frame) final;
    void OnCRCError(const KLinCRCError& error) final;

protected:
    /// `duration` runs from the end of the identifier to the end of the frame, and is 0 if unknown. Negative where the
    /// event has nothing to tell.
    virtual double Measure(const KLinDatabyteTimestampEvent& event, std::int64_t duration) = 0;
};

class KLINStatisticsBaudrateMaster final : public KValidHeaderSampler {
    double Measure(const KLinDatabyteTimestampEvent& event) override;
};

class KLINStatisticsBaudrateDevMaster final : public KValidHeaderSampler {
    double Measure(const KLinDatabyteTimestampEvent& event) override;
};

class KLINStatisticsHeaderTolerance final : public KHeaderSampler {
    double Measure(const KLinDatabyteTimestampEvent& event) override;
};

class KLINStatisticsHeaderDuration final : public KHeaderSampler {
    double Measure(const KLinDatabyteTimestampEvent& event) override;
};

class KLINStatisticsResponseTolerance final : public KResponseSampler {
    double Measure(const KLinDatabyteTimestampEvent& event, std::int64_t duration) override;
};

class KLINStatisticsResponseDuration final : public KResponseSampler {
    double Measure(const KLinDatabyteTimestampEvent& event, std::int64_t duration) override;
};

/// Needs only the first data byte, so a response that breaks off later counts too.
class KLINStatisticsResponseSpace final : public KResponseSampler {
public:
    void OnReceiveError(const KLinReceiveError& error) override;

private:
    double Measure(const KLinDatabyteTimestampEvent& event, std::int64_t duration) override;
};

class KLINStatisticsWakeupDuration final : public ILINNetworkStatistic {
public:
    void OnWakeup(const KLinWakeupEvent& wakeup) override;
};

/// The time from a wake-up to the first header after it.
class KLINStatisticsWakeupInitialization final : public KValidHeaderSampler {
public:
    void OnMeasurementStart() override;
    void ResetValues(bool keepCount) override;
    void OnWakeup(const KLinWakeupEvent& wakeup) override;

private:
    double Measure(const KLinDatabyteTimestampEvent& event) override;

    std::int64_t mWakeupTime = 0;  ///< 0 while no wake-up waits for its header.
};

/// The time between two starts of the same frame.
class KLINStatisticsFrameCycleTime final : public ILINNetworkStatistic {
public:
    void OnMeasurementStart() override;
    void OnMeasurementStop() override;
    void ResetValues(bool keepCount) override;
    void OnFrame(const KLinMessage& frame) override;

    bool HasFrameRows() const { return !mLastStartsByRow.empty(); }

private:
    void ForgetStarts();

    // 0 until the frame has been seen.
    std::vector<std::vector<std::int64_t>> mLastStartsByRow;         ///< By node row and frame row.
    std::array<std::int64_t, kLinMaxFrameId + 1> mLastStartsById{};  ///< Of the frames that belong to no row.
};

}  // namespace NLIN::NStatisticsMonitor
