#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

class IEventDispatcher;
class KGeneralEvent;

class IResettableStatisticsManager {
public:
    static constexpr std::uint32_t kAllChannels = 0;

    virtual void ResetChannelStatistics(std::uint32_t channel) = 0;

protected:
    ~IResettableStatisticsManager() = default;
};

/// What a bus module shows to the network-statistics view.
namespace HalvNet::StatisticCallbacks {

enum class KValueKind { kCurrent = 0, kMinimum = 1, kMaximum = 2, kAverage = 3 };

/// Nothing has been measured, which is not the same as 0.
inline constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

/// One line of the view.
struct IStatisticValues {
    virtual ~IStatisticValues() = default;

    virtual void ResetValues(bool keepCount);

    double GetValue(KValueKind kind) const;

    double mCurrent = kUnset;
    double mMinimum = kUnset;
    double mMaximum = kUnset;
    double mAverage = kUnset;  ///< -1 where it can't be formed.
    std::uint64_t mCount = 0;
    double mSum = 0;
    std::string mText;
};

struct IFrameStatistic : IStatisticValues {
    std::int32_t mFrameId = -1;
};

struct INodeStatistic : IStatisticValues {
    virtual std::size_t GetFrameRowCount() const = 0;
    virtual const IFrameStatistic& GetFrameRow(std::size_t index) const = 0;
};

enum class KRowKind : std::int32_t { kNone = 0, kNodes = 1, kNodesAndFrames = 2 };

struct INetworkStatistic : IStatisticValues {
    virtual KRowKind GetRowKind() const = 0;

    /// Either 0 or the number of the channel's row names.
    virtual std::size_t GetRowCount() const = 0;
    virtual const INodeStatistic& GetRow(std::size_t index) const = 0;
};

class IChannelStatistics {
public:
    virtual ~IChannelStatistics() = default;

    virtual std::size_t GetStatisticCount() const = 0;

    /// Null past the end, and where statistics are switched off.
    virtual INetworkStatistic* GetStatistic(std::size_t index) const = 0;

    virtual const std::vector<std::string>& GetRowNames() const = 0;
};

class IStatisticsManager : public IResettableStatisticsManager {
public:
    /// `index` is the channel number less one. Null for a channel without statistics.
    virtual IChannelStatistics* GetChannelStatistics(std::size_t index) const = 0;

    /// In channel order, from channel 1 on. Good until the next measurement or change of the configuration.
    virtual std::span<IChannelStatistics* const> GetAllChannelStatistics() const = 0;

    /// Has to be set for each measurement: the stop event takes it away.
    virtual void SetNextDispatcher(IEventDispatcher* pDispatcher) = 0;
    virtual void InitMeasurement() = 0;

    /// Counts the event and returns what the next dispatcher makes of it.
    virtual bool ProcessEvent(KGeneralEvent& event) = 0;

protected:
    ~IStatisticsManager() = default;
};

}  // namespace HalvNet::StatisticCallbacks
