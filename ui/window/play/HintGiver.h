#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

#include "PlayAdvice.h"

namespace dominoes {

class Coach;
class Game;
class PlayHelp;

// Game, Hint: what to tell the player, worked out from the table. While picking, any tile will
// do; at a Big Six opening of the player's, the tile that scores most; in play, the next play
// in the coach's ranking, whose laid tile is chosen as a click on a free cell beside it would
// (so that its hand tile is raised), with its chance to win the game; else to draw or to pass.
class HintGiver {
    // Its words were the click controller's first, and keep their translations.
    Q_DECLARE_TR_FUNCTIONS(dominoes::ClickController)

public:
    HintGiver(Game& game, PlayHelp& help, Coach& coach) : game_(game), help_(help), coach_(coach) {}

    // Whether the hint must wait for the coach to weigh the plays of the table; the coach is
    // then asked to.
    bool MustWait();
    // The hint, told on the status line (none when nothing is to be said). Only once the plays
    // are weighed, where they must be.
    std::optional<QString> Give();

private:
    bool Playing() const;
    QString HintPlay(const std::vector<ai::PlayAdvice::Entry>& advice);

    Game& game_;
    PlayHelp& help_;
    Coach& coach_;
};

}  // namespace dominoes
