#pragma once

#include <cmath>

#include "lin/statistics/EventTests.h"
#include "lin/statistics/LINNetworkStatistic.h"

// The statistics that count events: a mechanism says what counting does, and the hooks above it what is counted.

namespace NLIN::NStatisticsMonitor {

/// Keeps a total, which is 0 from the start of a measurement and unset before.
template <typename Base>
class KCounter : public Base {
public:
    void OnMeasurementStart() override {
        Base::OnMeasurementStart();
        this->ResetCurrent();
    }

    void ResetValues(bool /*keepCount*/) override {
        Base::ResetValues(false);
        if (this->IsRunning()) {
            this->ResetCurrent();
        }
    }

protected:
    /// Begins at 0 where the total is unset.
    void CountIf(bool counts) {
        if (counts) {
            this->Book(this->GetCurrentRow(), [](IStatisticValues& values) {
                values.mCurrent = std::isnan(values.mCurrent) ? 1 : values.mCurrent + 1;
            });
        }
    }

    /// Leaves a total that is unset as it is.
    void IncrementIf(bool counts) {
        if (counts) {
            this->Increment(this->GetCurrentRow());
        }
    }
};

/// Keeps events per second, from one status report to the next.
template <typename Base>
class KPerSecond : public Base {
public:
    void OnCyclicUpdate(std::int64_t now) override { this->UpdatePerSecondValues(now); }

protected:
    void CountIf(bool counts) {
        if (counts) {
            this->Book(this->GetCurrentRow(), [](IStatisticValues& values) { ++values.mCount; });
        }
    }
};

using KPublishedCounter = KCounter<ILINNetworkStatistic>;
using KUnpublishedCounter = KCounter<KLINNetworkStatisticWithoutSystemVariable>;

/// Unlike the frame rate, these drop the events of the running second in every reset.
class KUnpublishedRate : public KPerSecond<KLINNetworkStatisticWithoutSystemVariable> {
public:
    void ResetValues(bool /*keepCount*/) override { KPerSecond::ResetValues(false); }
};

// What is counted both in total and per second.

/// An event-triggered header that nobody answers is a regular frame.
template <typename Mechanism>
struct KCountsFrames : Mechanism {
    void OnFrame(const KLinMessage& /*frame*/) override { this->CountIf(true); }
    void OnSendError(const KLinSendError& error) override { this->CountIf(error.IsETF()); }
};

template <typename Mechanism>
struct KCountsSendErrors : Mechanism {
    void OnSendError(const KLinSendError& error) override { this->CountIf(IsMissingResponse(error)); }
};

template <typename Mechanism>
struct KCountsCRCErrors : Mechanism {
    void OnCRCError(const KLinCRCError& /*error*/) override { this->CountIf(true); }
};

template <typename Mechanism>
struct KCountsReceiveErrors : Mechanism {
    void OnReceiveError(const KLinReceiveError& /*error*/) override { this->CountIf(true); }
};

template <typename Mechanism>
struct KCountsSyncErrors : Mechanism {
    void OnSyncError(const KLinSyncError& /*error*/) override { this->CountIf(true); }
};

struct KLINStatisticsFramesTotalCount final : KCountsFrames<KPublishedCounter> {};
struct KLINStatisticsFramesPerSecond final : KCountsFrames<KPerSecond<ILINNetworkStatistic>> {};
struct KLINStatisticsSendError final : KCountsSendErrors<KUnpublishedCounter> {};
struct KLINStatisticsSendErrorPerSecond final : KCountsSendErrors<KUnpublishedRate> {};
struct KLINStatisticsCRCError final : KCountsCRCErrors<KUnpublishedCounter> {};
struct KLINStatisticsCRCErrorPerSecond final : KCountsCRCErrors<KUnpublishedRate> {};
struct KLINStatisticsReceiveError final : KCountsReceiveErrors<KUnpublishedCounter> {};
struct KLINStatisticsReceiveErrorPerSecond final : KCountsReceiveErrors<KUnpublishedRate> {};
struct KLINStatisticsSyncError final : KCountsSyncErrors<KUnpublishedCounter> {};
struct KLINStatisticsSyncErrorPerSecond final : KCountsSyncErrors<KUnpublishedRate> {};

struct KLINStatisticsGoToSleepFrameCount final : KPublishedCounter {
    void OnFrame(const KLinMessage& frame) override { CountIf(frame.IsGoToSleepFrame()); }
};

struct KLINStatisticsBusError final : KPublishedCounter {
    void OnReceiveError(const KLinReceiveError& /*error*/) override { IncrementIf(true); }
    void OnSendError(const KLinSendError& error) override { IncrementIf(IsMissingResponse(error)); }
    void OnCRCError(const KLinCRCError& /*error*/) override { IncrementIf(true); }
    void OnSyncError(const KLinSyncError& /*error*/) override { IncrementIf(true); }
    void OnSpike(const KLinSpikeEvent& /*spike*/) override { IncrementIf(true); }
    void OnLongDominantSignal(const KLinLongDominantSignal& signal) override {
        IncrementIf(signal.GetDomSigType() == KILinLongDominantSignal::KType::kDetected);
    }
};

struct KLINStatisticsResponseError final : KPublishedCounter {
    void OnReceiveError(const KLinReceiveError& error) override { IncrementIf(!error.IsHeaderError()); }
    void OnSendError(const KLinSendError& error) override { IncrementIf(IsMissingResponse(error)); }
    void OnCRCError(const KLinCRCError& /*error*/) override { IncrementIf(true); }
};

struct KLINStatisticsDiagnosticNoRespCount final : KPublishedCounter {
    void OnSendError(const KLinSendError& error) override { IncrementIf(error.GetId() == kLinSlaveResponseId); }
};

struct KLINStatisticsValidWakeupCount final : KPublishedCounter {
    void OnWakeup(const KLinWakeupEvent& wakeup) override { IncrementIf(HasValidLength(wakeup)); }
};

struct KLINStatisticsWakeupsPerSecond final : KUnpublishedRate {
    void OnWakeup(const KLinWakeupEvent& /*wakeup*/) override { CountIf(true); }
};

/// 1 while the bus is awake and 0 while it sleeps. That is a state, so a reset during the measurement leaves it alone.
struct KLINStatisticsBusAwake final : KLINNetworkStatisticWithoutSystemVariable {
    void OnSleepMode(const KLinSleepModeEvent& event) override { mCurrent = event.IsAwake() ? 1 : 0; }

    void ResetValues(bool /*keepCount*/) override {
        if (!IsRunning()) {
            ILINNetworkStatistic::ResetValues(false);
        }
    }
};

}  // namespace NLIN::NStatisticsMonitor
