// A text log: its lines read and played as an offline measurement, counted, traced, and written anew both as text and
// as a binary log.

#include "FuzzHost.h"
#include "Sinks.h"
#include "linhost/Command.h"
#include "linhost/log/Replay.h"

void Fuzz(const KFuzzHost& host, std::string_view input) {
    // The events report with one what a log may well say, such as a change of the sleep mode without an explanation.
    TolerateInternalChecks();
    KEventSinks::ChooseSettings(host, input);
    // All 64 channels' statistics would take most of the time; the code of the first two serves the others alike.
    KReplay replay(host.Write("input.log", input).Native().string(), kFuzzedChannels);
    replay.HideProgress();
    const KEventSinks sinks(host, replay.GetChain());
    try {
        static_cast<void>(replay.Run());
    } catch (const KFailure&) {
        // A binary log is refused before its first line.
        return;
    }
    sinks.Finish();
}
