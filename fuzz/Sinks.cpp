#include "Sinks.h"

#include <array>

#include "host/base/GlobalParameters.h"
#include "host/setup/Networks.h"
#include "host/statistics/StatisticsNode.h"
#include "host/trace/DetailViewContent.h"
#include "host/trace/EventCounters.h"
#include "host/trace/TraceWindow.h"
#include "lin/tester/settings/ITestSpecification.h"
#include "linhost/bus/SimulatedBus.h"
#include "linhost/commands/StatisticsReport.h"
#include "linhost/log/LogWriter.h"

namespace {

enum KOption { kHasDatabase, kIsSymbolic, kIsDecimal };

/// Lines that wait in the trace for the events that complete them.
constexpr std::size_t kTraceLines = 8;
constexpr auto kLastTraceColumn = static_cast<std::uint32_t>(KTraceControlColumn::kDataSecondForm);
constexpr auto kLastSublineColumn = static_cast<std::int32_t>(KTraceSublineColumn::kRawValue);

}  // namespace

/// Shows every event as the trace window does: each of its columns, its sub-lines and its detail view. A line is
/// shown when it leaves, by which time the events after it have completed it; the last lines are shown as they stand.
class KTraceSink final : public KRNTransferbox {
public:
    KTraceSink() : KRNTransferbox(0, {}), mWindow(KTraceWindowMode::kScrolling, kTraceLines) {}

    bool MainDispatcher(KGeneralEvent& event) override {
        // As a trace window does, it counts the events of each kind from the start of the measurement on.
        if (event.GetType() == KEventType::kMeasurementStart) {
            mWindow.Clear();
        }
        // The statistics publish their values as the host's system variables, whose lines the module doesn't draw.
        if (event.GetType() == KEventType::kSystemVariable) {
            return Forward(event);
        }
        if (mWindow.GetLines().size() == kTraceLines) {
            Show(mWindow.GetLines().front());
        }
        static_cast<void>(mWindow.Add(event));
        return Forward(event);
    }

    void ShowRest() {
        for (const KTraceWindow::KLine& line : mWindow.GetLines()) {
            Show(line);
        }
    }

private:
    void Show(const KTraceWindow::KLine& line) {
        mText.clear();
        for (std::uint32_t column = 0; column <= kLastTraceColumn; ++column) {
            mWindow.AppendText(line, static_cast<KTraceControlColumn>(column), mText);
        }
        const KGeneralEvent& event = *line.mEvent;
        KTraceControlLineDisplayAttributes attributes;
        event.GetDisplayAttributes(attributes);
        if (event.HasSublines(0) != 0) {
            // From one before the first sub-line to one past the last, so that both edges are asked as well.
            const int count = event.GetSublineCount(0);
            KTraceControlSublineInformation info{{0}, KTraceControlSignalSortCriteria::kByName};
            for (int index = -1; index <= count; ++index) {
                info.mSublineIdentifier.front() = index;
                for (std::int32_t column = 0; column <= kLastSublineColumn; ++column) {
                    KTraceViewLineItem item;
                    event.SublineGetItem(info, static_cast<KTraceSublineColumn>(column), item);
                    item.mCell.AppendTo(mText);
                }
            }
        }
        Record(mText);
        KDetailViewContent details;
        event.GetDetailViewContent(details);
    }

    KTraceWindow mWindow;
    std::string mText;
};

namespace {

HalvNet::StatisticCallbacks::IStatisticsManager& GetStatisticsManager() {
    return TQModules::GetLINCallbacks()->GetStatisticsManager();
}

KLogWriter& AppendStatisticsTraceAndText(KNodeChain& chain, KTraceSink*& pTrace) {
    chain.Emplace<KStatisticsNode>(GetStatisticsManager());
    // The trace takes the events behind the statistics, as it does in a measurement.
    pTrace = &chain.Emplace<KTraceSink>();
    return chain.Emplace<KLogWriter>(kNowhere);
}

}  // namespace

bool GenerateTestModule(const boost::shared_ptr<SlaveConformanceTester::ITestSpecification>& pSpecification) {
    pSpecification->GetTestModuleSettings()->SetTestModuleFileName(KBasedFileName(NPathUtils::KPath(kNowhere)));
    const bool isWritten = TQModules::GetLINCallbacks()->GenerateXMLControlFile(pSpecification);
    Record(isWritten ? "written" : "refused");
    return isWritten;
}

void SimulateBriefly(KNodeChain& chain) {
    constexpr std::int64_t kDurationNs = 100'000'000;
    KSimulatedBus bus(chain);
    bus.Start();
    bus.AdvanceTo(kDurationNs);
    bus.Stop();
}

void KEventSinks::ChooseSettings(const KFuzzHost& host, std::string_view input) {
    // Names in a log are looked up in the database of their channel. It goes with the input: kept for the next one,
    // it would leave the heap larger or smaller than the input found it, and libFuzzer would look for a leak.
    if (HasOption(input, kHasDatabase)) {
        AttachNetwork(1, host.File("door.ldf"));
    }
    GetGlobalParametersData().mIsSymbolic = HasOption(input, kIsSymbolic);
    GetGlobalParametersData().mNumberBase =
        HasOption(input, kIsDecimal) ? KNumberBase::kDecimal : KNumberBase::kHexadecimal;
}

KEventSinks::KEventSinks(const KFuzzHost& host, KNodeChain& chain)
    : mText(AppendStatisticsTraceAndText(chain, mpTrace)),
      mBinary(chain.Emplace<KLogWriter>(host.NewFile("output.rvf").Native().string())) {}

void KEventSinks::Finish() const {
    mpTrace->ShowRest();
    // The counts would wait for the next measurement: the heap is left as the input found it, or else libFuzzer looks
    // for a leak after every other input.
    KEventCountersProtocol::GetInstance().Reset();
    mText.Commit();
    mBinary.Commit();
    constexpr std::array<KChannel, 2> kChannels{1, 2};
    Record(FormatAllStatistics(GetStatisticsManager(), kChannels));
    Record(FormatStatisticsAsCsv(GetStatisticsManager(), kChannels));
}
