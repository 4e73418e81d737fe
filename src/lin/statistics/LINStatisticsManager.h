#pragma once

#include <memory>
#include <vector>

#include "host/base/Singletons.h"
#include "host/measurement/DeferredCalls.h"
#include "host/measurement/MeasurementEvents.h"
#include "host/setup/ConfigurationEvents.h"
#include "host/statistics/DelayedStatisticsResetter.h"
#include "lin/statistics/LINChannelStatistics.h"

/// Owns the statistics of all LIN channels and feeds them from its place in the host's analysis chain. Those of the
/// last measurement stay readable until the next one, or until the configuration changes.
class KLINStatisticsManager final : public HalvNet::StatisticCallbacks::IStatisticsManager,
                                    public KMeasurementEvents,
                                    public KConfigurationEvents,
                                    public IDeferredFunction,
                                    public KDestructableSingletonBase<KLINStatisticsManager> {
public:
    using KChannelStatistics = NLIN::NStatisticsMonitor::KLINChannelStatistics;
    using IChannelStatistics = HalvNet::StatisticCallbacks::IChannelStatistics;

    explicit KLINStatisticsManager(NSingletons::NDetail::KConstructionTag);
    ~KLINStatisticsManager() override;

    void ResetChannelStatistics(std::uint32_t channel) override;
    KChannelStatistics* GetChannelStatistics(std::size_t index) const override;
    std::span<IChannelStatistics* const> GetAllChannelStatistics() const override { return mInterfaces; }
    void SetNextDispatcher(IEventDispatcher* pDispatcher) override { mpDispatcher = pDispatcher; }
    void InitMeasurement() override;

    /// Without a next dispatcher the event is reported, refused and not counted.
    bool ProcessEvent(KGeneralEvent& event) override;

    void OnResetStatistics() override { ResetChannelStatistics(kAllChannels); }
    void OnConfigurationChanged() override { ClearStatistics(); }
    void OnConfigurationOpened() override { ClearStatistics(); }
    void Execute(const KDeferredCall& call) override;

private:
    struct KLinTimerData : KOnTimerData {
        explicit KLinTimerData(KLINStatisticsManager& owner) : mOwner(owner) {}

        KLINStatisticsManager& mOwner;
    };

    static void OnCycleTimer(KOnTimerData& data);

    void ClearStatistics();
    void StartStatistics();
    void StopStatistics();
    bool ProcessMeasurementEvent(KGeneralEvent& event);
    bool ProcessChannelEvent(KLinEvent& event, KChannelStatistics& statistics);
    void GenerateCyclicStatusReport(KChannel channel);
    void Publish(KChannelStatistics& statistics);

    bool mIsEnabled = false;  ///< From the initialisation to the stop event, unless statistics are switched off.
    bool mIsRunning = false;  ///< From the start event to the stop event.
    bool mIsPublishing;
    IEventDispatcher* mpDispatcher = nullptr;
    std::vector<std::unique_ptr<KChannelStatistics>> mChannels;  ///< From channel 1 on.
    std::vector<IChannelStatistics*> mInterfaces;                ///< The same, as the host takes them.

    /// A log has no status reports, so in replay this timer makes them.
    KLinTimerData mTimerData{*this};
    KAnTimer mTimer{&OnCycleTimer, mTimerData, kPreRamificationBranch};

    KDelayedStatisticsResetter mResetter{*this};
};
