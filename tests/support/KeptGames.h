#pragma once

#include <cstdint>
#include <vector>

#include "Menu.h"
#include "PlainPlayer.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes::testing {

// Games kept for the tests of the saved-game files: a seed, the options chosen, the moves of a
// plain player from the first deal and the moves then taken back. The stored files of the
// corpora were written from them.
struct KeptGame {
    const char* name;
    std::uint32_t seed;
    std::vector<Menu> options;
    int moves;
    int undos;
    // The table chosen in Options, Players before the options (seated by a New among them).
    Seating seating = Seating::Two;

    // Plays the game on a table.
    void PlayOn(TestTable& table) const {
        if (seating != Seating::Two) table.game().Click(Command::ChoosePlayers(seating));
        for (Menu entry : options) ClickMenu(table.game(), entry);
        for (int i = 0; i < moves; ++i) PlainPlayer::Move(table.game());
        for (int i = 0; i < undos; ++i) Undo(table.game());
    }
};

inline const std::vector<KeptGame>& KeptGames() {
    static const std::vector<KeptGame> games = {
        {"picking", 3, {}, 2, 0},
        {"classic-mid-match", 3, {}, 14, 2},
        {"classic-next-match", 7, {}, 60, 0},
        {"big-six-expert", 11, {Menu::mnuBigSix, Menu::mnu7Doms, Menu::mnuExpert, Menu::mnuNew}, 40, 1},
        {"end-to-end-nine", 2026, {Menu::mnuE2E, Menu::mnu9Doms, Menu::mnuNew}, 30, 3},
        {"long-game", 5, {}, 400, 1},
    };
    return games;
}

// The same at tables of more than two seats (saved in the format of the seats).
inline const std::vector<KeptGame>& SeatedKeptGames() {
    static const std::vector<KeptGame> games = {
        {"partners-big-six", 13, {Menu::mnuBigSix, Menu::mnuNew}, 30, 2, Seating::Partners},
        {"three-nine", 17, {Menu::mnu9Doms, Menu::mnuNew}, 40, 1, Seating::Three},
        {"four-picking", 19, {Menu::mnuNew}, 3, 0, Seating::Four},
        {"four-end-to-end-next-match", 23, {Menu::mnuE2E, Menu::mnu7Doms, Menu::mnuNew}, 60, 0, Seating::Four},
    };
    return games;
}

}  // namespace dominoes::testing
