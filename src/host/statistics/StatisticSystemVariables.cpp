/*
 * Turns a channel, a statistic and a value kind into the id of a system variable: the first
 * request defines the variable, later ones are answered from a map. One manager, made on first
 * use, serves all callers.
 */
#include "host/statistics/StatisticSystemVariables.h"

#include <fmt/core.h>

namespace NStatisticSystemVariables {

SystemVariables::KVariableId KStatisticSysVarManager::GetVariableId(KChannel channel, KLINStatisticIndex statistic,
                                                                    HalvNet::StatisticCallbacks::KValueKind kind) {
    using enum SystemVariables::KValueType;
    constexpr std::array kKindNames{"current", "minimum", "maximum", "average"};
    constexpr int kFieldBits = 16;
    // Channel 1, statistic 2 and kind 3 give 0x100020003. Keys stay distinct as long as statistic
    // and kind fit in 16 bits each.
    const std::uint64_t key = (std::uint64_t{channel} << kFieldBits | static_cast<std::uint64_t>(statistic))
                                  << kFieldBits |
                              static_cast<std::uint64_t>(kind);
    if (const auto known = mIds.find(key); known != mIds.end()) {
        return known->second;
    }
    const KStatisticItem& item = DescribeLINStatistic(statistic);
    return mIds[key] = mVariables.Define(fmt::format("Statistics::LIN{}::{}::{}", channel, item.mName,
                                                     kKindNames.at(static_cast<std::size_t>(kind))),
                                         item.mQuantity == KStatisticQuantity::kMeasured ? kDouble : kInteger);
}

KStatisticSysVarManager* GetStatisticSysVarManager() {
    SystemVariables::KSystemVariableManager* pVariables = SystemVariables::GetSystemVariableManager();
    if (pVariables == nullptr) {
        return nullptr;
    }
    // Initialised only by the first call that gets this far, so an earlier null result doesn't
    // prevent a later success.
    static KStatisticSysVarManager sManager(*pVariables);
    return &sManager;
}

}  // namespace NStatisticSystemVariables
