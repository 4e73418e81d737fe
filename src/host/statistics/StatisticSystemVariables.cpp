#include "host/statistics/StatisticSystemVariables.h"

#include <fmt/core.h>

namespace NStatisticSystemVariables {

SystemVariables::KVariableId KStatisticSysVarManager::GetVariableId(KChannel channel, KLINStatisticIndex statistic,
                                                                    HalvNet::StatisticCallbacks::KValueKind kind) {
    using enum SystemVariables::KValueType;
    constexpr std::array kKindNames{"current", "minimum", "maximum", "average"};
    const KStatisticItem& item = DescribeLINStatistic(statistic);
    return mVariables.Define(
        fmt::format("Statistics::LIN{}::{}::{}", channel, item.mName, kKindNames.at(static_cast<std::size_t>(kind))),
        item.mQuantity == KStatisticQuantity::kMeasured ? kDouble : kInteger);
}

KStatisticSysVarManager* GetStatisticSysVarManager() {
    SystemVariables::KSystemVariableManager* pVariables = SystemVariables::GetSystemVariableManager();
    if (pVariables == nullptr) {
        return nullptr;
    }
    static KStatisticSysVarManager sManager(*pVariables);
    return &sManager;
}

}  // namespace NStatisticSystemVariables
