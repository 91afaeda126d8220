/*
 * Runs the program as a child process and talks to it in lines over two pipes. SendLine writes a
 * command, ReadChunk moves whatever the child printed into buffer_, and ReadLine cuts whole lines
 * out of that buffer. Exchange and Query build on these to pair a command with its answer, which
 * works only when earlier answers have been read. Closing the input lets the child end, after
 * which Wait or the destructor collects it.
 */
#include "ScriptProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#ifndef DOMINOES_PROGRAM_PATH
#error "DOMINOES_PROGRAM_PATH must name the program under test"
#endif

namespace dominoes::scenario {

namespace {
[[noreturn]] void SystemError(const std::string& what) {
    throw std::runtime_error(what + " failed: errno " + std::to_string(errno));
}
}  // namespace

// An event without a title or text contributes an empty part, so the separator is present in each
// entry.
std::vector<std::string> ScriptProcess::Reply::Messages() const {
    std::vector<std::string> out;
    for (const auto& event : events) {
        if (event.Text("event") == "message") out.push_back(event.Text("title") + "|" + event.Text("text"));
    }
    return out;
}

bool ScriptProcess::Reply::HasMessage(std::string_view title) const {
    for (const auto& event : events) {
        if (event.Text("event") == "message" && event.Text("title") == title) return true;
    }
    return false;
}

bool ScriptProcess::Reply::HasEvent(std::string_view name) const {
    for (const auto& event : events) {
        if (event.Text("event") == name) return true;
    }
    return false;
}

ScriptProcess::ScriptProcess(std::uint32_t seed) {
    Start({"--script", "--seed", std::to_string(seed)});
}

ScriptProcess::ScriptProcess(const std::vector<std::string>& arguments) { Start(arguments); }

std::string ScriptProcess::ProgramPath() {
    // An empty variable counts as unset.
    if (const char* path = std::getenv("DOMINOES_PROGRAM"); path != nullptr && *path != '\0') {
        return path;
    }
    return DOMINOES_PROGRAM_PATH;
}

// Ignoring SIGPIPE applies to the whole test process and is inherited by the program through
// execv.
void ScriptProcess::Start(const std::vector<std::string>& arguments) {
    // A write to a program that has already ended must fail, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    const std::string program = ProgramPath();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into the strings of words, so words must not change from here to execv. It is
    // built before the fork because the child may not allocate memory.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int input[2];
    int output[2];
    // Close-on-exec keeps the program from inheriting the raw pipe ends. If it held the write end
    // of its own input, closing toChild_ would never give it an end of input. The copies made by
    // dup2 do not carry the flag and stay open.
    if (pipe2(input, O_CLOEXEC) != 0) SystemError("pipe");
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        SystemError("pipe");
    }
    pid_ = fork();
    if (pid_ < 0) SystemError("fork");
    if (pid_ == 0) {
        // Child: only async-signal-safe calls from here on.
        if (dup2(input[0], STDIN_FILENO) < 0 || dup2(output[1], STDOUT_FILENO) < 0) _exit(126);
        execv(argv[0], argv.data());
        // Reached only when execv failed; Wait then reports 127.
        _exit(127);
    }
    // The parent must drop the child's ends: with output[1] still open here, reading would never
    // meet the end of the output.
    close(input[0]);
    close(output[1]);
    toChild_ = input[1];
    fromChild_ = output[0];
}

ScriptProcess::~ScriptProcess() {
    CloseInput();
    if (fromChild_ >= 0) {
        close(fromChild_);
        fromChild_ = -1;
    }
    // Once status_ is set the child has been reaped and its id may belong to another process, so
    // it must not be signalled.
    if (pid_ > 0 && !status_) {
        // Our own child: give it a moment to end on its closed input, then stop it by its id.
        for (useconds_t pause = 100; pause < 4000000; pause *= 2) {
            int status = 0;
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_ || done < 0) return;
            // The pauses double from 100 microseconds to about 3.3 seconds, some 6.5 seconds in
            // all.
            usleep(pause);
        }
        kill(pid_, SIGKILL);
        int status = 0;
        // Collects the killed child so that no zombie remains.
        waitpid(pid_, &status, 0);
    }
}

bool ScriptProcess::SendLine(std::string_view line) {
    if (toChild_ < 0) return false;
    std::string text(line);
    text += '\n';
    // Counted and recorded before the write, so a line the program failed to take is included.
    ++linesSent_;
    transcript_.emplace_back(line);
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text; the loop sends the rest from done onwards.
        const ssize_t n = write(toChild_, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EPIPE) return false;
            SystemError("write");
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool ScriptProcess::ReadChunk(int wait) {
    if (endOfOutput_) return false;
    pollfd fd{fromChild_, POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&fd, 1, wait);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) SystemError("poll");
    if (ready == 0) return false;
    char chunk[65536];
    ssize_t n = 0;
    do {
        n = read(fromChild_, chunk, sizeof chunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) SystemError("read");
    // The end of the output also returns true, because the state changed; the next call returns
    // false, which stops ReadReady.
    if (n == 0) {
        endOfOutput_ = true;
    } else {
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

void ScriptProcess::ReadReady() {
    while (ReadChunk(0)) {
    }
}

std::optional<std::string> ScriptProcess::ReadLine() {
    // One deadline covers the whole line, however many chunks it arrives in.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    for (;;) {
        if (const auto end = buffer_.find('\n'); end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        // A last line without a newline is still handed out once; after that the empty buffer
        // gives nullopt.
        if (endOfOutput_) {
            if (buffer_.empty()) return std::nullopt;
            std::string line = std::move(buffer_);
            buffer_.clear();
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            throw std::runtime_error("the program wrote no line within the timeout (stuck?)");
        }
        ReadChunk(static_cast<int>(left.count()));
    }
}

std::vector<std::string> ScriptProcess::ReadToEnd() {
    std::vector<std::string> lines;
    while (auto line = ReadLine()) lines.push_back(std::move(*line));
    return lines;
}

std::vector<std::string> ScriptProcess::RunScript(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (!SendLine(line)) break;
        ReadReady();
    }
    // The input must be closed before reading to the end, or both sides could wait for each other.
    CloseInput();
    return ReadToEnd();
}

ScriptProcess::Reply ScriptProcess::Exchange(std::string_view command) {
    // The state line marks where the answer to command stops. Passing `state` itself would leave a
    // second state line unread for the next call.
    if (!SendLine(command) || !SendLine("state")) {
        throw std::runtime_error("the program no longer reads its input");
    }
    Reply reply;
    for (;;) {
        auto line = ReadLine();
        if (!line) throw std::runtime_error("the program ended before answering `state`");
        JsonValue event = JsonValue::Parse(*line);
        if (event.Text("event") == "state") {
            reply.state = std::move(event);
            return reply;
        }
        reply.lines.push_back(std::move(*line));
        reply.events.push_back(std::move(event));
    }
}

JsonValue ScriptProcess::State() { return Query("state"); }

JsonValue ScriptProcess::Plays() { return Query("plays"); }

JsonValue ScriptProcess::Query(std::string_view command) {
    if (!SendLine(command)) throw std::runtime_error("the program no longer reads its input");
    const std::string name(command);
    // Takes the very next line as the answer, so unread output from before makes this throw.
    auto line = ReadLine();
    if (!line) throw std::runtime_error("the program ended before answering `" + name + "`");
    JsonValue event = JsonValue::Parse(*line);
    if (event.Text("event") != name) {
        throw std::runtime_error("unexpected line instead of the " + name + " line: " + *line);
    }
    return event;
}

void ScriptProcess::CloseInput() {
    if (toChild_ >= 0) {
        close(toChild_);
        toChild_ = -1;
    }
}

int ScriptProcess::Wait() {
    // A child can be reaped only once, so later calls return the kept status.
    if (status_) return *status_;
    CloseInput();
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid_, &status, 0);
        if (done == pid_) break;
        if (done < 0 && errno != EINTR) SystemError("waitpid");
    }
    if (WIFEXITED(status)) {
        status_ = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // A child killed by signal 11 gives 139.
        status_ = 128 + WTERMSIG(status);
    } else {
        status_ = -1;
    }
    return *status_;
}

}  // namespace dominoes::scenario
