#pragma once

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

    /// Defines the variable when it is first asked for: an integer for what is counted, else a double.
    SystemVariables::KVariableId GetVariableId(KChannel channel, KLINStatisticIndex statistic,
                                               HalvNet::StatisticCallbacks::KValueKind kind);

    SystemVariables::KClientHandle GetClientHandle() const { return mClientHandle; }

private:
    SystemVariables::KSystemVariableManager& mVariables;
    SystemVariables::KClientHandle mClientHandle;
};

/// Null while there are no system variables.
KStatisticSysVarManager* GetStatisticSysVarManager();

}  // namespace NStatisticSystemVariables
