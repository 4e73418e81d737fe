#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/measurement/NodeChain.h"
#include "lin/base/Channel.h"
#include "linhost/Command.h"
#include "linhost/log/LineReader.h"

/// What a command says of a log that has no event to show or count, given how the log was read. Nothing where lines
/// could not be read: their errors tell why, and the log is not empty for that.
inline constexpr std::string_view NoEventsWarning(KExitStatus readStatus) {
    return readStatus == KExitStatus::kSuccess ? "The log has no LIN events." : "";
}

/// Plays a text log as an offline measurement: importer, offline node, transport observer, dispatch, and then the
/// nodes that the command has appended to the chain. Those get the start and the stop event and transport messages too.
class KReplay {
public:
    /// Opens the log, "-" being standard input, or throws KFailure. A log may use any channel, so all are configured
    /// unless `channels` asks for fewer.
    explicit KReplay(const std::string& logFile, KChannel channels = kMaxLinChannels);

    /// The nodes live as long as the replay.
    KNodeChain& GetChain() { return mChain; }

    /// For a command whose results go to the terminal while the replay runs.
    void HideProgress() { mShowsProgress = false; }

    /// Reads no further line, from within a node: the measurement stops after the event at hand.
    void Stop() { mIsStopped = true; }

    /// Lines that can't be read are reported and skipped, and make the result a failure. Throws KFailure for a binary
    /// log, before anything is read.
    [[nodiscard]] KExitStatus Run();

    /// The channels, from 1 to 64 and in order, that the log has LIN events on. Known once Run has returned.
    std::vector<KChannel> GetChannels() const;

private:
    /// Gives the number of bad lines.
    std::uint64_t ImportLines(IEventDispatcher& dispatcher);

    KLineReader mReader;
    KNodeChain mChain;
    bool mShowsProgress = true;
    bool mIsStopped = false;
    KChannelTable<bool> mHasEvents;
};
