/*
 * Writes real-time commands down as text and answers hardware queries from a map that the test
 * fills.
 */
#include "support/RecordingRealTime.h"

#include <fmt/ranges.h>

void KRecordingRealTime::Execute(const KRTCommand& command) {
    std::string call = fmt::format("{}({}", command.mFunction, command.mChannel);
    for (const KRTCommand::KArgument& argument : command.mArguments) {
        // The comma comes with the argument, so a command without arguments on channel 1 ends in
        // "(1)".
        call += std::visit([](const auto& value) { return fmt::format(", {}", value); }, argument);
    }
    mCalls.push_back(call + ")");
}

std::optional<KRTHardwareInfo> KRecordingRealTime::GetHardwareInfo(KChannel channel) const {
    const auto found = mHardware.find(channel);
    return found != mHardware.end() ? std::optional(found->second) : std::nullopt;
}
