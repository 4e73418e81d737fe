#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "support/Files.h"

KProcessResult RunProcess(std::vector<std::string> command, std::string_view input) {
    const KTempFolder folder;
    const auto in = folder.Write("in", input);
    const auto out = folder.Write("out", "");
    const auto errors = folder.Write("errors", "");

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.Native().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.Native().c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.Native().c_str(), O_WRONLY, 0);

    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    pid_t process = 0;
    const int error = ::posix_spawnp(&process, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command.front());
    }
    int status = 0;
    ::waitpid(process, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), Contents(out), Contents(errors)};
}

KProcessResult RunLinhost(std::vector<std::string> arguments, std::string_view input) {
    arguments.insert(arguments.begin(), BuiltFile("bin/linhost").ToStdString());
    return RunProcess(std::move(arguments), input);
}

KProcessResult RunLinhostWithoutDisplay(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"env", "-u", "QT_QPA_PLATFORM", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u",
                                         "XDG_RUNTIME_DIR", BuiltFile("bin/linhost").ToStdString()});
    return RunProcess(std::move(arguments));
}
