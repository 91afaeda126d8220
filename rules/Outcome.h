#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "GameEvents.h"
#include "TableState.h"
#include "Text.h"

namespace dominoes {

class TableView;

// What one click came to, in the order it happened: the game's events, the message boxes due
// (each with the table as it stood when it was due, where the caller asked for that), the table
// window's rebuilds for a new deal, the help, the end of the program. The game fills it while
// it answers a click and hands it out once the whole answer has run; a view then shows it
// step by step.
struct Outcome {
    // A message box; `table` is the table behind it, when kept.
    struct Box {
        Message message;
        std::shared_ptr<const TableState> table;
    };
    // The table window goes for a new deal; the interstitial shows meanwhile. `table` is the
    // old table as it stood last.
    struct TableClosed {
        std::shared_ptr<const TableState> table;
    };
    // A new table window has been loaded (shuffle and reset done); `table` as it was then.
    struct TableLoaded {
        std::shared_ptr<const TableState> table;
    };
    // The new table is ready for picking, its options restored: the interstitial goes (not at
    // the start, which shows none).
    struct DealReady {
        DealReason reason = DealReason::Start;
    };
    struct Drew {
        Seat seat = Seat::Player;
        int count = 0;
    };
    struct Passed {
        Seat seat = Seat::Player;
    };
    // The table was put back as it stood at an earlier moment (a move taken back).
    struct Restored {};
    // Adaptive Skill moved the computer a rung along the ladder at a match end.
    struct SkillStepped {
        Skill from = Skill::Beginner;
        Skill to = Skill::Beginner;
    };
    struct Help {
        std::string_view keyword;
    };
    struct Exit {};

    using Step = std::variant<Box, TableClosed, TableLoaded, DealReady, TileLaid, Drew, Passed,
                              MatchEnded, GameEnded, Restored, Help, Exit, SkillStepped>;

    std::vector<Step> steps;
    // The table just after an event, where the game was asked to keep it (Game::KeepFrames):
    // `step` indexes `steps`.
    struct Frame {
        std::size_t step = 0;
        std::shared_ptr<const TableState> table;
    };
    std::vector<Frame> frames;
    // With the frames: the table as it stood before the click.
    std::shared_ptr<const TableState> before;

    bool Empty() const { return steps.empty(); }
    // The message boxes among the steps, in order.
    std::vector<Message> Messages() const;
    // Whether a new table was loaded during the click.
    bool Dealt() const;

    // Shows every step to a view, in order.
    void Tell(TableView& view) const;
};

}  // namespace dominoes
