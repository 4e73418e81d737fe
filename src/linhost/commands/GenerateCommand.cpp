/*
 * Implements the generate command, which writes conformance test modules either for one slave
 * named by options or for each tester stored in a configuration. Run checks the combination of
 * options and picks the way; both end in Generate, which takes a finished specification, checks
 * the files involved, has the module written and prints a summary. Problems with one slave or file
 * are thrown as KFailure. A false result stands for a failure without an exception, and either
 * makes the command fail.
 */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/base/InputFiles.h"
#include "host/base/LINCallbacks.h"
#include "host/base/ReplacingFile.h"
#include "host/base/WriteWindow.h"
#include "host/database/DBLibManager.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Networks.h"
#include "host/setup/SSBus.h"
#include "host/setup/Setup.h"
#include "lin/channel/DatabaseLookup.h"
#include "lin/tester/generators/FrameQueries.h"
#include "lin/tester/generators/ILINXmlGenerator.h"
#include "lin/tester/generators/catalogues/TestCatalogue.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/Commands.h"
#include "linhost/InputCheck.h"
#include "linhost/StandardOutput.h"

using namespace SlaveConformanceTester;
using TQModules::GetLINCallbacks;

namespace {

constexpr std::string_view kMessagePrefix = "generate";

KBasedFileName ToFileName(const std::string& option) {
    return KBasedFileName(NPathUtils::KPath(option));
}

// Ends the complaint about an unknown slave, so that the user sees which names would have worked.
std::string ListSlaves(const TarnLib::ILINBus& bus) {
    std::vector<std::string_view> names;
    for (const TarnLib::ILINSlaveNode* pSlave : bus.GetSlaveNodes()) {
        names.emplace_back(pSlave->GetName());
    }
    return names.empty() ? "It has no slaves." : fmt::format("Its slaves are: {}", fmt::join(names, ", "));
}

/// The first slave of that name in the files.
const TarnLib::ILINSlaveNode& FindSlave(const std::vector<const TarnLib::ILINBus*>& files, const std::string& name) {
    // Collected and shown only if no file has the slave; a match in a later file drops the
    // complaints about the earlier ones.
    std::vector<std::string> complaints;
    for (const TarnLib::ILINBus* pBus : files) {
        if (const TarnLib::ILINSlaveNode* pSlave = FindSlaveNode(pBus, name)) {
            return *pSlave;
        }
        complaints.push_back(
            fmt::format("{}: there is no slave \"{}\". {}", pBus->GetFile().ToStdString(), name, ListSlaves(*pBus)));
    }
    throw KFailure(fmt::to_string(fmt::join(complaints, "\n")));
}

void PrintSummary(const boost::shared_ptr<ITestSpecification>& pSpecification, std::string_view file) {
    const IIUTSettings& slave = *pSpecification->GetIUTSettings();
    // The catalogue is made again from the specification just to count its groups and cases.
    const KTestCatalogue& catalogue = ILINXmlGenerator::CreateXMLFileGenerator(pSpecification)->GetCatalogue();
    const KCatalogueSize size = Measure(catalogue);
    std::string text =
        fmt::format("Wrote {}\n  Slave: {} on channel {}, protocol {}\n  Tests: {}, {} groups, {} cases\n", file,
                    slave.GetSlaveNodeName(), slave.GetLINChannel(), slave.GetProtocolVersionString(), catalogue.mName,
                    size.mGroups, size.mCases);
    const auto out = std::back_inserter(text);

    const ITestModuleSettings& files = *pSpecification->GetTestModuleSettings();
    // Silent about a complete services file. Otherwise the file's existence tells a faulty one
    // from a missing one.
    if (files.GetServicesFileStatus() != KServicesFileStatus::kComplete) {
        const KBasedFileName& services = files.GetServicesFileName();
        fmt::format_to(
            out, "  Services: {} is {}\n", services.GetAbsoluteName(),
            services.CheckForExistance() ? "incomplete or faulty; see the warnings" : "missing; defaults are used");
    }

    // A case has an entry for each reason that keeps it from running.
    std::vector<std::string_view> titles;
    for (const auto& [title, isSelected] : *files.GetTestCaseSelections()) {
        // Comparing with the last title is enough while the entries of a case stand together: A,
        // A, B gives A and B, so the number below counts cases and not reasons.
        if (!isSelected && (titles.empty() || titles.back() != title)) {
            titles.emplace_back(title);
        }
    }
    if (titles.empty()) {
        text += "  This slave can run them all.\n";
    } else {
        fmt::format_to(out, "  This slave can't run {} of them:\n    {}\n", titles.size(), fmt::join(titles, "\n    "));
    }
    Print(text);
}

/// Reads the slave's files that the module reads while it writes, so that one that can't be read is refused by its
/// name, and the test module can be checked against them. A missing services file leaves the defaults in use.
void ReadSlaveFiles(const ITestSpecification& specification) {
    // The services file is in the list for every specification, the capability file only where the
    // slave uses one.
    std::vector<NPathUtils::KPath> files{
        specification.GetTestModuleSettings()->GetServicesFileName().GetAbsoluteFileName()};
    // A tester that has no slave yet is refused when its module is written.
    if (const auto pSlave = specification.GetIUTSettings(); pSlave != nullptr && pSlave->IsNodeCapabilityFileUsed()) {
        files.push_back(pSlave->GetNodeCapabilityFileName()->GetAbsoluteFileName());
    }
    for (const NPathUtils::KPath& file : files) {
        // errno has to be read right after the failed call, before another one can change it.
        // ENOENT passes here for both kinds of file.
        if (!ReadInputFile(file) && errno != ENOENT) {
            throw KFailure(file.ToStdString() + ": " + std::generic_category().message(errno));
        }
    }
}

/// Whether the test module's folder takes a file. Opening a pipe would wait for a reader.
bool CanWriteModule(const ITestModuleSettings& files) {
    const NPathUtils::KPath& module = files.GetTestModuleFileName().GetAbsoluteFileName();
    // The overload with an error code doesn't throw. If the path can't be examined it gives false,
    // and the attempt below finds the reason.
    if (std::error_code ignored; std::filesystem::is_fifo(module.Native(), ignored)) {
        return true;
    }
    // The file is opened only as a trial and dropped again without being committed, so a module
    // that is already there stays as it is.
    return !KReplacingFile(module).GetError();
}

// The order matters: the listener must exist before the first attempt to write, and the input
// files must be read before the outputs are checked against them. A refused input or output
// throws; a module that can't be written gives false.
bool Generate(const boost::shared_ptr<ITestSpecification>& pSpecification, std::string_view prefix,
              std::string_view file) {
    // The module would only say that its file could not be written, with advice that suits its settings window: the
    // file and the reason come first, whether the folder refuses the file or the disk fills up while it is written.
    const KWriteErrorListener reasons([file](std::error_code error) {
        WriteOutput(KOutputPage::kSystem, KSeverity::kError, fmt::format("{}: {}", file, error.message()));
    });
    // Puts the tester's name, or the name of the command, on the messages, so that those of
    // several testers can be told apart.
    pSpecification->GetTestModuleSettings()->SetMessagePrefix(std::string(prefix));
    ReadSlaveFiles(*pSpecification);
    CheckIsNoInput(std::string(file));
    // Where the summary goes.
    CheckIsNoInput("-");
    // The trial comes first, so the generator isn't started for a folder that refuses the file.
    if (!CanWriteModule(*pSpecification->GetTestModuleSettings()) ||
        !GetLINCallbacks()->GenerateXMLControlFile(pSpecification)) {
        return false;
    }
    // Printed only after the module is written, since its first line says so.
    PrintSummary(pSpecification, file);
    return true;
}

/// One tester's failure doesn't keep the others from their modules.
bool GenerateForStoredTesters(const std::string& configFile) {
    const auto testers = KSetup::Instance().GetItems<KLinConfTestNode>();
    if (testers.empty()) {
        throw KFailure(configFile + ": there is no conformance tester. Set one up with \"linhost tester\".");
    }
    bool succeeded = true;
    for (const KLinConfTestNode* pTester : testers) {
        try {
            // The call stands on the right of &=, so it is made even after an earlier tester has
            // failed; a && here would skip the rest.
            succeeded &= Generate(pTester->GetTestSpecification(), pTester->GetName(),
                                  pTester->GetTestModuleFileName().GetAbsoluteName());
        } catch (const KFailure& refusal) {
            // Only KFailure is caught and turned into a message. Any other exception ends the
            // whole run.
            WriteOutput(KOutputPage::kSystem, KSeverity::kError, refusal.what());
            succeeded = false;
        }
    }
    return succeeded;
}

class KGenerateCommand final : public ICommand {
public:
    CLI::App& Describe(CLI::App& launcher) override {
        CLI::App& command = *launcher.add_subcommand("generate", "Write the conformance test module of a slave");
        // The options below need this one, so the parser refuses them without it. That also keeps
        // them out of a run with --config, where Run refuses --node.
        CLI::Option* pNode = command.add_option("--node", mNode, "The slave under test")->type_name("NAME");
        command.add_option("--ncf", mNcf, "Take the slave from this node capability file")
            ->type_name("FILE")
            ->needs(pNode);
        command.add_flag("--iso17987", mUsesIso17987, "Give a LIN 2.1 or 2.2 slave the tests of ISO 17987")
            ->needs(pNode);
        command.add_option("--services", mServices, "The diagnostic services, in place of LinCTServices.ini")
            ->type_name("FILE")
            ->needs(pNode);
        command.add_option("-o,--output", mOutput, "The file of the test module")->type_name("XML")->needs(pNode);
        command.footer(
            "With --node the settings are the defaults. With --config each stored tester gets its module.\n\n"
            "Example:\n  linhost generate --ldf examples/door.ldf --node Window -o window.xml");
        return command;
    }

    // Without --config the command works from its options alone; a configuration that is named has
    // to be there.
    KConfigUse GetConfigUse() const override { return KConfigUse::kMustExist; }

    KExitStatus Run(const KCommonOptions& options) override {
        const bool hasConfig = !options.mConfigFile.empty();
        // The slave may come from an LDF or an NCF, so one of the two is enough beside the name
        // and the output.
        const bool hasSlave = !mNode.empty() && !mOutput.empty() && (!options.mNetworks.empty() || !mNcf.empty());
        // With a configuration, --node is one source too many; without one, the slave must be
        // fully described. For example, --node and -o with neither --ldf nor --ncf is refused.
        if (hasConfig ? !mNode.empty() : !hasSlave) {
            throw KUsageError("generate needs either --ldf, --node and -o, or --config; " + PointToHelp("generate"));
        }
        if (mOutput == "-") {
            throw KUsageError("-o -: the test module needs a file, as standard output takes the summary");
        }
        const bool succeeded = hasConfig ? GenerateForStoredTesters(options.mConfigFile) : GenerateWithDefaults();
        return succeeded ? KExitStatus::kSuccess : KExitStatus::kFailure;
    }

private:
    bool GenerateWithDefaults() const {
        // An NCF takes precedence over the LDFs, which then only help to choose the channel.
        const boost::shared_ptr<IIUTSettings> pSlave = mNcf.empty() ? CreateFromLdf() : CreateFromNcf();
        // Null comes from an NCF that can't be opened, and the reason has been given by then.
        if (pSlave == nullptr) {
            return false;
        }
        pSlave->SetUseISO17987TestSpecification(mUsesIso17987);
        // Read back after it was set, because the slave's settings decide whether its protocol
        // admits these tests. Without this check the option could be without effect and nobody
        // would be told.
        if (mUsesIso17987 && !pSlave->UsesISO17987TestSpecification()) {
            throw KFailure(fmt::format("--iso17987 is for slaves of LIN 2.1 and later, but \"{}\" has the protocol {}.",
                                       mNode, pSlave->GetProtocolVersionString()));
        }
        const auto pSpecification = GetLINCallbacks()->CreateTestSpecification();
        pSpecification->SetIUTSettings(pSlave);
        pSpecification->GetTestModuleSettings()->SetTestModuleFileName(ToFileName(mOutput));
        // Left alone without --services, so that the specification keeps its own default name.
        if (!mServices.empty()) {
            pSpecification->GetTestModuleSettings()->SetServicesFileName(ToFileName(mServices));
        }
        return Generate(pSpecification, kMessagePrefix, mOutput);
    }

    boost::shared_ptr<IIUTSettings> CreateFromLdf() const {
        std::vector<const TarnLib::ILINBus*> files;
        for (const auto& [channel, file] : GetAttachedNetworks()) {
            // The files keep the order of the attached networks, and FindSlave takes the first
            // match. FindChannel goes through them in the same order, so both settle on the same
            // network.
            files.push_back(GetLinBusForChannel(channel));
        }
        return CreateFor(FindSlave(files, mNode));
    }

    /// Empty, after the reason, if the file can't be read.
    boost::shared_ptr<IIUTSettings> CreateFromNcf() const {
        // Held open, so that the accessor gets it as it is, and null only for an LDF. The reader tells why a file
        // can't be read, and that stands alone: the module's message for it gives advice for its settings window.
        TarnLib::IDBManager& databases = *gDBLibManager->GetDBManagerPtr();
        const TarnLib::IDBNetwork* pFile = databases.Open(ToFileName(mNcf).GetAbsoluteFileName());
        if (pFile == nullptr) {
            return {};
        }
        const auto close = [&databases](const TarnLib::IDBNetwork* pOpen) { databases.Close(*pOpen); };
        // Closes the file on every way out, including the exceptions below. It is declared before
        // pNcf, so the accessor is gone before the file is closed.
        const std::unique_ptr<const TarnLib::IDBNetwork, decltype(close)> held(pFile, close);
        const auto pNcf = GetLINCallbacks()->CreateNodeCapabilityFileDatabaseAccessor(ToFileName(mNcf));
        if (pNcf->GetLINBus() == nullptr) {
            throw KFailure(mNcf + ": a LIN description file, not a node capability file");
        }
        // The node belongs to the accessor's bus, so the settings are made from it while that is
        // still held.
        boost::shared_ptr<IIUTSettings> pSlave = CreateFor(FindSlave({pNcf->GetLINBus()}, mNode));
        pSlave->SetNodeCapabilityFileName(ToFileName(mNcf));
        return pSlave;
    }

    boost::shared_ptr<IIUTSettings> CreateFor(const TarnLib::ILINSlaveNode& node) const {
        // The node may come from an NCF, while the bus is that of the channel the slave is tested
        // on; the two need not be from the same file.
        boost::shared_ptr<IIUTSettings> pSlave =
            GetLINCallbacks()->CreateIUTSettings(&node, ProvideLinBus(FindChannel()));
        // Null here means that the protocol has no tests, which the user can't cure with other
        // options, so the message names the file and the protocol.
        if (pSlave == nullptr) {
            throw KFailure(fmt::format("{}: there are no tests for the protocol \"{}\" of the slave \"{}\".",
                                       node.GetBus().GetFile().ToStdString(), node.GetProtocolVersionString(), mNode));
        }
        return pSlave;
    }

    /// The first whose LDF has the slave. One that only an NCF has goes on the first channel in use.
    KChannel FindChannel() const {
        const KNetworkFiles networks = GetAttachedNetworks();
        for (const auto& [channel, file] : networks) {
            if (FindSlaveNode(GetLinBusForChannel(channel), mNode) != nullptr) {
                return channel;
            }
        }
        // With LDFs on channels 2 and 3 that both lack the slave, it goes on 2. With no LDF at
        // all, as --ncf allows, it goes on channel 1.
        return networks.empty() ? 1 : networks.begin()->first;
    }

    // Empty stands for an option that wasn't given; Run and GenerateWithDefaults tell the cases
    // apart by that.
    std::string mNode;
    std::string mNcf;
    std::string mServices;
    std::string mOutput;
    bool mUsesIso17987 = false;
};

}  // namespace

std::unique_ptr<ICommand> MakeGenerateCommand() {
    return std::make_unique<KGenerateCommand>();
}
