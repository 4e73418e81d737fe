#pragma once

#include <memory>

#include "lin/statistics/LINNetworkStatistic.h"

namespace NLIN::NStatisticsMonitor {

/// Null for an index that names no statistic.
std::unique_ptr<ILINNetworkStatistic> MakeLINNetworkStatistic(KLINStatisticIndex index);

}  // namespace NLIN::NStatisticsMonitor
