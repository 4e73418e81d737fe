#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/managed/ConfigEventInterfaces.h"
#include "lin/event/LinEvents.h"
#include "support/Frames.h"
#include "support/NetworkFixture.h"

/// The frames Status (0x12) and Other (0x13) of one slave, and the event-triggered frame Events (0x30) that carries
/// Status. With `statusId` Status moves to another identifier.
std::string EventTriggeredLdf(int statusId = 0x12);

/// A network of EventTriggeredLdf on channel 1.
class KTriggerFixture : public KNetworkFixture {
protected:
    KTriggerFixture() { LoadText(EventTriggeredLdf()); }
};

/// The record of a frame on channel 1 in the direction given, with the data bytes given.
KILinMessage FrameRecord(std::uint8_t id, std::initializer_list<std::uint8_t> data = {},
                         KLinDirection direction = KLinDirection::kRx);

/// A setter of a configuration-event proxy, with a value that a proxy made from values doesn't have.
struct KProxySetter {
    std::string mName;
    std::function<void()> mSet;
    /// Whether the proxy holds the value that mSet writes.
    std::function<bool()> mIsSet;
};

/// Every setter of both proxies, one row each.
std::vector<KProxySetter> ProxySetters(HalvNet::LINCallbacks::IConfigLINResponseEvent& response,
                                       HalvNet::LINCallbacks::IConfigLINStatusAndErrorEvent& status);

/// A way in which the managed layer calls into the set-up with no host code around the call.
struct KWayOfCalling {
    std::string mName;
    std::function<void(const std::function<void()>&)> mCall;
};

/// Runs `change` as a hook of the managed layer does: within its judging of a frame, on the calling thread.
void ChangeWithinAJudge(const std::function<void()>& change);

/// Straight, with no setup call, and through ChangeWithinAJudge.
std::vector<KWayOfCalling> WaysOfCalling();

/// Judges on threads of their own, each asking for its verdicts again and again until they are stopped.
class KJudgeThreads {
public:
    /// A judge's round: the refusals among its verdicts.
    using KRound = std::function<int()>;

    /// `makeJudge` runs here, once for each judge, so that its hook and events are made beside the checker and the
    /// judge's thread only uses them.
    KJudgeThreads(int count, const std::function<KRound()>& makeJudge);

    /// Returns once a judge has ended a round since the call, so that the judges have their say between two changes.
    /// Ends the program through EndStuckTest when none has within kThreadTestDeadline.
    void AwaitRound() const;

    /// Stops the judges; the refusals of all their rounds. Ends the program through EndStuckTest when one has not
    /// stopped within kThreadTestDeadline.
    int Stop();

private:
    std::atomic<int> mRefusals = 0;
    std::atomic<int> mRounds = 0;
    std::atomic<int> mStopped = 0;
    std::vector<std::jthread> mJudges;
};
