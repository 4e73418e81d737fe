/*
 * Runs a program to its end and returns its status and what it wrote. The launcher variants only
 * put words before the arguments; Run does the work, with files as the child's standard streams.
 * As no pipe is involved, a long output can't block the child while this process waits for it.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <system_error>
#include <utility>

#include "support/Files.h"

namespace {

/// Standard output and errors go into files, whose texts are the result's, unless one of them is to fail.
KProcessResult Run(std::vector<std::string> command, std::string_view input,
                   std::optional<KFailingStream> failingStream) {
    const KTempFolder folder;
    const auto in = folder.Write("in", input);
    // Both result files must exist before the spawn, since the child opens them without O_CREAT.
    const auto out = folder.Write("out", "");
    const auto errors = folder.Write("errors", "");

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.Native().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.Native().c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.Native().c_str(), O_WRONLY, 0);
    // The child carries out the actions in the order they were added, so this open replaces the
    // one above for the same descriptor, and the file "out" stays empty.
    if (failingStream == KFailingStream::kFullOutput) {
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    } else if (failingStream) {
        posix_spawn_file_actions_addclose(
            &streams, failingStream == KFailingStream::kClosedOutput ? STDOUT_FILENO : STDERR_FILENO);
    }

    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The argument list must end in a null pointer. The others point into the strings of
    // `command`, which therefore must stay unchanged until the spawn.
    arguments.push_back(nullptr);

    pid_t process = 0;
    const int error = ::posix_spawnp(&process, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command.front());
    }
    int status = 0;
    ::waitpid(process, &status, 0);
    // An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Contents(out), Contents(errors)};
}

}  // namespace

KProcessResult RunProcess(std::vector<std::string> command, std::string_view input) {
    return Run(std::move(command), input, std::nullopt);
}

KProcessResult RunLinhost(std::vector<std::string> arguments, std::string_view input) {
    arguments.insert(arguments.begin(), BuiltFile("bin/linhost").ToStdString());
    return RunProcess(std::move(arguments), input);
}

KProcessResult RunLinhostWithFailingStream(KFailingStream stream, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuiltFile("bin/linhost").ToStdString());
    return Run(std::move(arguments), {}, stream);
}

KProcessResult RunLinhostWithoutDisplay(std::vector<std::string> arguments) {
    // env removes the variables named after -u and then runs the launcher with the caller's
    // arguments.
    arguments.insert(arguments.begin(), {"env", "-u", "QT_QPA_PLATFORM", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                         "XDG_RUNTIME_DIR", BuiltFile("bin/linhost").ToStdString()});
    return RunProcess(std::move(arguments));
}
