#include "host/base/Application.h"

#include <optional>

#include "host/base/Check.h"
#include "host/base/ControlCallbacks.h"
#include "host/base/IniFile.h"
#include "host/base/LINCallbacks.h"
#include "host/base/Singletons.h"
#include "host/base/Threads.h"
#include "host/base/WriteWindow.h"
#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/Setup.h"

namespace {

bool gIsRunning = false;
std::optional<KModuleEntry> gModule;
TQModules::ILINCallbacks* gpLinCallbacks = nullptr;

class KControlCallbacks final : public TQModules::IControlCallbacks {
public:
    void InitializeLinDll() override {
        if (HOST_CHECK(gModule.has_value())) {
            gModule->mpInitialize();
        }
    }

    KChipLINConfiguration* GetChipLINConfiguration() override {
        KChipLINConfiguration& configuration = KChipLINConfiguration::Instance();
        return configuration.IsAvailable() ? &configuration : nullptr;
    }

    void ReportRegistrationProblem(std::string_view text) override {
        WriteOutput(KOutputPage::kSystem, KSeverity::kWarning, text);
    }
};

}  // namespace

KApplication::KApplication(const NPathUtils::KPath& iniFile) {
    HOST_CHECK(!gIsRunning);
    gIsRunning = true;
    gTessaroIniPath = iniFile.GetAbsolute();
}

KApplication::~KApplication() {
    NThreads::ProcessMainThreadCalls();
    KSetup::Instance().Clear();
    NSingletons::DestroySingletons();
    Detach();
    gIsRunning = false;
}

bool KApplication::Attach(const KModuleEntry& module) {
    gModule = module;
    if (!module.mpMain(KAttachReason::kProcessAttach)) {
        Detach();
        return false;
    }
    module.mpInitializeCallbacks();
    return true;
}

void KApplication::Detach() {
    if (gModule) {
        gModule->mpMain(KAttachReason::kProcessDetach);
        gModule.reset();
    }
}

bool IsApplicationRunning() {
    return gIsRunning;
}

namespace TQModules {

IControlCallbacks& GetControlCallbacks() {
    static KControlCallbacks sCallbacks;
    return sCallbacks;
}

void SetLINCallbacks(ILINCallbacks* pCallbacks) {
    gpLinCallbacks = pCallbacks;
}

ILINCallbacks* GetLINCallbacks() {
    return gpLinCallbacks;
}

}  // namespace TQModules
