#pragma once

#include <chrono>
#include <functional>
#include <string_view>

/// How long a thread test waits for anything before it gives up.
inline constexpr std::chrono::seconds kThreadTestDeadline{1};

/// Whether `condition` came true before `timeout` ran out.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

/// Fails the running test with `what` and ends the program at once. A thread caught at the gate of the judges can't
/// be freed, and would keep every later test of the program waiting there too.
[[noreturn]] void EndStuckTest(std::string_view what);

/// Runs `scenario` on a thread of its own, and ends the program through EndStuckTest when it still runs after
/// kThreadTestDeadline.
void EndsWithinASecond(const std::function<void()>& scenario);
