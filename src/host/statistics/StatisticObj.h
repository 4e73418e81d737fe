#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/Types.h"

class KGeneralEvent;

/// What shows the grids of the bus-statistics window.
class KBusStatisticBox {
public:
    virtual void Refresh() = 0;

protected:
    ~KBusStatisticBox() = default;
};

/// The grid of texts for one bus system. Channels are addressed by index, which is their number less one.
class KStatisticObj {
public:
    static constexpr int kAllChannels = -1;
    static constexpr std::size_t kColumnsPerChannel = 3;

    /// A range of channel indexes that is not empty.
    struct KScope {
        std::size_t mFirst;
        std::size_t mEnd;
    };

    virtual ~KStatisticObj() = default;

    virtual KBusType GetBusSystemType() const = 0;
    virtual void ReceiveEvent(const KGeneralEvent& event) = 0;

    /// Empties the cells of a channel, or of all.
    virtual void Reset(int channelIndex);

    const std::string& GetBusTitle() const { return mBusTitle; }
    std::size_t GetRowCount() const { return mRows.size(); }

    /// The configured channels of the bus system.
    std::size_t GetChannelCount() const;

    const std::string& GetTitle(std::size_t row) const { return mRows.at(row).mTitle; }

    /// Empty for a cell that has not been filled.
    std::string_view GetValueStr(std::size_t row, std::size_t column) const;

    /// Nothing for a channel that is not configured.
    std::optional<KScope> GetScope(int channelIndex) const;

    /// What follows a name in a row's title: " [ms]", or nothing without a unit.
    static std::string BuildUnit(std::string_view unit);

protected:
    /// The branch index picks the analysis branch of a host with several; this one has a single branch.
    KStatisticObj(std::string busTitle, std::size_t rowCount, int /*branchIndex*/)
        : mBusTitle(std::move(busTitle)), mRows(rowCount) {}
    KStatisticObj(const KStatisticObj&) = default;
    KStatisticObj& operator=(const KStatisticObj&) = default;

    void SetTitle(std::size_t row, std::string title) { mRows.at(row).mTitle = std::move(title); }
    void SetValueStr(std::size_t row, std::size_t column, std::string text);

private:
    struct KRow {
        std::string mTitle;
        std::vector<std::string> mCells;
    };

    std::string mBusTitle;
    std::vector<KRow> mRows;
};
