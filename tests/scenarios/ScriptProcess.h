#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "JsonValue.h"

namespace dominoes::scenario {

// The program running in script mode as a child process, driven line by line through two
// pipes: commands go to its standard input, event lines come back from its standard output.
// Its standard error is left to the test's own.
class ScriptProcess {
public:
    // What one command produced: its event lines (parsed and as written) and the state line
    // that the `state` command sent after it printed.
    struct Reply {
        std::vector<std::string> lines;
        std::vector<JsonValue> events;
        JsonValue state;

        // The message events among `events`, as "title|text".
        std::vector<std::string> Messages() const;
        bool HasMessage(std::string_view title) const;
        bool HasEvent(std::string_view name) const;
    };

    // Starts `dominoes --script --seed <seed>`.
    explicit ScriptProcess(std::uint32_t seed);
    // Starts the program with exactly these arguments.
    explicit ScriptProcess(const std::vector<std::string>& arguments);
    ~ScriptProcess();
    ScriptProcess(const ScriptProcess&) = delete;
    ScriptProcess& operator=(const ScriptProcess&) = delete;

    // The program under test: $DOMINOES_PROGRAM when set, else the one built with the tests.
    static std::string ProgramPath();

    // Writes one input line. Returns false when the program no longer reads (its input closed).
    bool SendLine(std::string_view line);
    // Input lines written so far; the program numbers its lines the same way, from 1.
    int LinesSent() const { return linesSent_; }
    // Every line written so far: together with the seed, a script that replays the run.
    const std::vector<std::string>& Transcript() const { return transcript_; }

    // The next output line, or nullopt at the end of the output. Throws std::runtime_error
    // when no line comes within the timeout: the program is stuck.
    std::optional<std::string> ReadLine();
    // All remaining output lines up to the end of the output.
    std::vector<std::string> ReadToEnd();
    // Sends every line, then ends the input; the whole output. The output is read while the
    // lines are written, so a long script never fills the pipe.
    std::vector<std::string> RunScript(const std::vector<std::string>& lines);

    // Sends `command` and then `state`; collects every line up to the state line.
    Reply Exchange(std::string_view command);
    // Sends only `state`.
    JsonValue State();
    // Sends `plays`: the player's legal plays line.
    JsonValue Plays();

    // Closes the program's input, which ends it as end of input does.
    void CloseInput();
    // Waits for the program to end; its exit status, or 128 + signal number when killed.
    int Wait();

    void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

private:
    void Start(const std::vector<std::string>& arguments);
    // Sends a command that prints one line named after it, and reads that line.
    JsonValue Query(std::string_view command);
    // Reads whatever output is ready without waiting.
    void ReadReady();
    // Reads one chunk into the buffer, waiting at most `wait` milliseconds; false when none came.
    bool ReadChunk(int wait);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int linesSent_ = 0;
    std::vector<std::string> transcript_;
    std::optional<int> status_;
    std::string buffer_;
    bool endOfOutput_ = false;
    std::chrono::milliseconds timeout_{60000};
};

}  // namespace dominoes::scenario
