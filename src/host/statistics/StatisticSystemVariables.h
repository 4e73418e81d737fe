#pragma once

#include <cstdint>
#include <unordered_map>

#include "host/base/Types.h"
#include "host/measurement/SystemVariables.h"
#include "host/statistics/LINStatisticItems.h"
#include "host/statistics/StatisticCallbacks.h"

namespace NStatisticSystemVariables {

/// Knows the predefined variables of the statistics, such as "Statistics::LIN1::Bus load::maximum".
class KStatisticSysVarManager {
public:
    explicit KStatisticSysVarManager(SystemVariables::KSystemVariableManager& variables)
        : mVariables(variables), mClientHandle(variables.RegisterClient()) {}

    /// Defines the variable when it is first asked for: an integer for what is counted, else a double. Every
    /// measurement asks again for all its channels, and the name is made only the first time.
    SystemVariables::KVariableId GetVariableId(KChannel channel, KLINStatisticIndex statistic,
                                               HalvNet::StatisticCallbacks::KValueKind kind);

    SystemVariables::KClientHandle GetClientHandle() const { return mClientHandle; }

private:
    SystemVariables::KSystemVariableManager& mVariables;
    SystemVariables::KClientHandle mClientHandle;
    /// By channel, statistic and kind, each in a field of its own.
    std::unordered_map<std::uint64_t, SystemVariables::KVariableId> mIds;
};

/// Null while there are no system variables.
KStatisticSysVarManager* GetStatisticSysVarManager();

}  // namespace NStatisticSystemVariables
