// A services file, read for the test module of a LIN 2.1 or an ISO 17987 slave.

#include "FuzzHost.h"
#include "Sinks.h"
#include "host/setup/Networks.h"
#include "host/setup/SSBus.h"
#include "lin/tester/settings/ITestSpecification.h"

using TQModules::GetLINCallbacks;

namespace {

enum KOption { kUsesIso17987 };

}  // namespace

// The network is the same small one on each run. The input varies only the services file and,
// through its option, the test specification that the slave is tested against.
void Fuzz(const KFuzzHost& host, std::string_view input) {
    AttachNetwork(1, host.Write("small.ldf", R"(
        LIN_description_file; LIN_protocol_version = "2.1"; LIN_language_version = "2.1"; LIN_speed = 19.2 kbps;
        Nodes { Master: Master, 5 ms, 0.1 ms; Slaves: Slave; }
        Signals { Error: 1, 0, Slave, Master; }
        Frames { Status: 0x10, Slave, 1 { Error, 0; } }
        Node_attributes {
            Slave {
                LIN_protocol = "2.1"; configured_NAD = 1; product_id = 1, 2, 3; response_error = Error;
                configurable_frames { Status; }
            }
        })"));
    const auto pSlave = GetLINCallbacks()->CreateDefaultIUTSettings(ProvideLinBus(1));
    pSlave->SetUseISO17987TestSpecification(HasOption(input, kUsesIso17987));

    const auto pSpecification = GetLINCallbacks()->CreateTestSpecification();
    pSpecification->SetIUTSettings(pSlave);
    // The services file has to be named before GenerateTestModule runs, and it is set on the
    // settings that belong to the specification, not on the slave.
    pSpecification->GetTestModuleSettings()->SetServicesFileName(KBasedFileName(host.Write("input.ini", input)));
    // Even a malformed services file must leave a module behind, so a false result counts as a
    // failure of the run.
    Require(GenerateTestModule(pSpecification), "no services file keeps the module from being written");
}
