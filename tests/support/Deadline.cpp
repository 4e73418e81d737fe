/*
 * Keeps thread tests from hanging: conditions are polled against a steady clock, and a scenario
 * that doesn't end takes the program down instead of blocking the join.
 */
#include "support/Deadline.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include <gtest/gtest.h>

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

void EndStuckTest(std::string_view what) {
    ADD_FAILURE() << what;
    // _Exit need not flush the streams, so the failure message could be lost without this.
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void EndsWithinASecond(const std::function<void()>& scenario) {
    std::packaged_task<void()> task(scenario);
    std::future<void> ended = task.get_future();
    std::thread thread(std::move(task));
    if (ended.wait_for(kThreadTestDeadline) == std::future_status::timeout) {
        EndStuckTest("The scenario still waits after a second.");
    }
    thread.join();
    // Rethrows in the test's own thread what the scenario threw.
    ended.get();
}
