#pragma once

/// The host's background work is what other threads queue for the main thread. It waits while it is suspended.
namespace BGTasks {

/// Each call needs its own ResumeBGTasks.
void CancelBGTasks();
void ResumeBGTasks();

bool AreSuspended();

/// Suspends the tasks while it lives.
class KSuspension {
public:
    KSuspension() { CancelBGTasks(); }
    KSuspension(const KSuspension&) = delete;
    KSuspension& operator=(const KSuspension&) = delete;
    ~KSuspension() { ResumeBGTasks(); }
};

}  // namespace BGTasks
