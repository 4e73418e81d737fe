// What one event costs in each stage of its way: read from a log line, dispatched, its checksum computed, counted by
// the statistics, written as a log line and shown in the trace. The statistics run with one busy channel and with 64,
// and count what they allocate. Then what a measurement costs once: its start and stop, and the statistics report.
// Last, what reading and attaching the door's network costs the first time and again.

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "host/base/Application.h"
#include "host/base/ControlCallbacks.h"
#include "host/base/LINCallbacks.h"
#include "host/base/Path.h"
#include "host/database/DatabaseReader.h"
#include "host/log/LogLine.h"
#include "host/measurement/Measurement.h"
#include "host/setup/Networks.h"
#include "host/statistics/StatisticsNode.h"
#include "host/trace/DetailViewContent.h"
#include "host/trace/TraceLine.h"
#include "host/trace/TraceWindow.h"
#include "lin/channel/BitTimes.h"
#include "lin/event/LinEvents.h"
#include "lin/module/Entry.h"
#include "linhost/ChannelStartup.h"
#include "linhost/commands/StatisticsReport.h"
#include "linhost/log/LogImporter.h"

namespace {

constexpr KChannel kBusyChannels = 64;
constexpr std::int64_t kFrameSpacingNs = 5'000'000;

/// A frame of the door's network as the simulated bus logs it.
constexpr char kFrameLine[] =
    "   0.214349958 Li 20              Rx     4 c8 2c 7d 3f              checksum = 2e   header time =  34, "
    "full time =  84  SOF = 0.210000000  BR = 19200  break = 677083 52083    EOH = 0.211745791   EOB = 0.212266624 "
    "0.212787458 0.213308291 0.213829124   sim = 0    EOF = 0.214349958  RBR = 19200  HBR = 19200.000000  HSO = 26042 "
    "    RSO = 26042     CSM = enhanced";

class KDiscard final : public IEventDispatcher {
public:
    bool MainDispatcher(KGeneralEvent& event) override {
        benchmark::DoNotOptimize(&event);
        return true;
    }
};

/// The door's frame 0x20 with four data bytes; it lasts a header of 34 bits and ten bits for each data byte and the
/// checksum.
constexpr std::uint8_t kDoorFrameId = 0x20;
constexpr std::uint8_t kDoorFrameDlc = 4;
constexpr std::array<std::uint8_t, kDoorFrameDlc> kDoorFrameData{0xC8, 0x2C, 0x7D, 0x3F};
constexpr std::uint32_t kDoorFrameBits = 34 + 10 * (kDoorFrameDlc + 1);

KILinMessage MakeDoorFrame(KChannel channel, std::int64_t startNs) {
    KILinMessage record;
    record.mChannel = channel;
    record.mId = kDoorFrameId;
    record.mDlc = kDoorFrameDlc;
    std::memcpy(record.mData.data(), kDoorFrameData.data(), kDoorFrameData.size());
    record.mStartOfFrame = startNs;
    record.mTimeStamp = startNs + LINBits2TimeAnlyzNS(channel, kDoorFrameBits);
    return record;
}

void ReadLine(benchmark::State& state) {
    KDiscard discard;
    KLogImporter importer(discard);
    const KLineReader::KLine line{kFrameLine, false, true};
    for (auto _ : state) {
        importer.Import(line);
    }
    state.SetItemsProcessed(state.iterations());
}

void Dispatch(benchmark::State& state) {
    KNodeChain chain;
    KMeasurement measurement(KMeasurementMode::kOffline, chain);
    measurement.Start();
    std::int64_t time = 0;
    for (auto _ : state) {
        KILinMessage record = MakeDoorFrame(1, time += kFrameSpacingNs);
        KLinMessage frame(&record, nullptr);
        measurement.Feed(frame);
    }
    state.SetItemsProcessed(state.iterations());
}

void Checksum(benchmark::State& state) {
    KILinMessage record = MakeDoorFrame(1, 0);
    KLinMessage frame(&record, nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.GetChecksum());
    }
    state.SetItemsProcessed(state.iterations());
}

void WriteLogLine(benchmark::State& state) {
    KILinMessage record = MakeDoorFrame(1, kFrameSpacingNs);
    KLinMessage frame(&record, nullptr);
    KLogLine line{};
    for (auto _ : state) {
        frame.CoerceToString(line, KLogFormat{}, record.mTimeStamp);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations());
}

/// The cells of the trace's default table, as a trace window asks for them.
void FillTraceCells(benchmark::State& state) {
    using enum KTraceControlColumn;
    constexpr std::array kColumns{kTime,      kChannel, kIdentifier, kName,     kEventType,
                                  kDirection, kDlc,     kData,       kChecksum, kSender};
    KILinMessage record = MakeDoorFrame(1, kFrameSpacingNs);
    KLinMessage frame(&record, nullptr);
    for (auto _ : state) {
        for (const KTraceControlColumn column : kColumns) {
            KTraceControlLineItem item;
            frame.GetItem(column, item);
            benchmark::DoNotOptimize(item);
        }
    }
    state.SetItemsProcessed(state.iterations());
}

/// A record of the door's frame 0x20 with its four data bytes, for the records of a frame and of its errors.
template <typename Record>
Record MakeDoorRecord(std::int64_t startNs) {
    Record record;
    record.mChannel = 1;
    record.mTimeStamp = startNs + LINBits2TimeAnlyzNS(record.mChannel, kDoorFrameBits);
    if constexpr (requires { record.mStartOfFrame; }) {
        record.mStartOfFrame = startNs;
    }
    if constexpr (requires { record.mData; }) {
        record.mId = kDoorFrameId;
        record.mDlc = kDoorFrameDlc;
        std::memcpy(record.mData.data(), kDoorFrameData.data(), kDoorFrameData.size());
    }
    if constexpr (requires { record.mStateReason; }) {
        // A time-out after two of the data bytes.
        using enum KLinStateReason::KPosition;
        constexpr auto kThirdDataByte = static_cast<KLinStateReason::KPosition>(static_cast<int>(kFirstDataByte) + 2);
        record.mStateReason = KLinStateReason{KLinStateReason::KKind::kTimeout, kThirdDataByte}.ToByte();
        record.mHasDatabytes = 1;
    }
    return record;
}

/// A line of the trace drawn whole, as a window redraws it: every column, every sub-line with each of its columns,
/// and the detail view. Counts what it allocates.
template <typename Record>
void DrawTraceLine(benchmark::State& state) {
    using enum KTraceControlColumn;
    Record record = MakeDoorRecord<Record>(kFrameSpacingNs);
    const std::unique_ptr<KLinEvent> pEvent = CreateLinEvent(record);
    KTraceWindow window(KTraceWindowMode::kScrolling, 1);
    window.Add(*pEvent);
    const KTraceWindow::KLine& line = window.GetLines().front();
    std::string text;
    const std::size_t allocationsBefore = GetAllocationCount();
    for (auto _ : state) {
        text.clear();
        for (auto column = static_cast<std::uint32_t>(kTime); column <= static_cast<std::uint32_t>(kDataSecondForm);
             ++column) {
            window.AppendText(line, static_cast<KTraceControlColumn>(column), text);
        }
        for (int index = 0; index < line.mEvent->GetSublineCount(0); ++index) {
            const KTraceControlSublineInformation info{{index}, KTraceControlSignalSortCriteria::kByName};
            for (const KTraceSublineColumn column :
                 {KTraceSublineColumn::kName, KTraceSublineColumn::kValue, KTraceSublineColumn::kRawValue}) {
                KTraceViewLineItem item;
                line.mEvent->SublineGetItem(info, column, item);
                item.mCell.AppendTo(text);
            }
        }
        KDetailViewContent details;
        line.mEvent->GetDetailViewContent(details);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(GetAllocationCount() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

/// The channels take turns, each one frame every 5 ms, so that every channel is busy all the time.
void CountStatistics(benchmark::State& state) {
    const auto channels = static_cast<KChannel>(state.range(0));
    KNodeChain chain;
    chain.Emplace<KStatisticsNode>(TQModules::GetLINCallbacks()->GetStatisticsManager());
    KMeasurement measurement(KMeasurementMode::kOffline, chain);
    measurement.Start();
    std::int64_t time = 0;
    KChannel channel = 0;
    const auto feed = [&] {
        channel = channel % channels + 1;
        time += kFrameSpacingNs / channels;
        KILinMessage record = MakeDoorFrame(channel, time);
        KLinMessage frame(&record, nullptr);
        measurement.Feed(frame);
    };
    // Every channel's tables are made before the count starts.
    for (int warmUp = 0; warmUp < 4 * channels; ++warmUp) {
        feed();
    }
    const std::size_t allocationsBefore = GetAllocationCount();
    for (auto _ : state) {
        feed();
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(GetAllocationCount() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

/// A chain of a few nodes put together and a measurement started and stopped on it, which sets up the statistics of
/// every channel from its database: what each command pays before its first event.
void StartMeasurement(benchmark::State& state) {
    constexpr int kObservers = 4;
    for (auto _ : state) {
        KNodeChain chain;
        chain.Emplace<KStatisticsNode>(TQModules::GetLINCallbacks()->GetStatisticsManager());
        for (int observer = 0; observer < kObservers; ++observer) {
            chain.Emplace<KRNObserver>([](KGeneralEvent& event) { benchmark::DoNotOptimize(&event); });
        }
        KMeasurement measurement(KMeasurementMode::kOffline, chain);
        measurement.Start();
        measurement.Stop();
    }
    state.SetItemsProcessed(state.iterations());
}

/// The report of `stats --all` and of `stats --csv` for one channel that has counted the door's frames.
void FormatStatisticsReport(benchmark::State& state) {
    auto& manager = TQModules::GetLINCallbacks()->GetStatisticsManager();
    {
        KNodeChain chain;
        chain.Emplace<KStatisticsNode>(manager);
        KMeasurement measurement(KMeasurementMode::kOffline, chain);
        measurement.Start();
        constexpr int kFrames = 100;
        for (int frame = 1; frame <= kFrames; ++frame) {
            KILinMessage record = MakeDoorFrame(1, frame * kFrameSpacingNs);
            KLinMessage event(&record, nullptr);
            measurement.Feed(event);
        }
        measurement.Stop();
    }
    constexpr std::array<KChannel, 1> kChannels{1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatAllStatistics(manager, kChannels));
        benchmark::DoNotOptimize(FormatStatisticsAsCsv(manager, kChannels));
    }
    state.SetItemsProcessed(state.iterations());
}

/// The door's network read from its file, as every load does.
void ReadNetwork(benchmark::State& state) {
    const NPathUtils::KPath file(LIN_SOURCE_DIR "/examples/door.ldf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(TarnLib::ReadDatabase(file, "door"));
    }
    state.SetItemsProcessed(state.iterations());
}

/// Attached once more to a channel that has it, with its bus and simulated nodes. Runs last, since the channel's
/// network is then another.
void AttachNetworkAgain(benchmark::State& state) {
    const NPathUtils::KPath file(LIN_SOURCE_DIR "/examples/door.ldf");
    for (auto _ : state) {
        AttachNetwork(1, file);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ReadLine);
BENCHMARK(Dispatch);
BENCHMARK(Checksum);
BENCHMARK(WriteLogLine);
BENCHMARK(FillTraceCells);
BENCHMARK(DrawTraceLine<KILinMessage>)->Name("DrawTraceLine/frame");
BENCHMARK(DrawTraceLine<KILinCRCError>)->Name("DrawTraceLine/checksum-error");
BENCHMARK(DrawTraceLine<KILinReceiveError>)->Name("DrawTraceLine/receive-error");
BENCHMARK(DrawTraceLine<KILinSendError>)->Name("DrawTraceLine/send-error");
BENCHMARK(DrawTraceLine<KILinSyncError>)->Name("DrawTraceLine/sync-error");
BENCHMARK(DrawTraceLine<KILinWakeupEvent>)->Name("DrawTraceLine/wake-up");
BENCHMARK(DrawTraceLine<KILinSleepModeEvent>)->Name("DrawTraceLine/sleep-mode");
BENCHMARK(DrawTraceLine<KILinBaudrateEvent>)->Name("DrawTraceLine/baud-rate");
BENCHMARK(CountStatistics)->Arg(1)->Arg(kBusyChannels);
BENCHMARK(StartMeasurement);
BENCHMARK(FormatStatisticsReport);
BENCHMARK(ReadNetwork);
BENCHMARK(AttachNetworkAgain);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    KApplication application(NPathUtils::KPath(LIN_BINARY_DIR "/share/lin/linhost.ini"));
    if (!application.Attach(kLinModule)) {
        return 1;
    }
    TQModules::GetControlCallbacks().InitializeLinDll();
    for (KChannel channel = 1; channel <= kBusyChannels; ++channel) {
        AttachNetwork(channel, NPathUtils::KPath(LIN_SOURCE_DIR "/examples/door.ldf"));
    }
    PrepareLinChannels();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
