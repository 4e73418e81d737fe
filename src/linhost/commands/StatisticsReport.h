#pragma once

#include <span>
#include <string>

#include "host/base/Types.h"
#include "host/statistics/StatisticCallbacks.h"
#include "host/statistics/StatisticObj.h"

// The three forms in which "linhost stats" shows the statistics of `channels`.

/// The rows of the bus-statistics window, with a column for each channel. A value that is unset reads "-".
std::string FormatOverview(const KStatisticObj& grid, const HalvNet::StatisticCallbacks::IStatisticsManager& manager,
                           std::span<const KChannel> channels);

/// A table for each channel: every statistic, then its node rows, each followed by its frame rows.
std::string FormatAllStatistics(const HalvNet::StatisticCallbacks::IStatisticsManager& manager,
                                std::span<const KChannel> channels);

/// The same lines for programs, with values in full precision. A frame row reads "Node/0x1A".
std::string FormatStatisticsAsCsv(const HalvNet::StatisticCallbacks::IStatisticsManager& manager,
                                  std::span<const KChannel> channels);
