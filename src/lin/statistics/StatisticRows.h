/*
 * Holds the values of a statistic for single nodes and frames, and the arithmetic that updates
 * them. A node row owns one frame row for each identifier it was constructed with, and callers
 * find a frame row by identifier before they feed it through TakeSample.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "host/statistics/StatisticCallbacks.h"

namespace NLIN::NStatisticsMonitor {

using HalvNet::StatisticCallbacks::IStatisticValues;
using HalvNet::StatisticCallbacks::KRowKind;
using HalvNet::StatisticCallbacks::KValueKind;

inline constexpr int kNoRow = -1;

/// An average that can't be formed.
inline constexpr double kNoAverage = -1;

// Floating point, so that dividing a duration by them keeps the fraction.
inline constexpr double kNsPerMicrosecond = 1e3;
inline constexpr double kNsPerMillisecond = 1e6;
inline constexpr double kNsPerSecond = 1e9;
inline constexpr double kPercent = 100;

/// Makes `value` the current one and widens minimum and maximum to it. A negative minimum counts as unset.
inline void SetCurrentValue(IStatisticValues& values, double value) {
    values.mCurrent = value;
    values.mMinimum = values.mMinimum >= 0 ? std::min(values.mMinimum, value) : value;
    // An unset maximum is NaN and needs its own test, since std::max would keep the NaN for good.
    values.mMaximum = std::isnan(values.mMaximum) ? value : std::max(values.mMaximum, value);
}

// Samples of 4 and 6 leave a sum of 10, a count of 2 and an average of 5. Callers must keep
// negative samples out.
inline void TakeSample(IStatisticValues& values, double sample) {
    SetCurrentValue(values, sample);
    values.mSum += sample;
    values.mAverage = values.mSum / static_cast<double>(++values.mCount);
}

class KLINFrameStatistic final : public HalvNet::StatisticCallbacks::IFrameStatistic {
public:
    // The identifier is a member of the base class, so it can't stand in the initializer list.
    explicit KLINFrameStatistic(std::uint8_t id) { mFrameId = id; }
};

/// The share of one node in a statistic.
class KLINNodeStatistic final : public HalvNet::StatisticCallbacks::INodeStatistic {
public:
    static constexpr std::uint32_t kNoFrameRow = 0xFFFFFFFF;

    KLINNodeStatistic() = default;
    explicit KLINNodeStatistic(std::span<const std::uint8_t> frameIds) : mFrameRows(frameIds.begin(), frameIds.end()) {}

    std::size_t GetFrameRowCount() const override { return mFrameRows.size(); }
    // Throws std::out_of_range for an index past the last row.
    const KLINFrameStatistic& GetFrameRow(std::size_t index) const override { return mFrameRows.at(index); }
    std::span<KLINFrameStatistic> GetFrameRows() { return mFrameRows; }

    // With the identifiers 16 and 34, looking for 34 gives 1. Of duplicates the first is found.
    std::uint32_t FindFrameRow(std::uint8_t id) const {
        const auto found = std::ranges::find(mFrameRows, id, &KLINFrameStatistic::mFrameId);
        return found != mFrameRows.end() ? static_cast<std::uint32_t>(found - mFrameRows.begin()) : kNoFrameRow;
    }

private:
    std::vector<KLINFrameStatistic> mFrameRows;
};

}  // namespace NLIN::NStatisticsMonitor
