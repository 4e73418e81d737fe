#pragma once

#include <memory>

#include "lin/statistics/PublisherRows.h"

namespace NLIN::NStatisticsMonitor {

/// All statistics of one channel, or none where they are switched off.
class KLINChannelStatistics final : public HalvNet::StatisticCallbacks::IChannelStatistics {
public:
    /// Holds no statistic unless `isMonitored`: see AreLINNetworkStatisticsMonitored.
    explicit KLINChannelStatistics(bool isMonitored);

    std::size_t GetStatisticCount() const override { return kLINStatisticCount; }
    ILINNetworkStatistic* GetStatistic(std::size_t index) const override;
    const std::vector<std::string>& GetRowNames() const override { return mRows.GetNames(); }

    /// Builds the rows and binds the system variables. Later changes of the database go unnoticed.
    void SetUpFromDatabase(KChannel channel);

    void StartStatistics();
    void StopStatistics();
    void ResetStatistics();

    void ProcessEvent(const KLinEvent& event);
    int GetPublisherRow(const KLinEvent& event) const { return mRows.GetPublisherRow(event); }

    void EnablePublishing(bool enable) { mIsPublishing = enable; }
    void PublishAll(IEventDispatcher& dispatcher);

private:
    std::vector<std::unique_ptr<ILINNetworkStatistic>> mStatistics;  ///< By index.
    bool mIsPublishing = true;
    KPublisherRows mRows{nullptr};
};

/// Whether the channels keep statistics, as the performance settings and the ini file say. It reads the ini file, so a
/// measurement asks once for all its channels.
bool AreLINNetworkStatisticsMonitored();

/// Set up and reset, but not started.
std::unique_ptr<KLINChannelStatistics> MakeLINChannelStatistics(KChannel channel, bool isMonitored);

}  // namespace NLIN::NStatisticsMonitor
