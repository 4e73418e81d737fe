/*
 * Runs one fuzz input after another through a single host that lives as long as the process, and
 * folds what each makes into a digest. RunAlone builds the host on its first call, lets the
 * target's Fuzz work on the input and then undoes the settings an input can leave behind. The
 * host's output and the targets' own calls both go through Record into gOutcome. A broken promise
 * ends the process in Require.
 */
#include "FuzzHost.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "KeptDatabases.h"
#include "host/base/BasedFileName.h"
#include "host/base/Check.h"
#include "host/base/GlobalParameters.h"
#include "host/base/WriteWindow.h"
#include "host/database/DatabaseReader.h"
#include "host/setup/ChipLINConfiguration.h"
#include "host/setup/Networks.h"
#include "lin/base/Channel.h"
#include "lin/module/Entry.h"

using NPathUtils::KPath;
namespace fs = std::filesystem;

namespace {

/// The switches that make the module do more than it does by default.
constexpr std::string_view kIniText = R"(
[LIN]
AllowRelboxForIUTResetInConformanceTester=1
[Busstatistic]
UpdatePredefinedStatisticSystemVariables=1
[RelayModules]
Bench1=6400
)";

fs::path MakeFolder() {
    std::string name = fs::temp_directory_path() / "lin-fuzz-XXXXXX";
    Require(::mkdtemp(name.data()) != nullptr, "a temporary folder can be made");
    // Both folders are copied flat into the new one, so a file is found by its bare name. A name
    // that occurs in both would make the copy throw.
    for (const char* pSource : {"examples", "share"}) {
        fs::copy(fs::path(LIN_SOURCE_DIR) / pSource, name);
    }
    return name;
}

}  // namespace

KFuzzHost::KFuzzHost() : mFolder(MakeFolder()) {
    SetOutputHandler([](const KOutputLine& line) { Record(line.mText); });
    SetCheckHandler([](std::string_view, std::string_view report) { Require(false, report); });
    KBasedFileName::SetBaseFolder(KPath(mFolder));
    KeepExampleDatabases(mFolder, fs::path(LIN_SOURCE_DIR) / "examples");
    mApplication.emplace(Write("linhost.ini", kIniText));
    Require(mApplication->Attach(kLinModule), "the module can be attached");
    TQInitLinDll();
}

KFuzzHost::~KFuzzHost() {
    // The application has to go before its folder does; left to the member's own destructor, it
    // would outlive the files.
    mApplication.reset();
    TarnLib::SetDatabaseFileReader(nullptr);
    std::error_code ignored;
    fs::remove_all(mFolder, ignored);
}

KPath KFuzzHost::File(std::string_view name) const {
    return KPath(mFolder / name);
}

KPath KFuzzHost::NewFile(std::string_view name) const {
    KPath file = File(name);
    fs::remove(file.Native());
    return file;
}

KPath KFuzzHost::Write(std::string_view name, std::string_view bytes) const {
    KPath file = NewFile(name);
    // The flush brings a failed write to light before good() is asked, not later in the stream's
    // destructor.
    Require((std::ofstream(file.Native(), std::ios::binary) << bytes << std::flush).good(), "the input can be written");
    return file;
}

namespace {

/// FNV-1a, over everything that an input has made.
std::uint64_t gOutcome = 0;

/// Where the outcomes go as text, for finding what an earlier input has changed: the file named by LIN_FUZZ_OUTCOMES.
const std::unique_ptr<std::ofstream> gpOutcomeText = [] {
    const char* pFile = std::getenv("LIN_FUZZ_OUTCOMES");
    return pFile != nullptr ? std::make_unique<std::ofstream>(pFile) : nullptr;
}();

/// A log teaches the host's chip settings the protocol of a channel that has no database.
void ResetChipSettings() {
    KChipLINConfiguration& chips = KChipLINConfiguration::Instance();
    for (KChannel channel = 1; channel <= kMaxLinChannels; ++channel) {
        if (chips.GetSettings(channel) != KChipLINSettings{}) {
            chips.SetSettings(channel, {});
        }
    }
}

}  // namespace

void Record(std::string_view text) {
    if (gpOutcomeText != nullptr) {
        *gpOutcomeText << text << '\n';
    }
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const char byte : text) {
        gOutcome = (gOutcome ^ static_cast<std::uint8_t>(byte)) * kPrime;
    }
    // Ends each text, so that "ab" then "c" gives another digest than "a" then "bc".
    gOutcome = (gOutcome ^ 0xff) * kPrime;
}

std::uint64_t RunAlone(std::string_view input) {
    static const KFuzzHost sHost;
    // Set after the host is built, so that what its start prints doesn't count for the first
    // input.
    gOutcome = 0xcbf29ce484222325;
    if (gpOutcomeText != nullptr) {
        *gpOutcomeText << "-- input\n";
    }
    Fuzz(sHost, input);
    CloseConfiguration();
    ResetChipSettings();
    gApplicationIsQuillon = false;
    // A target may have changed these, as KEventSinks::ChooseSettings does with the number base.
    GetGlobalParametersData() = {};
    return gOutcome;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    RunAlone({reinterpret_cast<const char*>(pData), size});
    return 0;
}

void Require(bool holds, std::string_view promise) {
    if (!holds) {
        fmt::print(stderr, "This does not hold: {}\n", promise);
        std::abort();
    }
}

// Call it once the host exists, since the constructor installs the strict handler. It then holds
// for later inputs too.
void TolerateInternalChecks() {
    SetCheckHandler([](std::string_view, std::string_view) {});
}
