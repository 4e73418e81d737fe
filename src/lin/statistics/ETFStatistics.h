#pragma once

#include <bitset>
#include <limits>

#include "lin/statistics/LINNetworkStatistic.h"

namespace NLIN::NStatisticsMonitor {

/// Follows the slots of event-triggered frames. Its values read "current of minimum", and stay unset on a channel
/// that has no such frames.
class KETFStatistic : public KLINNetworkStatisticWithoutSystemVariable {
public:
    enum class KSlot { kNotEventTriggered, kNoResponse, kSingleResponse, kIllegalResponse, kCollision };

    void InitEventTriggeredFrames(const KEventTriggeredFrames& frames) override { mHasETFs = !frames.mIds.empty(); }
    void OnMeasurementStart() final;
    void ResetValues(bool keepCount) final;

    void OnFrame(const KLinMessage& frame) final;
    void OnReceiveError(const KLinReceiveError& error) final;
    void OnSendError(const KLinSendError& error) final;
    void OnCRCError(const KLinCRCError& error) final;

protected:
    /// Makes it "0 of 0".
    virtual void Restart() { ResetCurrentAndMin(); }
    virtual void OnSlot(KSlot slot, std::uint8_t id) = 0;

private:
    bool mHasETFs = false;
};

/// The slots of one kind among all event-triggered ones.
template <KETFStatistic::KSlot kind>
class KETFShare : public KETFStatistic {
    void OnSlot(KSlot slot, std::uint8_t /*id*/) final {
        if (slot != KSlot::kNotEventTriggered) {
            BookOnAllRows([](IStatisticValues& values) { ++values.mMinimum; });
        }
        if (slot == kind) {
            Increment(GetCurrentRow());
        }
    }
};

class KLINStatisticsETFCollision final : public KETFShare<KETFStatistic::KSlot::kCollision> {};
class KLINStatisticsETFSingleIllegalResp final : public KETFShare<KETFStatistic::KSlot::kIllegalResponse> {};

/// The rows of the nodes that can't answer stay unset.
class KLINStatisticsETFResponse final : public KETFShare<KETFStatistic::KSlot::kSingleResponse> {
public:
    void InitEventTriggeredFrames(const KEventTriggeredFrames& frames) override;

private:
    void Restart() override;

    std::set<int> mPublisherRows;
};

/// The resolved ones among the collisions: those after which the master polled every associated frame before it sent
/// the event-triggered header again.
class KLINStatisticsETFResolution final : public KETFStatistic {
public:
    void InitEventTriggeredFrames(const KEventTriggeredFrames& frames) override;

private:
    using KIds = std::bitset<std::numeric_limits<std::uint8_t>::max() + 1>;

    struct KResolution {
        std::uint8_t mId;
        KIds mAssociated = {};
        KIds mOutstanding = {};  ///< Empty unless a collision is pending.
    };

    void Restart() override;
    void OnSlot(KSlot slot, std::uint8_t id) override;
    void OnCollision(std::uint8_t id);
    void OnFrameProgress(std::uint8_t id);

    std::vector<KResolution> mResolutions;
    bool mIsCollisionPending = false;
};

}  // namespace NLIN::NStatisticsMonitor
