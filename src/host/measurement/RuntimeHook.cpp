#include "host/measurement/RuntimeHook.h"

#include "host/base/Check.h"

namespace {

/// The gate between the judges of events and the changes of what they judge by. One word holds both the number of
/// threads judging inside and whether a change has closed the gate, so that a judge that comes and a change that
/// closes see each other in one order, and a waiting change sees the number fall only: no new judge gets in behind
/// its back. A thread passes the gate once for all the judges that it nests.
class KJudgesGate {
public:
    /// Threads judging inside once a change may go ahead: none, or, for a change from within a judge, its own
    /// thread, which passes the gate once for all the judges that it nests.
    static constexpr std::uint32_t kNoJudges = 0;
    static constexpr std::uint32_t kOwnJudges = 1;

    /// Waits while another thread holds the gate closed.
    void Enter(bool holdsGate) {
        std::uint32_t state = mState.load();
        for (;;) {
            if ((state & kClosed) != 0 && !holdsGate) {
                mState.wait(state);
                state = mState.load();
            } else if (mState.compare_exchange_weak(state, state + 1)) {
                return;
            }
        }
    }

    void Leave() {
        // A change waits for no judge inside, or for its own judge alone: only these two can end its wait.
        const std::uint32_t after = mState.fetch_sub(1) - 1;
        if (after == (kClosed | kNoJudges) || after == (kClosed | kOwnJudges)) {
            mState.notify_all();
        }
    }

    /// Closes the gate once no other change holds it closed.
    void Close() {
        std::uint32_t state = mState.load();
        for (;;) {
            if ((state & kClosed) != 0) {
                mState.wait(state);
                state = mState.load();
            } else if (mState.compare_exchange_weak(state, state | kClosed)) {
                return;
            }
        }
    }

    /// Closes the gate unless another change holds it closed; whether it did.
    bool TryClose() {
        std::uint32_t state = mState.load();
        while ((state & kClosed) == 0) {
            if (mState.compare_exchange_weak(state, state | kClosed)) {
                return true;
            }
        }
        return false;
    }

    /// With the gate closed, waits until the judges inside are the calling thread's own: `ownJudges` is kOwnJudges
    /// within a judge, and else kNoJudges.
    void AwaitJudgesLeft(std::uint32_t ownJudges) {
        for (std::uint32_t state = mState.load(); state != (kClosed | ownJudges); state = mState.load()) {
            mState.wait(state);
        }
    }

    void Open() {
        mState.fetch_and(~kClosed);
        mState.notify_all();
    }

private:
    /// The flag of a closed gate, above the count of threads judging inside.
    static constexpr std::uint32_t kClosed = 0x8000'0000;

    std::atomic<std::uint32_t> mState = 0;
};

KJudgesGate gJudgesGate;

thread_local int tSetupCallDepth = 0;

/// The judges that this thread is running, one within another; only the outermost passes the gate.
thread_local int tJudgeDepth = 0;

/// Whether this thread has closed the gate within its current setup call.
thread_local bool tHoldsGate = false;

}  // namespace

void KRuntimeHookBase::CallInitMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnInitMeasurement();
    }
}

void KRuntimeHookBase::CallStartMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnStartMeasurement();
    }
}

void KRuntimeHookBase::CallStopMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnStopMeasurement();
    }
}

void KRuntimeHookBase::CallEndMeasurement() const {
    if (mpWrapper != nullptr) {
        mpWrapper->OnEndMeasurement();
    }
}

KRuntimeHookBase::KBusyScope::KBusyScope() {
    // A judge within a judge must not wait: a change that closed the gate meanwhile waits for the outer one to leave.
    if (tJudgeDepth++ == 0) {
        gJudgesGate.Enter(tHoldsGate);
    }
}

KRuntimeHookBase::KBusyScope::~KBusyScope() {
    if (--tJudgeDepth == 0) {
        gJudgesGate.Leave();
    }
}

KMSThreadMgr& KMSThreadMgr::Instance() {
    static KMSThreadMgr sInstance;
    return sInstance;
}

KMSThreadMgr::KSetupCall::KSetupCall() {
    ++tSetupCallDepth;
}

KMSThreadMgr::KSetupCall::~KSetupCall() {
    if (--tSetupCallDepth == 0 && tHoldsGate) {
        tHoldsGate = false;
        gJudgesGate.Open();
    }
}

bool KMSThreadMgr::SynchronizeBGThreads() {
    if (tHoldsGate) {
        ++mSynchronizations;
        return true;
    }
    // Outside a setup call nothing would open the gate again, and the judges of other threads would wait for ever.
    if (!HOST_CHECK_AS(tSetupCallDepth > 0, "SynchronizeBGThreads within a KSetupCall")) {
        return false;
    }
    const bool isJudging = tJudgeDepth > 0;
    if (!isJudging) {
        gJudgesGate.Close();
    } else if (!HOST_CHECK_AS(gJudgesGate.TryClose(), "gate open for a change from within a judge")) {
        // The change that holds the gate waits for this judge to leave, so waiting for that change would never end.
        return false;
    }
    ++mSynchronizations;
    gJudgesGate.AwaitJudgesLeft(isJudging ? KJudgesGate::kOwnJudges : KJudgesGate::kNoJudges);
    tHoldsGate = true;
    return true;
}
