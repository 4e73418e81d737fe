/*
 * Supplies what the trigger tests share: a network text, frame records, a table of proxy setters
 * with their checks, and judges that run while a test changes what they judge by. A test starts
 * KJudgeThreads, calls AwaitRound before each change and ends with Stop, which gives the sum of
 * the refusals. The judging threads report through atomic counters. ChangeWithinAJudge makes a
 * change from inside a dispatch instead, through a judge that calls back.
 */
#include "TriggerFixture.h"

#include <fmt/format.h>

#include "host/setup/ConfigEvent.h"
#include "lin/trigger/EventConfigurationChecker.h"
#include "support/Deadline.h"

namespace {

/// A judge of the managed layer that changes what the judges judge by, and then accepts.
class KChangingJudge final : public IEventProcessor<KLinEvent> {
public:
    explicit KChangingJudge(const std::function<void()>& change) : mChange(change) {}

    std::unique_ptr<KRuntimeNode> CreateRuntimeHook(std::shared_ptr<IManagedHookWrapper> /*pWrapper*/, bool /*isFinal*/,
                                                    int /*nodeArgument*/) override {
        return nullptr;
    }
    bool AreRuntimeTestsThreadsafe() const override { return true; }
    bool IsEventAccepted(const KLinEvent& /*event*/) const override {
        mChange();
        return true;
    }

private:
    // Held by reference, so the callable must outlive the judge; in ChangeWithinAJudge it is the
    // caller's argument, which does.
    const std::function<void()>& mChange;
};

}  // namespace

std::string EventTriggeredLdf(int statusId) {
    // Doubled braces come out as single ones, and {:#x} writes 18 as 0x12. Events names Status
    // rather than its number, so it follows the frame to another identifier.
    return fmt::format(R"(LIN_description_file;
LIN_protocol_version = "2.1";
LIN_language_version = "2.1";
LIN_speed = 19.2 kbps;
Nodes {{ Master: Master, 5 ms, 0.1 ms; Slaves: Slave; }}
Signals {{ State: 8, 0, Slave, Master; Level: 8, 0, Slave, Master; }}
Frames {{ Status: {:#x}, Slave, 2 {{ State, 8; }} Other: 0x13, Slave, 2 {{ Level, 8; }} }}
Event_triggered_frames {{ Events: 0x30, Status; }}
)",
                       statusId);
}

KILinMessage FrameRecord(std::uint8_t id, std::initializer_list<std::uint8_t> data, KLinDirection direction) {
    KILinMessage record = MakeFrame(id, data);
    record.mDir = direction;
    return record;
}

std::vector<KProxySetter> ProxySetters(HalvNet::LINCallbacks::IConfigLINResponseEvent& response,
                                       HalvNet::LINCallbacks::IConfigLINStatusAndErrorEvent& status) {
    // The lambdas refer to the proxy itself and not to this local name, so the rows stay usable
    // after the return for as long as both proxies live.
    auto& r = response;
    return {
        {"SetChannel", [&r] { r.SetChannel(2); }, [&r] { return r.GetChannel() == 2; }},
        {"SetDir", [&r] { r.SetDir(kTX); }, [&r] { return r.GetDirFlags() == kTX; }},
        {"SetId", [&r] { r.SetId(0x13); }, [&r] { return r.GetId() == 0x13; }},
        {"SetCSError", [&r] { r.SetCSError(true); }, [&r] { return r.GetCSError(); }},
        {"SetIllegalResponse", [&r] { r.SetIllegalResponse(true); }, [&r] { return r.GetIllegalResponse(); }},
        {"SetNoResponse", [&r] { r.SetNoResponse(true); }, [&r] { return r.GetNoResponse(); }},
        {"SetValidFrame", [&r] { r.SetValidFrame(false); }, [&r] { return !r.GetValidFrame(); }},
        {"SetConsiderInitialNAD", [&r] { r.SetConsiderInitialNAD(true); }, [&r] { return r.GetConsiderInitialNAD(); }},
        {"SetInitalNAD", [&r] { r.SetInitalNAD(1); }, [&r] { return r.GetInitalNAD() == 1; }},
        {"SetConsiderConfiguredNAD", [&r] { r.SetConsiderConfiguredNAD(true); },
         [&r] { return r.GetConsiderConfiguredNAD(); }},
        {"SetConfiguredNAD", [&r] { r.SetConfiguredNAD(2); }, [&r] { return r.GetConfiguredNAD() == 2; }},
        {"SetConsiderResponseContent", [&r] { r.SetConsiderResponseContent(true); },
         [&r] { return r.GetConsiderResponseContent(); }},
        {"SetStartComparePosition", [&r] { r.SetStartComparePosition(1); },
         [&r] { return r.GetStartComparePosition() == 1; }},
        {"SetSupplierID", [&r] { r.SetSupplierID(3); }, [&r] { return r.GetSupplierID() == 3; }},
        {"SetFunctionID", [&r] { r.SetFunctionID(4); }, [&r] { return r.GetFunctionID() == 4; }},
        {"SetComparedContentList", [&r] { r.SetComparedContentList({5}); },
         [&r] { return r.GetComparedContentList() == std::vector<std::uint8_t>{5}; }},
        {"status SetChannel", [&status] { status.SetChannel(2); }, [&status] { return status.GetChannel() == 2; }},
    };
}

void ChangeWithinAJudge(const std::function<void()>& change) {
    const KChangingJudge judge(change);
    KFinalHook<KLinEvent> hook(0, nullptr, judge);
    KLinMessage frame(FrameRecord(0x12));
    EXPECT_TRUE(hook.MainDispatcher(frame));
}

std::vector<KWayOfCalling> WaysOfCalling() {
    return {
        {"with no setup call", [](const std::function<void()>& calls) { calls(); }},
        {"from within a judge", ChangeWithinAJudge},
    };
}

KJudgeThreads::KJudgeThreads(int count, const std::function<KRound()>& makeJudge) {
    for (int judge = 0; judge < count; ++judge) {
        // makeJudge runs in the capture, thus on the constructing thread, while the judges started
        // before it already run.
        mJudges.emplace_back([this, round = makeJudge()](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                // Refusals are added before the round is counted, so whoever sees the new count
                // finds that round's refusals in the sum.
                mRefusals += round();
                ++mRounds;
            }
            ++mStopped;
        });
    }
}

void KJudgeThreads::AwaitRound() const {
    // The judges share the count, so one of them is enough, and so is a round already under way:
    // with 7 seen, its end makes 8 and the wait is over.
    const int seen = mRounds;
    if (!WaitFor([&] { return mRounds != seen; }, kThreadTestDeadline)) {
        EndStuckTest("No judge has ended a round within a second.");
    }
}

int KJudgeThreads::Stop() {
    for (std::jthread& judge : mJudges) {
        judge.request_stop();
    }
    // A join has no time limit, so the wait for mStopped comes first. Call this once: mStopped
    // keeps its count while the list is emptied below, so after two judges a second call would
    // wait for 2 to equal 0.
    if (!WaitFor([&] { return mStopped == static_cast<int>(mJudges.size()); }, kThreadTestDeadline)) {
        EndStuckTest("A judge has not stopped within a second.");
    }
    for (std::jthread& judge : mJudges) {
        judge.join();
    }
    mJudges.clear();
    return mRefusals;
}
