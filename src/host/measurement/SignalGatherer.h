#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "host/base/Types.h"

/// A frame of any bus system as the signal gatherer reads it.
class IMessageAccessor {
public:
    virtual KAppChannel GetAppChannel() const = 0;
    virtual std::uint32_t GetId() const = 0;

protected:
    ~IMessageAccessor() = default;
};

class KSignalGatherer;

/// A tap in the node chain. Several may see one frame, so only the current one passes it to its signal gatherer.
struct KGatherer {
    KSignalGatherer& mSignalGatherer;
};

/// Keeps figures about the frames of a measurement. Belongs to the analysis thread.
class KSignalGatherer {
public:
    enum class KStatisticKind { kFrameCount = 4 };

    static KSignalGatherer& GetSignalGatherer();

    const KGatherer* GetCurrentGatherer() const { return mpCurrentGatherer; }
    void SetCurrentGatherer(const KGatherer* pGatherer) { mpCurrentGatherer = pGatherer; }

    void GatherMessage(const IMessageAccessor& message);

    /// Nothing for a frame that has not been gathered.
    std::optional<std::uint64_t> GetLastStatisticValue(const IMessageAccessor& message, KStatisticKind kind) const;

private:
    using KKey = std::tuple<KBusType, KChannel, std::uint32_t, KStatisticKind>;

    static KKey MakeKey(const IMessageAccessor& message, KStatisticKind kind);

    const KGatherer* mpCurrentGatherer = nullptr;
    std::map<KKey, std::uint64_t> mValues;
};
