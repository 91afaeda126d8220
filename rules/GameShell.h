#pragma once

#include "Controls.h"

namespace dominoes {

class Game;

// The table window's life and its menus: the load, new game, next match and the options.
class GameShell {
public:
    explicit GameShell(Game& game) : game_(game) {}

    void LoadTableWindow();
    void StartNewGame();
    void RestartForNextMatch();
    void RebuildTableWindow();
    void MenuClick(Menu entry);

private:
    void TakeSnapshots();
    void RestoreCheckMarks();
    void SetPrompt();
    void SelectVersion(Menu entry);
    void SelectDraw(Menu entry);

    Game& game_;
};

}  // namespace dominoes
