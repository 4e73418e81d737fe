#include "host/measurement/RuntimeHook.h"

#include "host/base/Check.h"

namespace {

/// The gate between the judges of events and the changes of what they judge by. One word holds both the number of
/// threads judging inside and whether a change has closed the gate, so that a judge that comes and a change that
/// closes see each other in one order, and a waiting change sees the number fall only: no new judge gets in behind
/// its back. A thread passes the gate once for all the judges that it nests.
class KJudgesGate {
public:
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
        // Only the last judge to leave can end a change's wait.
        if (mState.fetch_sub(1) == (kClosed | 1)) {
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

    /// With the gate closed, waits until the judges inside have left.
    void AwaitNoJudge() {
        for (std::uint32_t state = mState.load(); state != kClosed; state = mState.load()) {
            mState.wait(state);
        }
    }

    void Open() {
        mState.fetch_and(~kClosed);
        mState.notify_all();
    }

private:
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

void KMSThreadMgr::SynchronizeBGThreads() {
    if (tHoldsGate) {
        ++mSynchronizations;
        return;
    }
    // Closing here could also wait for ever on a change of another thread that waits for this judge to leave.
    if (!HOST_CHECK_AS(tJudgeDepth == 0, "SynchronizeBGThreads outside a judge")) {
        return;
    }
    const bool isInSetupCall = HOST_CHECK_AS(tSetupCallDepth > 0, "SynchronizeBGThreads within a KSetupCall");
    gJudgesGate.Close();
    ++mSynchronizations;
    gJudgesGate.AwaitNoJudge();
    if (isInSetupCall) {
        tHoldsGate = true;
    } else {
        gJudgesGate.Open();
    }
}
