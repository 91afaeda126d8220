#pragma once

#include "Controls.h"
#include "TableState.h"

namespace dominoes {

// Works out what the table window shows from the table: which controls are up, the pictures
// of the hand slots and the captions of the labels, and where the play field is scrolled. The
// window mirrors it and the script mode's state line prints it; neither decides any of it.
//
// - Face-down tile k lies on the table while the hands are picked and its tile has not been
//   taken; a hand slot shows while it holds a tile: the player's face up, the computer's face
//   down until its hand is turned over at a match end.
// - Once picking is over the bone yard shows while it holds a tile, the pass button once it is
//   empty; the play field once it is set up for the match (scrolled to the centre), the score
//   panel and the bone yard count from the opening tile on.
// - The bone yard count reads "N Left", or below ten after a draw " N  Left" (the player's) or
//   "N  Left" (the computer's); the prompt names the hand size to pick, blank after picking;
//   the score panel shows the count points of the match running, then the match's result,
//   and the game totals. A label that nothing has written yet is empty.
class TablePresenter {
public:
    static Controls Present(const TableState& table);

    // The play field's first visible row and column once it is set up.
    static constexpr int kFirstRow = 25;
    static constexpr int kFirstColumn = 19;
};

}  // namespace dominoes
