#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>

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
};

const std::array kJobs{
    KJob{"TestModule", "out.xml", {"generate", "--node", "Window"}},
    KJob{"TextLog", "out.log", {"convert", SourceFile("examples/door.log").ToStdString()}},
    KJob{"BinaryLog", "out.rvf", {"convert", SourceFile("examples/door.log").ToStdString()}},
    KJob{"Configuration", "out.cfg", {}},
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

class InterruptedWrite : public KNetworkFixture, public testing::WithParamInterface<KJob> {
protected:
    /// Runs the job in a process that calls `prepare` first, and gives its wait status.
    int Run(void (*prepare)()) {
        std::array<int, 2> errors{};
        EXPECT_EQ(::pipe(errors.data()), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(errors[1], STDERR_FILENO);
            prepare();
            GetParam().mArguments.empty() ? Save() : Launch();
        }
        ::close(errors[1]);

        int status = 0;
        while (::waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
            WSTOPSIG(status) == SIGXFSZ ? ::kill(child, SIGKILL) : ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
        }
        mErrors.resize(BUFSIZ);
        mErrors.resize(std::max<ssize_t>(::read(errors[0], mErrors.data(), mErrors.size()), 0));
        ::close(errors[0]);
        return status;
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

INSTANTIATE_TEST_SUITE_P(, InterruptedWrite, testing::ValuesIn(kJobs),
                         [](const auto& job) { return job.param.mpName; });

}  // namespace
