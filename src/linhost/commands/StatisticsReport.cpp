#include "linhost/commands/StatisticsReport.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "host/statistics/LINStatisticItems.h"
#include "lin/statistics/LINStatisticObj.h"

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
    constexpr std::size_t kGap = 2;
    std::string text;
    text.reserve(table.size() * std::accumulate(widths.begin(), widths.end(), kGap * widths.size()));
    for (const auto& cells : table) {
        // The line is laid out in blanks, and each cell is copied to its place.
        std::size_t position = text.size();
        const auto end = widths.begin() + static_cast<std::ptrdiff_t>(cells.size());
        text.append(std::accumulate(widths.begin(), end, cells.empty() ? 0 : kGap * (cells.size() - 1)), ' ');
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const std::string& cell = cells[column];
            const std::size_t padding = column < textColumns ? 0 : widths[column] - cell.size();
            std::ranges::copy(cell, text.begin() + static_cast<std::ptrdiff_t>(position + padding));
            position += widths[column] + kGap;
        }
        text += '\n';
    }
    return text;
}

/// Appends `value` as fmt writes it with "{:.{decimals}f}", or with "{}" where `decimals` is empty. The report holds
/// hundreds of values, nearly all of them counts, and a whole number below 10^15 is written as its digits by both: that
/// takes no detour through the general formatter.
void AppendNumber(std::string& text, double value, std::optional<int> decimals = std::nullopt) {
    constexpr double kLargestPlainWhole = 1e15;
    if (!(std::fabs(value) < kLargestPlainWhole) || value != std::trunc(value)) {
        // fmt::format runs in fmt's own library. format_to would build the formatter here, where the fuzzers' build
        // instruments each step of its arithmetic for a huge number.
        text += decimals ? fmt::format("{:.{}f}", value, *decimals) : fmt::format("{}", value);
        return;
    }
    if (std::signbit(value)) {
        text += '-';
    }
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<std::uint64_t>(std::fabs(value))).ptr;
    text.append(digits.data(), end);
    if (decimals.value_or(0) > 0) {
        text.append(1, '.').append(static_cast<std::size_t>(*decimals), '0');
    }
}

std::string NameOf(KChannel channel) {
    return fmt::format("LIN {}", channel);
}

/// A statistic, one of its node rows or one of their frame rows.
struct KLine {
    std::size_t mIndex;
    const IStatisticValues& mValues;
    std::string_view mNode = {};  ///< One of the channel's row names.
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
    cells.reserve(2 + kValueKinds.size());
    if (line.mNode.empty()) {
        cells.emplace_back(item.mName);
        cells.emplace_back(isShare ? GetWholeOf(KLINStatisticIndex{line.mIndex}) : item.mUnit);
    } else {
        cells.push_back(line.mFrame.empty() ? std::string("  ").append(line.mNode) : "    " + line.mFrame);
        cells.emplace_back();
    }
    const int decimals = item.mQuantity == KStatisticQuantity::kMeasured ? 2 : 0;
    for (const KValueKind kind : kValueKinds) {
        const double value = line.mValues.GetValue(kind);
        // A share reads "1 of 2" across its two cells.
        std::string& cell = cells.emplace_back(isShare && kind == KValueKind::kMinimum ? "of " : "");
        if (std::isnan(value)) {
            cell = "-";
        } else {
            AppendNumber(cell, value, decimals);
        }
    }
    return cells;
}

}  // namespace

std::string FormatOverview(const KStatisticObj& grid, const IStatisticsManager& manager,
                           std::span<const KChannel> channels) {
    KTable table{{"Statistic"}};
    std::ranges::transform(channels, std::back_inserter(table.front()), NameOf);
    for (std::size_t row = 0; row < grid.GetRowCount(); ++row) {
        auto& cells = table.emplace_back(1, grid.GetTitle(row));
        for (const KChannel channel : channels) {
            const std::size_t index = channel - 1;
            // The window writes 0 for a value that was never measured, where the other forms show that it is unset.
            cells.emplace_back(IsUnsetInWindow(manager, index, row)
                                   ? "-"
                                   : grid.GetValueStr(row, index * KStatisticObj::kColumnsPerChannel));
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
            AppendNumber(text, channel);
            text += ',';
            AppendNumber(text, static_cast<double>(line.mIndex));
            text.append(1, ',').append(line.GetItem().mName).append(1, ',').append(line.mNode);
            if (!line.mFrame.empty()) {
                text.append(1, '/').append(line.mFrame);
            }
            for (const KValueKind kind : kValueKinds) {
                const double value = line.mValues.GetValue(kind);
                text += ',';
                if (!std::isnan(value)) {
                    AppendNumber(text, value);
                }
            }
            text += '\n';
        }
    }
    return text;
}
