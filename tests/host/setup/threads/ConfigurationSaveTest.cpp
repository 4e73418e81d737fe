/*
 * Checks that saving a configuration waits for another holder of the folder's lock and then merges
 * with what that holder stored. The test takes the lock, starts the save in a thread and polls the
 * kernel's lock list until the save is queued. Only then does it write the rival content and
 * release the lock, so the save has to read the file after its wait to keep both items.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "host/archive/PersistentBase.h"
#include "host/setup/ConfigurationFile.h"
#include "host/setup/SSItemBase.h"
#include "host/setup/Setup.h"
#include "support/NetworkFixture.h"

/// The one item that the save stores.
struct KTag final : KSSItemBase<ISSInteractiveGenerator>, KPersistentBase {
    KTag() = default;
    KTag(KPersistentConstructor /*tag*/, int /*version*/) {}

    std::string GetName() const override { return "tag"; }
    KBool WriteObject() const override { return WriteLine("mine"); }
};

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Whether a process or a thread waits for a lock of the file system object `inode`, as the kernel lists them.
bool IsLockAwaited(ino_t inode) {
    std::ifstream locks("/proc/locks");
    // The kernel writes the object as major:minor:inode and a space. Without both delimiters,
    // inode 12 would also match 123.
    const std::string object = ':' + std::to_string(inode) + ' ';
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos && line.find(object) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class ConfigurationSave : public KNetworkFixture {};

TEST_F(ConfigurationSave, WaitsForAnotherSaveIntoTheFolderAndKeepsWhatThatStored) {
    KPersistency::RegisterClass<KTag>();
    KSetup::Instance().Insert(std::make_unique<KTag>(), nullptr);
    const auto file = mFolder.File("car.cfg");
    // As another process would: it holds the folder while it reads, merges and replaces.
    const int folder = ::open(mFolder.Path().Native().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    // flock belongs to the open file description, so a second open of the folder blocks even
    // within this process.
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    struct stat status{};
    ASSERT_EQ(::fstat(folder, &status), 0);

    std::atomic<bool> isDone = false;
    std::string error;
    std::thread save([&] {
        try {
            SaveConfigurationItems(file, typeid(KTag));
        } catch (const std::exception& exception) {
            error = exception.what();
        }
        isDone = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!isDone && !IsLockAwaited(status.st_ino) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Not an ASSERT: returning here would destroy a joinable thread, which terminates the program.
    EXPECT_FALSE(isDone) << "the save did not wait";
    mFolder.Write("car.cfg", "{ Configuration\n1\n\"\"\n{ Item\n1\n0\n{ KOther\n1\ntheirs\n}\n}\n}\n");
    ::close(folder);
    save.join();

    EXPECT_EQ(error, "");
    EXPECT_THAT(Contents(file), AllOf(HasSubstr("theirs"), HasSubstr("mine")));
}

}  // namespace
