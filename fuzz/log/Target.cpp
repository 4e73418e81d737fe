// A text log: its lines read and played as an offline measurement, counted, and written anew both as text and as a
// binary log.

#include <vector>

#include "FuzzHost.h"
#include "Sinks.h"
#include "host/base/GlobalParameters.h"
#include "host/base/LINCallbacks.h"
#include "host/setup/Networks.h"
#include "host/statistics/StatisticsNode.h"
#include "linhost/LogWriter.h"
#include "linhost/Replay.h"
#include "linhost/StatisticsReport.h"

namespace {

enum KOption { kHasDatabase, kIsSymbolic, kIsDecimal };

}  // namespace

void Fuzz(const KFuzzHost& host, std::string_view input) {
    // The events report with one what a log may well say, such as a change of the sleep mode without an explanation.
    TolerateInternalChecks();
    // Names in a log are looked up in the database of their channel.
    if (HasOption(input, kHasDatabase)) {
        AttachNetwork(1, host.File("door.ldf"));
    }
    GetGlobalParametersData().mIsSymbolic = HasOption(input, kIsSymbolic);
    GetGlobalParametersData().mNumberBase =
        HasOption(input, kIsDecimal) ? KNumberBase::kDecimal : KNumberBase::kHexadecimal;

    auto& manager = TQModules::GetLINCallbacks()->GetStatisticsManager();
    KReplay replay(host.Write("input.log", input).Native().string());
    replay.HideProgress();
    KNodeChain& chain = replay.GetChain();
    chain.Emplace<KStatisticsNode>(manager);
    // The trace takes the events here, behind the statistics, as it does in a measurement.
    auto& text = chain.Emplace<KLogWriter>(kNowhere);
    auto& binary = chain.Emplace<KLogWriter>(host.File("output.rvf").Native().string());
    static_cast<void>(replay.Run());
    text.Commit();
    binary.Commit();

    const std::vector<KChannel> channels{1, 2};
    FormatAllStatistics(manager, channels);
    FormatStatisticsAsCsv(manager, channels);
}
