/*
 * Plays a text log through two chains of nodes. `Run` builds a source chain whose last node feeds
 * the measurement, which in turn works on the chain that the command has filled. `ImportLines`
 * pushes the log's lines in at the front of the source chain. On the way, an observer marks the
 * channel of each event, and `GetChannels` later reads those marks. The source chain is
 * initialised and the measurement started before the first line is imported.
 */
#include "linhost/log/Replay.h"

#include <fmt/format.h>

#include "host/base/Path.h"
#include "host/base/Text.h"
#include "host/base/WriteWindow.h"
#include "host/measurement/Measurement.h"
#include "host/setup/MBBusSystemMgr.h"
#include "lin/log/replay/LINOfflineDispatchNode.h"
#include "lin/log/replay/LINtpObserver.h"
#include "linhost/ChannelStartup.h"
#include "linhost/ProgressBar.h"
#include "linhost/log/LogImporter.h"

namespace {

constexpr std::uint64_t kMaxReports = 20;
constexpr std::uint64_t kLinesPerProgressStep = 4096;

void ReportError(std::string_view text) {
    WriteOutput(KOutputPage::kSystem, KSeverity::kError, text);
}

/// Where the events that have been made ready enter the analysis.
class KAnalysisInput final : public KRNFinalbox {
public:
    explicit KAnalysisInput(KMeasurement& measurement) : KRNFinalbox(0, {}), mMeasurement(measurement) {}

    bool MainDispatcher(KGeneralEvent& event) override {
        mMeasurement.Feed(event);
        return true;
    }

private:
    KMeasurement& mMeasurement;
};

}  // namespace

KReplay::KReplay(const std::string& logFile, KChannel channels) : mReader(logFile) {
    KMBBusSystemMgr::Instance().SetConfiguredChannels(KBusType::kLin, channels);
    PrepareLinChannels();
}

KExitStatus KReplay::Run() {
    // Its lines would only be reported one by one as lines that don't begin with a time.
    if (mReader.NextStartsWith(kBinaryLogSignature)) {
        throw KFailure(fmt::format("{}: {}", mReader.GetName(), kBinaryLogComplaint));
    }
    KMeasurement measurement(KMeasurementMode::kOffline, mChain);
    // Declared after the measurement, so that it is destroyed first: its last node holds a
    // reference to the measurement.
    KNodeChain source;
    source.Emplace<KLINOfflineDispatchNode>(0, std::string());
    source.Append(CreateLINtpObserver(0));
    source.Emplace<KRNObserver>(
        [this](const KGeneralEvent& event) { mHasEvents.Set(event.GetAppChannel().mChannel, true); });
    source.Emplace<KAnalysisInput>(measurement);

    source.Notify(&KRuntimeNode::DoInitMeasurement);
    measurement.Start();
    const std::uint64_t badLines = ImportLines(source);
    measurement.Stop();

    if (badLines > kMaxReports) {
        ReportError(fmt::format("{}: {} lines could not be read; the first {} are shown", mReader.GetName(), badLines,
                                kMaxReports));
    }
    return badLines == 0 ? KExitStatus::kSuccess : KExitStatus::kFailure;
}

std::vector<KChannel> KReplay::GetChannels() const {
    std::vector<KChannel> channels;
    for (KChannel channel = 1; channel <= kMaxLinChannels; ++channel) {
        if (*mHasEvents.Find(channel)) {
            channels.push_back(channel);
        }
    }
    return channels;
}

std::uint64_t KReplay::ImportLines(IEventDispatcher& dispatcher) {
    KLogImporter importer(dispatcher);
    KProgressBar progress(NPathUtils::KPath(mReader.GetName()).GetFileName());
    std::uint64_t badLines = 0;
    // The flag is looked at before each read, so when a node calls `Stop` during an import, that
    // line is still finished.
    for (std::uint64_t number = 1; !mIsStopped; ++number) {
        auto line = mReader.ReadLine();
        if (!line) {
            break;
        }
        // With the mark left in front, the first line would not begin with its time.
        if (number == 1) {
            line->mText = SkipByteOrderMark(line->mText);
        }
        try {
            importer.Import(*line);
        } catch (const KBadLine& error) {
            if (++badLines <= kMaxReports) {
                ReportError(fmt::format("{}:{}: {}", mReader.GetName(), number, error.what()));
            }
        }
        if (mShowsProgress && number % kLinesPerProgressStep == 0) {
            if (const auto fraction = mReader.GetProgress()) {
                progress.Show(*fraction);
            }
        }
    }
    return badLines;
}
