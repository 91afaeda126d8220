/*
 * Starts the program with posix_spawn and gathers its output through two pipes, one for each
 * stream. One poll loop reads both, so a child that fills one pipe is not stuck while the parent
 * waits on the other. The loop ends when both streams have closed, the deadline has passed or poll
 * fails. Only then is the child waited for, and streams still open at that point make the run
 * throw.
 */
#include "ProgramRun.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

#ifndef DOMINOES_PROGRAM_PATH
#error "DOMINOES_PROGRAM_PATH must name the program under test"
#endif

namespace dominoes::app {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " failed: errno " + std::to_string(errno));
}

// This process's environment with the changes made.
std::vector<std::string> ChangedEnvironment(const ProgramRun::Environment& changes) {
    std::vector<std::string> out;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // A changed name is dropped here whether it is to be set or removed, so an old value never
        // stands beside the new one: with DISPLAY mapped to nullopt, "DISPLAY=:0" goes and nothing
        // replaces it.
        if (!changes.contains(text.substr(0, text.find('=')))) out.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) out.push_back(name + "=" + *value);
    }
    return out;
}

// The pointers lead into the strings' own buffers, so words must outlive them unchanged. The
// closing null ends the list, as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> out;
    for (std::string& word : words) out.push_back(word.data());
    out.push_back(nullptr);
    return out;
}

int ExitStatus(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

ProgramRun ProgramRun::Of(const std::vector<std::string>& arguments, const Environment& changes,
                          std::chrono::milliseconds timeout) {
    std::vector<std::string> words{DOMINOES_PROGRAM_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = ChangedEnvironment(changes);
    std::vector<char*> argv = Pointers(words);
    std::vector<char*> envp = Pointers(environment);

    int out[2];
    int err[2];
    // Close-on-exec keeps these descriptors out of the new program; the copies dup2 makes as its
    // standard streams stay open.
    if (pipe2(out, O_CLOEXEC) != 0) Fail("pipe");
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        Fail("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read could not report end of file and the loop would run
    // to the deadline.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        // posix_spawn returns its error code, while Fail reads errno.
        errno = spawned;
        Fail("posix_spawn");
    }

    ProgramRun run;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int open = 2;
    bool late = false;
    while (open > 0 && !late) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        late = left.count() <= 0;
        // Testing late first keeps a negative timeout, which means wait forever, from reaching
        // poll.
        if (late || poll(fds, 2, static_cast<int>(left.count())) < 0) {
            if (!late && errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, since a closed pipe may report POLLHUP without POLLIN.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char chunk[4096];
            const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                texts[i]->append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                // poll skips negative descriptors, and so does the closing loop below.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) close(fd.fd);
    }
    // Our own child: stopped by its id when it overstays.
    if (open > 0) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) Fail("waitpid");
    }
    if (open > 0) throw std::runtime_error("the program did not end within the timeout");
    run.status = ExitStatus(status);
    return run;
}

}  // namespace dominoes::app
