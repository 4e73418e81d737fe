#include "lin/module/LINCallbacks.h"
#include "lin/statistics/LINStatisticsManager.h"

HalvNet::StatisticCallbacks::IStatisticsManager& KLINCallbacks::GetStatisticsManager() {
    return KLINStatisticsManager::GetInstance();
}
