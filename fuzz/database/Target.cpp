// An LDF or an NCF: read, attached, simulated, and each of its slaves given a test module.

#include "FuzzHost.h"
#include "Sinks.h"
#include "host/database/DatabaseReader.h"
#include "host/setup/Networks.h"
#include "host/setup/SSBus.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/master/ImLinConfiguration.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/bus/MasterBlock.h"
#include "linhost/log/LogWriter.h"

using NPathUtils::KPath;
using TQModules::GetLINCallbacks;

namespace {

enum KOption { kUsesIso17987, kHasLdfBesideNcf };

/// `ncf` is empty for the slaves of an LDF.
void TestEachSlave(const TarnLib::ILINBus& bus, const KBasedFileName& ncf, std::string_view input) {
    // Both kinds of file end here: the slaves of an LDF come with an empty `ncf`, those of an NCF
    // with the path under which the input was stored. A slave for which CreateIUTSettings returns
    // null is passed over, and the loop goes on with the next.
    for (const TarnLib::ILINSlaveNode* pNode : bus.GetSlaveNodes()) {
        if (const auto pSlave = GetLINCallbacks()->CreateIUTSettings(pNode, ProvideLinBus(1))) {
            if (!ncf.IsEmpty()) {
                pSlave->SetNodeCapabilityFileName(ncf);
            }
            pSlave->SetUseISO17987TestSpecification(HasOption(input, kUsesIso17987));
            const auto pSpecification = GetLINCallbacks()->CreateTestSpecification();
            pSpecification->SetIUTSettings(pSlave);
            GenerateTestModule(pSpecification);
        }
    }
}

// `table` must be an element of `tables` and not a copy: the one to run is recognised by its
// address, so a copy would leave them all inactive.
void SimulateTable(KLinIMTable& table, std::span<KLinIMTable> tables) {
    for (KLinIMTable& other : tables) {
        other.SetState(&other == &table ? KTableState::kRunning : KTableState::kInactive);
    }
    KNodeChain chain;
    chain.Emplace<KLogWriter>(kNowhere);
    SimulateBriefly(chain);
}

void UseLdf(const KPath& file, std::string_view input) {
    AttachNetwork(1, file);
    GetGlobalParametersData().mIsSymbolic = true;
    const auto tables = ProvideMasterBlock(1).GetData().GetSchedtableMgr().GetTables();
    // Guards the remainder below against a division by zero. The length of the input picks the
    // table: with 3 tables, 10 bytes choose index 1.
    if (!tables.empty()) {
        SimulateTable(tables[input.size() % tables.size()], tables);
    }
    TestEachSlave(*GetLinBusForChannel(1), {}, input);
}

}  // namespace

void Fuzz(const KFuzzHost& host, std::string_view input) {
    std::shared_ptr<const TarnLib::ILINBus> pBus;
    try {
        pBus = TarnLib::ParseDatabase(input, KPath("input"), "input").mpBus;
    } catch (const TarnLib::KDatabaseError& error) {
        // ParseDatabase was given "input" as the name to report, so the message has to begin with
        // that name and a colon.
        Require(std::string_view(error.what()).starts_with("input:"), "an error names its file");
        return;
    }

    // A master node marks the input as an LDF. Without one it is handled as an NCF, whose slaves
    // are taken straight from the parsed bus.
    if (pBus->GetMasterNode() != nullptr) {
        UseLdf(host.Write("input.ldf", input), input);
        return;
    }
    if (HasOption(input, kHasLdfBesideNcf)) {
        AttachNetwork(1, host.File("door.ldf"));
    }
    TestEachSlave(*pBus, KBasedFileName(host.Write("input.ncf", input)), input);
}
