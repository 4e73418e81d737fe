#include "host/measurement/SignalGatherer.h"

KSignalGatherer& KSignalGatherer::GetSignalGatherer() {
    static KSignalGatherer sGatherer;
    return sGatherer;
}

void KSignalGatherer::GatherMessage(const IMessageAccessor& message) {
    ++mValues[MakeKey(message, KStatisticKind::kFrameCount)];
}

std::optional<std::uint64_t> KSignalGatherer::GetLastStatisticValue(const IMessageAccessor& message,
                                                                    KStatisticKind kind) const {
    const auto found = mValues.find(MakeKey(message, kind));
    return found != mValues.end() ? std::optional(found->second) : std::nullopt;
}

KSignalGatherer::KKey KSignalGatherer::MakeKey(const IMessageAccessor& message, KStatisticKind kind) {
    const KAppChannel channel = message.GetAppChannel();
    return {channel.mBusType, channel.mChannel, message.GetId(), kind};
}
