#include "lin/module/Entry.h"

#include "host/base/WindowsCallbacks.h"
#include "host/trace/HLSystem.h"
#include "lin/base/Initialization.h"
#include "lin/channel/ChannelSetup.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/channel/LINConfigDataAccess.h"
#include "lin/channel/LinBaudrateManager.h"
#include "lin/channel/LinChecksumModelManager.h"
#include "lin/channel/LinDbAbstraction.h"
#include "lin/channel/LinGlobalConfig.h"
#include "lin/channel/LinMasterManager.h"
#include "lin/channel/LinNetworkInfoManager.h"
#include "lin/channel/LinProtocolVersionManager.h"
#include "lin/log/BinaryLogging.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/module/LINCallbacks.h"
#include "lin/scheduler/LINInteractiveSchedulerConfiguration.h"
#include "lin/statistics/LinDisturbanceStateObserver.h"
#include "lin/trace/LINTraceEventFilter.h"
#include "lin/trace/TNHLSystemLin.h"
#include "lin/trigger/ConfigDirectedEvent.h"
#include "lin/trigger/ConfigIdEvent.h"
#include "lin/trigger/ConfigLINEventWithoutID.h"
#include "lin/trigger/ConfigLinMessage.h"
#include "lin/trigger/ConfigLinResponseEvent.h"

namespace {

/// What has to be in place before the host reads a configuration. The ini path is set by now.
void Load() {
    KPersistency::RegisterClass<KLINInteractiveSchedulerConfiguration>();

    ReadRVFLoggingSwitches();

    KPersistency::RegisterClass<KConfigLinMessage>();
    KPersistency::RegisterClass<KConfigLinResponseEvent>();
    KPersistency::RegisterClass<KConfigDirectedEvent>();
    KPersistency::RegisterClass<KConfigIdEvent>();
    KPersistency::RegisterClass<KConfigLINEventWithoutID>();

    KPersistency::RegisterClass<KImLinConfiguration>();

    KLinBaudrateManager::RegisterStoredForms();
}

}  // namespace

bool DllMain(KAttachReason reason) {
    if (reason == KAttachReason::kProcessAttach) {
        if (!IsApplicationRunning()) {
            return false;
        }
        Load();
    }
    return true;
}

void TQInitLinDll() {
    // The flag goes first: the constructors below ask for it.
    if (!BeginLinInitialization()) {
        return;
    }
    TQInitLINEventFilters();

    static KLinGlobalConfig sGlobalConfig;

    TQModules::GetWindowsCallbacks().RegisterHLSystem(CreateKTNHLSystemLin());

    InitLinBaudrateManager();
}

void TQInitLINCallbacks() {
    // Never destroyed: blocks and settings may still call back from exit-time destructors.
    static auto& sCallbacks = *new KLINCallbacks;
    TQModules::SetLINCallbacks(&sCallbacks);
}

void TQPrepareLinMeasurement() {
    TQAssertInitializedLinDll();
    // Made on first use, which would be too late for the first phase and unsafe on an analysis thread.
    KLinProtocolVersionManager::GetInstance();
    KLinDbAbstraction::GetInstance();
    KLinMasterManager::GetInstance();
    KLinNetworkInfoManager::GetInstance();
    KLinDisturbanceStateObserver::GetInstance();

    KLinBaudrateManager& rates = GetLinBaudrateManager();
    rates.Reset();
    KLinChecksumModelManager::GetInstance().Reset();
    // Serves the events that carry no rate until one is announced. Without a database it would only be a guess.
    for (KChannel channel = 1; channel <= GetHandledLinChannelCount(); ++channel) {
        if (GetLinBusForChannel(channel) != nullptr) {
            rates.SetBaudrate(channel, KLINConfigDataAccess::GetChannelBaudrate(channel));
        }
    }
}
