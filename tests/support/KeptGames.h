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

    // Plays the game on a table.
    void PlayOn(TestTable& table) const {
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

}  // namespace dominoes::testing
