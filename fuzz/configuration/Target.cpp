// A configuration file: opened, its testers' modules generated, its blocks run on the simulated bus, and saved again.

#include "FuzzHost.h"
#include "Sinks.h"
#include "host/base/GlobalParameters.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "lin/tester/settings/ITestSpecification.h"

namespace {

enum KOption { kIsAnalysisEdition };

bool Open(const NPathUtils::KPath& file) {
    try {
        OpenConfiguration(file);
        return true;
    } catch (const KFileError&) {
        return false;
    }
}

}  // namespace

void Fuzz(const KFuzzHost& host, std::string_view input) {
    // The stored classes report damaged data with one.
    TolerateInternalChecks();
    gApplicationIsQuillon = HasOption(input, kIsAnalysisEdition);
    if (!Open(host.Write("input.cfg", input))) {
        return;
    }
    const NPathUtils::KPath saved = host.NewFile("saved.cfg");
    SaveConfiguration(saved);

    for (const KLinConfTestNode* pTester : KSetup::Instance().GetItems<KLinConfTestNode>()) {
        GenerateTestModule(pTester->GetTestSpecification());
    }
    KNodeChain chain;
    SimulateBriefly(chain);

    Require(Open(saved), "a saved configuration can be opened");
}
