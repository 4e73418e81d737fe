#include "linhost/commands/StatisticsReport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "host/statistics/LINStatisticItems.h"

using namespace HalvNet::StatisticCallbacks;

namespace {

constexpr std::array kValueKinds{KValueKind::kCurrent, KValueKind::kMinimum, KValueKind::kMaximum,
                                 KValueKind::kAverage};

using KTable = std::vector<std::vector<std::string>>;

/// The first `textColumns` are aligned to the left, the others to the right.
std::string FormatTable(const KTable& table, std::size_t textColumns) {
    std::vector<std::size_t> widths(table.front().size());
    for (const auto& cells : table) {
        std::ranges::transform(cells, widths, widths.begin(),
                               [](const std::string& cell, std::size_t width) { return std::max(cell.size(), width); });
    }
    std::string text;
    for (const auto& cells : table) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const std::string& cell = cells[column];
            const std::size_t padding = widths[column] - cell.size();
            text += column == 0 ? "" : "  ";
            if (column < textColumns) {
                text.append(cell).append(padding, ' ');
            } else {
                text.append(padding, ' ').append(cell);
            }
        }
        text += '\n';
    }
    return text;
}

std::string NameOf(KChannel channel) {
    return fmt::format("LIN {}", channel);
}

/// A statistic, one of its node rows or one of their frame rows.
struct KLine {
    std::size_t mIndex;
    const IStatisticValues& mValues;
    std::string mNode = {};
    std::string mFrame = {};

    const KStatisticItem& GetItem() const { return DescribeLINStatistic(KLINStatisticIndex{mIndex}); }
};

std::vector<KLine> CollectLines(const IStatisticsManager& manager, KChannel channel) {
    std::vector<KLine> lines;
    const IChannelStatistics* pChannel = manager.GetChannelStatistics(channel - 1);
    for (std::size_t index = 0; pChannel != nullptr && pChannel->GetStatistic(index) != nullptr; ++index) {
        const INetworkStatistic& statistic = *pChannel->GetStatistic(index);
        lines.push_back({index, statistic});
        for (std::size_t row = 0; row < statistic.GetRowCount(); ++row) {
            const INodeStatistic& node = statistic.GetRow(row);
            const std::string& name = pChannel->GetRowNames().at(row);
            lines.push_back({index, node, name});
            for (std::size_t frameRow = 0; frameRow < node.GetFrameRowCount(); ++frameRow) {
                const IFrameStatistic& frame = node.GetFrameRow(frameRow);
                lines.push_back({index, frame, name, fmt::format("0x{:02X}", frame.mFrameId)});
            }
        }
    }
    return lines;
}

/// The unit of a share, which is what its minimum counts. The current value counts those of the statistic's kind.
std::string_view GetWholeOf(KLINStatisticIndex index) {
    return index == KLINStatisticIndex::kETFResolution ? "collisions" : "slots";
}

std::vector<std::string> ToCells(const KLine& line) {
    const KStatisticItem& item = line.GetItem();
    const bool isShare = item.mQuantity == KStatisticQuantity::kShare;
    std::vector<std::string> cells;
    if (line.mNode.empty()) {
        cells = {std::string(item.mName),
                 std::string(isShare ? GetWholeOf(KLINStatisticIndex{line.mIndex}) : item.mUnit)};
    } else {
        cells = {line.mFrame.empty() ? "  " + line.mNode : "    " + line.mFrame, ""};
    }
    const int decimals = item.mQuantity == KStatisticQuantity::kMeasured ? 2 : 0;
    for (const KValueKind kind : kValueKinds) {
        const double value = line.mValues.GetValue(kind);
        // A share reads "1 of 2" across its two cells.
        const std::string_view of = isShare && kind == KValueKind::kMinimum ? "of " : "";
        cells.push_back(std::isnan(value) ? "-" : fmt::format("{}{:.{}f}", of, value, decimals));
    }
    return cells;
}

}  // namespace

std::string FormatOverview(const KStatisticObj& grid, std::span<const KChannel> channels) {
    KTable table{{"Statistic"}};
    std::ranges::transform(channels, std::back_inserter(table.front()), NameOf);
    for (std::size_t row = 0; row < grid.GetRowCount(); ++row) {
        auto& cells = table.emplace_back(1, grid.GetTitle(row));
        for (const KChannel channel : channels) {
            cells.emplace_back(grid.GetValueStr(row, (channel - 1) * KStatisticObj::kColumnsPerChannel));
        }
    }
    return FormatTable(table, 1);
}

std::string FormatAllStatistics(const IStatisticsManager& manager, std::span<const KChannel> channels) {
    std::string text;
    for (const KChannel channel : channels) {
        KTable table{{NameOf(channel), "Unit", "Current", "Minimum", "Maximum", "Average"}};
        std::ranges::transform(CollectLines(manager, channel), std::back_inserter(table), ToCells);
        text += (text.empty() ? "" : "\n") + FormatTable(table, 2);
    }
    return text;
}

std::string FormatStatisticsAsCsv(const IStatisticsManager& manager, std::span<const KChannel> channels) {
    // No field needs quotes: the names of nodes are identifiers.
    std::string text = "channel,index,statistic,row,current,min,max,average\n";
    for (const KChannel channel : channels) {
        for (const KLine& line : CollectLines(manager, channel)) {
            fmt::format_to(std::back_inserter(text), "{},{},{},{}{}{}", channel, line.mIndex, line.GetItem().mName,
                           line.mNode, line.mFrame.empty() ? "" : "/", line.mFrame);
            for (const KValueKind kind : kValueKinds) {
                const double value = line.mValues.GetValue(kind);
                text += ',';
                if (!std::isnan(value)) {
                    fmt::format_to(std::back_inserter(text), "{}", value);
                }
            }
            text += '\n';
        }
    }
    return text;
}
