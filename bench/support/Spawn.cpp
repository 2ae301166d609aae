/*
 * Starts a program found through the search path, discards its standard output and waits for it to
 * end.
 */
#include "support/Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace Korvan::Bench {

rusage RunQuietly(std::vector<std::string> command) {
    std::vector<char*> arguments;
    std::string line;
    for (std::string& word : command) {
        // The pointers lead into the words of `command`, which must stay unchanged until the
        // program has started.
        arguments.push_back(word.data());
        line += ' ' + word;
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    const bool started = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    // A status of 0 means a normal exit with code 0, so an end by a signal fails here too.
    if (!started || wait4(id, &status, 0, &usage) != id || status != 0)
        throw std::runtime_error("failed:" + line);
    return usage;
}

} // namespace Korvan::Bench
