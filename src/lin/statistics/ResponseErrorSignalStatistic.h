#pragma once

#include <memory>

#include "host/measurement/SignalServer.h"
#include "lin/statistics/LINNetworkStatistic.h"

namespace TarnLib {
class ILINSlaveNode;
}

namespace NLIN::NStatisticsMonitor {

/// Counts the frames in which a slave reports an error through its response_error signal.
class KLINStatisticsResponseErrorSignal final : public ILINNetworkStatistic, public SignalServer::ISignalHandler {
public:
    void InitFromDatabase(const TarnLib::ILINBus* pBus, KChannel channel, const KRowsByName& rows) override;
    void OnMeasurementStart() override;
    void OnMeasurementStop() override;
    void ResetValues(bool keepCount) override;

    void OnSignalValue(const SignalServer::KSignal& signal, int row) override;

private:
    void RegisterSignalHandlers();

    KChannel mChannel = kNoChannel;

    /// The slaves that have such a signal, by row. The nodes are only read at the start of the measurement.
    std::map<int, const TarnLib::ILINSlaveNode*> mReporters;
    std::vector<std::unique_ptr<SignalServer::KSignal>> mSignals;
};

}  // namespace NLIN::NStatisticsMonitor
