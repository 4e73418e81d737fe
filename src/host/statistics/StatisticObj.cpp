/*
 * Keeps the texts of one bus system's grid, in which a channel owns a block of three neighbouring
 * columns. The number of rows is fixed at construction, but a row's cells grow as texts are
 * written, so reading and resetting have to cope with short rows.
 */
#include "host/statistics/StatisticObj.h"

#include <algorithm>

#include <fmt/core.h>

#include "host/setup/MBBusSystemMgr.h"

void KStatisticObj::Reset(int channelIndex) {
    const std::optional<KScope> scope = GetScope(channelIndex);
    if (!scope) {
        return;
    }
    for (KRow& row : mRows) {
        // For channel index 1 the block is columns 3 to 5; a row with only 4 cells gets just
        // column 3 cleared.
        const std::size_t end = std::min(scope->mEnd * kColumnsPerChannel, row.mCells.size());
        for (std::size_t column = scope->mFirst * kColumnsPerChannel; column < end; ++column) {
            row.mCells[column].clear();
        }
    }
}

std::size_t KStatisticObj::GetChannelCount() const {
    return KMBBusSystemMgr::Instance().GetConfiguredChannels(GetBusSystemType());
}

std::string_view KStatisticObj::GetValueStr(std::size_t row, std::size_t column) const {
    const std::vector<std::string>& cells = mRows.at(row).mCells;
    return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
}

void KStatisticObj::SetValueStr(std::size_t row, std::size_t column, std::string text) {
    std::vector<std::string>& cells = mRows.at(row).mCells;
    // The row only ever grows: column 4 in an empty row makes five cells, four of them empty.
    cells.resize(std::max(cells.size(), column + 1));
    cells[column] = std::move(text);
}

std::optional<KStatisticObj::KScope> KStatisticObj::GetScope(int channelIndex) const {
    const std::size_t count = GetChannelCount();
    // A negative index other than kAllChannels becomes a huge number here and fails the test
    // against the count.
    const auto index = static_cast<std::size_t>(channelIndex);
    const KScope scope = channelIndex == kAllChannels ? KScope{0, count} : KScope{index, index + 1};
    return scope.mFirst < count ? std::optional(scope) : std::nullopt;
}

std::string KStatisticObj::BuildUnit(std::string_view unit) {
    return unit.empty() ? std::string() : fmt::format(" [{}]", unit);
}
