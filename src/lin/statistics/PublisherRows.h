#pragma once

#include <array>

#include "host/base/LinTypes.h"
#include "lin/statistics/LINNetworkStatistic.h"

class KLinEvent;

namespace TarnLib {
class ILINFrame;
}

namespace NLIN::NStatisticsMonitor {

/// The rows of a channel's statistics, and which of them an event belongs to. Keeps nothing of the database.
class KPublisherRows {
public:
    /// `pBus` may be null.
    explicit KPublisherRows(const TarnLib::ILINBus* pBus);

    /// The master, the slaves, "Unknown publisher" if there are two nodes or more, and "Errors".
    const std::vector<std::string>& GetNames() const { return mNames; }
    const KRowsByName& GetRowsByName() const { return mRowsByName; }
    const KNodeFrames& GetNodeFrames() const { return mNodeFrames; }
    const KEventTriggeredFrames& GetEventTriggeredFrames() const { return mEventTriggeredFrames; }

    /// kNoRow for an event that tells nothing about its sender.
    int GetPublisherRow(const KLinEvent& event) const;

private:
    void NameRows(const TarnLib::ILINBus* pBus);
    void AssignFrames(const TarnLib::ILINBus& bus);
    void AssignEventTriggeredFrames(const TarnLib::ILINBus& bus);
    void AssignNads(const TarnLib::ILINBus& bus);
    int FindPublisherRow(const TarnLib::ILINFrame& frame) const;

    std::array<int, kLinMaxFrameId + 1> mRowsById{};
    std::map<std::uint8_t, int> mRowsByInitialNad;
    std::map<std::uint8_t, int> mRowsByConfiguredNad;
    std::vector<std::string> mNames;
    KRowsByName mRowsByName;
    KNodeFrames mNodeFrames;
    KEventTriggeredFrames mEventTriggeredFrames;
};

}  // namespace NLIN::NStatisticsMonitor
