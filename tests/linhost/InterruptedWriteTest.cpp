#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "host/setup/ConfigurationFile.h"
#include "host/setup/LinConfTestNode.h"
#include "host/setup/Setup.h"
#include "support/NetworkFixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;
namespace fs = std::filesystem;

struct KJob {
    const char* mpName;
    const char* mpOutput;
    std::vector<std::string> mArguments;  ///< None for the configuration, which the launcher saves only for a user.
    /// As a window saves it: a thread of the toolkit's may take a signal that is meant for the process.
    bool mIsBesideAThread = false;
};

const std::array kJobs{
    KJob{"TestModule", "out.xml", {"generate", "--node", "Window"}},
    KJob{"TextLog", "out.log", {"convert", SourceFile("examples/door.log").ToStdString()}},
    KJob{"BinaryLog", "out.rvf", {"convert", SourceFile("examples/door.log").ToStdString()}},
    KJob{"Configuration", "out.cfg", {}},
    KJob{"ConfigurationBesideAThread", "out.cfg", {}, true},
};

constexpr int kNoTracing = 77;

void LimitFileSize() {
    // Less than any job writes.
    constexpr rlimit kLimit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &kLimit);
}

/// Makes permissions hold for root too, in this process and in the programs that it starts.
void ObeyPermissions() {
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    ::syscall(SYS_capget, &header, sets.data());
    sets[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    sets[0].inheritable &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ::syscall(SYS_capset, &header, sets.data());
}

/// A traced process stops at every signal, even an ignored one. The limit's signal thus catches it in mid-write.
void StopWhileWriting() {
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        ::_exit(kNoTracing);
    }
    LimitFileSize();
}

/// The signals that end a command from outside: the terminal's, a hang-up's and the system's at its own end.
constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

/// Stops before the job starts, for a tracer that follows each of its system calls. The ending signals do what they
/// would do by default, even where the test's own caller ignores them.
void StopToBeFollowed() {
    for (const int signal : kEndingSignals) {
        std::signal(signal, SIG_DFL);
    }
    // The leak checker of a sanitized build can't work under a tracer, and would end the job with 1 at its exit.
    const char* const pOptions = std::getenv("ASAN_OPTIONS");
    ::setenv("ASAN_OPTIONS", (std::string(pOptions != nullptr ? pOptions : "") + ":detect_leaks=0").c_str(), 1);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
        ::_exit(kNoTracing);
    }
    ::raise(SIGSTOP);
}

class InterruptedWrite : public KNetworkFixture, public testing::WithParamInterface<KJob> {
protected:
    /// Runs the job in a process that calls `prepare` first, and gives its wait status.
    int Run(void (*prepare)()) {
        const pid_t child = Start(prepare);
        int status = 0;
        while (::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
            WSTOPSIG(status) == SIGXFSZ ? ::kill(child, SIGKILL) : ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
        }
        Finish();
        return status;
    }

    struct KSignalledRun {
        int mStatus;
        int mStops;  ///< Where the job stopped at the start and the end of a system call.
    };

    /// Runs the job and sends it `signal` where it stops for the `stop`th time, counting from 1; none for 0.
    KSignalledRun RunSignalled(int signal, int stop) {
        const pid_t child = Start(&StopToBeFollowed);
        KSignalledRun run{0, 0};
        ::waitpid(child, &run.mStatus, 0);
        if (!WIFSTOPPED(run.mStatus)) {
            Finish();
            return run;
        }
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
        // The stop at the start is not passed on, nor the trap that a traced process gets from exec.
        int passedOn = 0;
        // A signal that another thread takes ends the process while this one stops, and it can't be resumed: it
        // ends all the same.
        for (;;) {
            ::ptrace(run.mStops == stop && stop != 0 ? PTRACE_CONT : PTRACE_SYSCALL, child, nullptr, passedOn);
            if (::waitpid(child, &run.mStatus, 0) != child || !WIFSTOPPED(run.mStatus)) {
                break;
            }
            const int stopSignal = WSTOPSIG(run.mStatus);
            passedOn = stopSignal == SIGTRAP || stopSignal == (SIGTRAP | 0x80) ? 0 : stopSignal;
            if (stopSignal == (SIGTRAP | 0x80) && ++run.mStops == stop) {
                ::kill(child, signal);
            }
        }
        Finish();
        return run;
    }

    /// The file and the reason come first, whatever else follows.
    void ExpectFailure(int status, const char* pReason) const {
        EXPECT_TRUE(testing::ExitedWithCode(1)(status)) << "wait status " << status;
        EXPECT_THAT(mErrors, StartsWith(mTarget.ToStdString() + ": " + pReason));
        ExpectOnlyTheEarlierFile();
    }

    void ExpectOnlyTheEarlierFile() const {
        EXPECT_EQ(Contents(mTarget), "earlier");
        EXPECT_THAT(mTargetFolder.List(), ElementsAre(GetParam().mpOutput));
    }

    const KTempFolder mTargetFolder;
    const NPathUtils::KPath mTarget = mTargetFolder.Write(GetParam().mpOutput, "earlier");
    std::string mErrors;

private:
    /// Starts the job in a process that calls `prepare` first.
    pid_t Start(void (*prepare)()) {
        EXPECT_EQ(::pipe(mErrorPipe.data()), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(mErrorPipe[1], STDERR_FILENO);
            prepare();
            GetParam().mArguments.empty() ? Save() : Launch();
        }
        ::close(mErrorPipe[1]);
        return child;
    }

    /// Keeps what the job said, once it has ended.
    void Finish() {
        mErrors.resize(BUFSIZ);
        mErrors.resize(std::max<ssize_t>(::read(mErrorPipe[0], mErrors.data(), mErrors.size()), 0));
        ::close(mErrorPipe[0]);
    }

    std::array<int, 2> mErrorPipe{};

    [[noreturn]] void Launch() const {
        std::vector<std::string> words = GetParam().mArguments;
        words.insert(words.begin(), BuiltFile("bin/linhost").ToStdString());
        words.insert(words.end(),
                     {"--ldf", SourceFile("examples/door.ldf").ToStdString(), "-o", mTarget.ToStdString()});
        std::vector<char*> arguments(words.size() + 1);
        std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
        ::execv(arguments.front(), arguments.data());
        std::abort();
    }

    [[noreturn]] void Save() const {
        std::signal(SIGXFSZ, SIG_IGN);
        if (GetParam().mIsBesideAThread) {
            std::thread([] {
                for (;;) {
                    ::pause();
                }
            }).detach();
        }
        LoadExample("door.ldf");
        KSetup::Instance().Insert(std::make_unique<KLinConfTestNode>(), &SetupBus());
        try {
            SaveConfiguration(mTarget);
        } catch (const KFileError& error) {
            std::fputs(error.what(), stderr);
            ::_exit(1);
        }
        ::_exit(0);
    }
};

TEST_P(InterruptedWrite, AFullDiskIsReportedAndLeavesTheEarlierFile) {
    ExpectFailure(Run(&LimitFileSize), "File too large");
}

TEST_P(InterruptedWrite, AReadOnlyFolderIsReportedAndLeavesTheEarlierFile) {
    fs::permissions(mTargetFolder.Path().Native(), fs::perms::owner_write, fs::perm_options::remove);
    ExpectFailure(Run(&ObeyPermissions), "Permission denied");
    fs::permissions(mTargetFolder.Path().Native(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_P(InterruptedWrite, AKillLeavesTheEarlierFileAndNoDraft) {
    const int status = Run(&StopWhileWriting);
    if (testing::ExitedWithCode(kNoTracing)(status)) {
        GTEST_SKIP() << "This system doesn't let a process be traced.";
    }
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(status)) << "wait status " << status;
    ExpectOnlyTheEarlierFile();
}

// The moments are the stops at the start and the end of each system call: a spread of them from the start, and every
// one of the last, where the file takes its place. A file written in full may take it; one that is not leaves no trace.
TEST_P(InterruptedWrite, AnEndingSignalAtAnyMomentLeavesTheEarlierFileOrTheNewOneAndNoDraft) {
    const auto [status, stops] = RunSignalled(SIGTERM, 0);
    if (testing::ExitedWithCode(kNoTracing)(status)) {
        GTEST_SKIP() << "This system doesn't let a process be traced.";
    }
    ASSERT_TRUE(testing::ExitedWithCode(0)(status)) << "wait status " << status << ": " << mErrors;
    const std::string written = Contents(mTarget);
    ASSERT_NE(written, "earlier");

    constexpr int kSpread = 8;
    constexpr int kLast = 48;
    std::vector<int> moments;
    for (int moment = 1; moment < stops - kLast; moment += std::max(1, stops / kSpread)) {
        moments.push_back(moment);
    }
    for (int moment = std::max(1, stops - kLast); moment <= stops; ++moment) {
        moments.push_back(moment);
    }
    for (const int signal : kEndingSignals) {
        for (const int moment : moments) {
            // Each moment on its own: what an earlier one left is gone.
            for (const std::string& name : mTargetFolder.List()) {
                fs::remove(mTargetFolder.File(name).Native());
            }
            mTargetFolder.Write(GetParam().mpOutput, "earlier");
            const int signalledStatus = RunSignalled(signal, moment).mStatus;
            const std::string at = fmt::format("{} at stop {} of {}", strsignal(signal), moment, stops);
            EXPECT_TRUE(testing::KilledBySignal(signal)(signalledStatus) || testing::ExitedWithCode(0)(signalledStatus))
                << at << ": wait status " << signalledStatus << ": " << mErrors;
            const std::string contents = Contents(mTarget);
            EXPECT_TRUE(contents == "earlier" || contents == written) << at << ": " << contents.size() << " bytes";
            EXPECT_THAT(mTargetFolder.List(), ElementsAre(GetParam().mpOutput)) << at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, InterruptedWrite, testing::ValuesIn(kJobs),
                         [](const auto& job) { return job.param.mpName; });

}  // namespace
