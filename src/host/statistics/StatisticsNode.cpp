/*
 * Passes each event to the signal definition module first, then to the statistics manager, which
 * forwards through the outlet.
 */
#include "host/statistics/StatisticsNode.h"

#include "host/measurement/SignalServer.h"

void KStatisticsNode::DoInitMeasurement() {
    mManager.SetNextDispatcher(&mOutlet);
    mManager.InitMeasurement();
}

bool KStatisticsNode::MainDispatcher(KGeneralEvent& event) {
    KVellumSignalDefinitionModule::Instance().ProcessEvent(event);
    return mManager.ProcessEvent(event);
}
