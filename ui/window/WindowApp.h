#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace dominoes {

class Game;
class SessionKeeper;
class WindowView;

// The window version of the program. Made from the command line left for the toolkit, it
// starts the window system, and the toolkit takes out the options it knows (-platform NAME ...).
// Where no window can be opened it says so in one line and ends the program with status 1.
// Run shows the splash, then the table window, until the program ends; with a seed the deals
// are those of that seed, so that any game can be played again.
//
// What the player leaves between runs is kept by a SessionKeeper: the options and the table
// window's place come back, and the game in progress is taken up again after the splash (not
// with a seed: the seed's deal is what was asked for).
class WindowApp {
public:
    // `argc` and `argv` must outlive the object: the toolkit keeps them.
    WindowApp(int& argc, char** argv);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // The arguments that the toolkit did not take: none of them means anything here.
    std::vector<std::string> LeftOver() const;
    // The game, until its end; the program's exit status.
    int Run(std::optional<std::uint32_t> seed);

    // Called once the table is open and the saved game is back (tools that drive the program
    // as a player would).
    using Started = std::function<void(WindowView&, Game&, SessionKeeper&)>;
    void WhenStarted(Started started) { started_ = std::move(started); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> app_;
    Started started_;
};

}  // namespace dominoes
