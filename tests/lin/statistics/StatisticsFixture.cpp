/*
 * Builds the network, the node chain and the measurement that the statistics tests share, and
 * turns statistic values into short texts for comparison. Events pass the statistics node first
 * and then an observer, so mForwarded holds what the manager let through or added.
 */
#include "StatisticsFixture.h"

#include <fmt/format.h>

#include "host/base/LINCallbacks.h"
#include "host/statistics/StatisticsNode.h"
#include "lin/channel/LinEventTriggeredFrameManager.h"

namespace {

// Unset values are NaN, which equals nothing, not even itself; as text they can be compared. Six
// significant digits hide rounding noise.
std::string Text(double value) {
    return std::isnan(value) ? "-" : fmt::format("{:.6g}", value);
}

}  // namespace

std::string TestNetwork(int initialNadOfB) {
    // In the format string doubled braces stand for single ones; the only real placeholder is B's
    // initial NAD.
    return fmt::format(R"(LIN_description_file;
LIN_protocol_version = "2.1";
LIN_language_version = "2.1";
LIN_speed = 20 kbps;
Nodes {{ Master: M, 5 ms, 0.1 ms; Slaves: A, B; }}
Signals {{ Order: 8, 0, M, A; ErrorA: 1, 0, A, M; ErrorB: 3, 0, B, M; News: 8, 0, B, M; }}
Frames {{
    Command: 0x10, M, 2 {{ Order, 0; }}
    StatusA: 0x20, A, 2 {{ ErrorA, 0; }}
    StatusB: 0x21, B, 2 {{ ErrorB, 0; }}
    EventA: 0x22, A, 2 {{ ErrorA, 8; }}
    EventB: 0x23, B, 2 {{ News, 8; }}
}}
Event_triggered_frames {{ Events: 0x30, EventA, EventB; }}
Node_attributes {{
    A {{ LIN_protocol = "2.1"; configured_NAD = 0x0A; initial_NAD = 1; product_id = 1, 1; response_error = ErrorA; }}
    B {{ LIN_protocol = "2.1"; configured_NAD = 0x0B; initial_NAD = {}; product_id = 1, 2; response_error = ErrorB; }}
}}
)",
                       initialNadOfB);
}

KILinReceiveError ReceiveError(std::uint8_t id, std::uint8_t stateReason) {
    KILinReceiveError error(id);
    error.mStateReason = stateReason;
    return error;
}

KStatisticsFixture::KStatisticsFixture(std::string_view iniText) : KNetworkFixture(iniText) {
    LoadText(TestNetwork());
    KLinEventTriggeredFrameManager::Instance().SetEventTriggeredFrame(1, kEvents);
    mChain.Emplace<KStatisticsNode>(TQModules::GetLINCallbacks()->GetStatisticsManager());
    mChain.Emplace<KRNObserver>([this](KGeneralEvent& event) { mForwarded.push_back(event.GetType()); });
}

void KStatisticsFixture::Start(KMeasurementMode mode) {
    // emplace destroys the previous measurement before it makes the new one. What both send on the
    // way lands in mForwarded, so the record is cleared afterwards. The first FeedNext then starts
    // at 10 ms.
    mMeasurement.emplace(mode, mChain).Start();
    mForwarded.clear();
    mLastStart = 0;
}

NLIN::NStatisticsMonitor::ILINNetworkStatistic& KStatisticsFixture::Statistic(KLINStatisticIndex index,
                                                                              KChannel channel) {
    // Channels count from 1, the manager's list from 0. Neither pointer is checked, so the channel
    // must have statistics.
    return *Manager().GetChannelStatistics(channel - 1)->GetStatistic(static_cast<std::size_t>(index));
}

std::string KStatisticsFixture::ByRow(KLINStatisticIndex index, HalvNet::StatisticCallbacks::KValueKind kind) {
    const auto& statistic = Statistic(index);
    std::string text = Text(statistic.GetValue(kind)) + ":";
    for (std::size_t row = 0; row < statistic.GetRowCount(); ++row) {
        text += " " + Text(statistic.GetRow(row).GetValue(kind));
    }
    return text;
}

std::string Values(const HalvNet::StatisticCallbacks::IStatisticValues& values) {
    return fmt::format("{} {} {} {}", Text(values.mCurrent), Text(values.mMinimum), Text(values.mMaximum),
                       Text(values.mAverage));
}
