/*
 * Counts, row by row, how often slaves report an error through a signal of their own.
 * InitFromDatabase picks the slaves that have both such a signal and a row. The start of a
 * measurement registers this object for that signal in the frames those slaves publish, and each
 * value then comes back to OnSignalValue with the row given at registration. The signal objects
 * are held only until the measurement stops.
 */
#include "lin/statistics/ResponseErrorSignalStatistic.h"

#include "host/database/Bus.h"
#include "lin/base/Channel.h"

namespace NLIN::NStatisticsMonitor {
namespace {

// SAE J2602 has a field of three bits in the signal's place, whose lower values tell of states and not of errors.
constexpr unsigned kJ2602FieldBits = 3;
constexpr std::int32_t kJ2602HighestState = 3;

}  // namespace

void KLINStatisticsResponseErrorSignal::InitFromDatabase(const TarnLib::ILINBus* pBus, KChannel channel,
                                                         const KRowsByName& rows) {
    mChannel = channel;
    mReporters.clear();
    mSignals.clear();
    if (pBus == nullptr) {
        return;
    }
    for (const TarnLib::ILINSlaveNode* pNode : pBus->GetSlaveNodes()) {
        const auto found = rows.find(pNode->GetName());
        // FindRow must already know the row, so the rows have to exist before this runs.
        if (pNode->GetResponseErrorSignal() != nullptr && found != rows.end() && FindRow(found->second) != nullptr) {
            mReporters.emplace(found->second, pNode);
        }
    }
}

void KLINStatisticsResponseErrorSignal::OnMeasurementStart() {
    ILINNetworkStatistic::OnMeasurementStart();
    RegisterSignalHandlers();
}

void KLINStatisticsResponseErrorSignal::OnMeasurementStop() {
    ILINNetworkStatistic::OnMeasurementStop();
    mSignals.clear();
}

void KLINStatisticsResponseErrorSignal::ResetValues(bool /*keepCount*/) {
    ILINNetworkStatistic::ResetValues(false);
    // During a measurement the rows of the reporting slaves restart at a current value of 0. Rows
    // of other nodes are left alone.
    if (IsRunning()) {
        for (const auto& [row, pNode] : mReporters) {
            Book(row, [](IStatisticValues& values) { values.mCurrent = 0; });
        }
    }
}

void KLINStatisticsResponseErrorSignal::RegisterSignalHandlers() {
    mSignals.clear();
    for (const auto& [row, pNode] : mReporters) {
        for (const TarnLib::ILINFrame* pFrame : pNode->GetPublishedFrames()) {
            const auto* pMapping = pFrame->GetMappedSignals().Find(pNode->GetResponseErrorSignal()->GetName());
            if (pFrame->IsExcluded() || pMapping == nullptr) {
                continue;
            }
            if (auto pSignal =
                    KVellumSignalDefinitionModule::Instance().GetSignal(LinAppChannel(mChannel), *pFrame, *pMapping)) {
                pSignal->RegisterHandler(*this, row);
                mSignals.push_back(std::move(pSignal));
            }
        }
    }
}

void KLINStatisticsResponseErrorSignal::OnSignalValue(const SignalServer::KSignal& signal, int row) {
    const auto* pValue = std::get_if<std::int32_t>(&signal.GetValue());
    // With three bits a value of 3 is still a state and 4 counts as an error. With any other
    // length 1 already counts. A value of another type than a 32-bit integer is ignored.
    if (pValue != nullptr && *pValue > (signal.GetBitLength() == kJ2602FieldBits ? kJ2602HighestState : 0)) {
        Increment(row);
    }
}

}  // namespace NLIN::NStatisticsMonitor
