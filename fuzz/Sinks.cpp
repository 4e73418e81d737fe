#include "Sinks.h"

#include <array>

#include "host/base/GlobalParameters.h"
#include "host/setup/Networks.h"
#include "host/statistics/StatisticsNode.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/LogWriter.h"
#include "linhost/SimulatedBus.h"
#include "linhost/StatisticsReport.h"

namespace {

enum KOption { kHasDatabase, kIsSymbolic, kIsDecimal };

HalvNet::StatisticCallbacks::IStatisticsManager& GetStatisticsManager() {
    return TQModules::GetLINCallbacks()->GetStatisticsManager();
}

KLogWriter& AppendStatisticsAndText(KNodeChain& chain) {
    chain.Emplace<KStatisticsNode>(GetStatisticsManager());
    // The trace takes the events here, behind the statistics, as it does in a measurement.
    return chain.Emplace<KLogWriter>(kNowhere);
}

}  // namespace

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

void KEventSinks::ChooseSettings(const KFuzzHost& host, std::string_view input) {
    // Names in a log are looked up in the database of their channel.
    if (HasOption(input, kHasDatabase)) {
        AttachNetwork(1, host.File("door.ldf"));
    }
    GetGlobalParametersData().mIsSymbolic = HasOption(input, kIsSymbolic);
    GetGlobalParametersData().mNumberBase =
        HasOption(input, kIsDecimal) ? KNumberBase::kDecimal : KNumberBase::kHexadecimal;
}

KEventSinks::KEventSinks(const KFuzzHost& host, KNodeChain& chain)
    : mText(AppendStatisticsAndText(chain)),
      mBinary(chain.Emplace<KLogWriter>(host.File("output.rvf").Native().string())) {}

void KEventSinks::Finish() const {
    mText.Commit();
    mBinary.Commit();
    constexpr std::array<KChannel, 2> kChannels{1, 2};
    FormatAllStatistics(GetStatisticsManager(), kChannels);
    FormatStatisticsAsCsv(GetStatisticsManager(), kChannels);
}
