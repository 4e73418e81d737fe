#include "Sinks.h"

#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/SimulatedBus.h"

bool GenerateTestModule(const boost::shared_ptr<SlaveConformanceTester::ITestSpecification>& pSpecification) {
    pSpecification->GetTestModuleSettings()->SetTestModuleFileName(KBasedFileName(NPathUtils::KPath(kNowhere)));
    return TQModules::GetLINCallbacks()->GenerateXMLControlFile(pSpecification);
}

void SimulateBriefly(KNodeChain& chain) {
    constexpr std::int64_t kDurationNs = 100'000'000;
    KSimulatedBus bus(chain);
    bus.Start();
    bus.AdvanceTo(kDurationNs);
    bus.Stop();
}
