#pragma once

#include "LegalPlay.h"
#include "TestTable.h"

namespace dominoes::testing {

// Positions whose best play is known, for the Master's opinion of the player's plays, and a
// position for the Master's own choice.
class ReviewPositions {
public:
    // Classic, hands of 7, the computer to move against four laid tiles with several plays to
    // weigh (it holds the 5-3, 4-1, 6-3, 5-0, 2-2 and 4-3); the player's hand and the bone yard
    // given.
    static void ArrangeClassicComputerToMove(TestTable& t,
                                             std::initializer_list<const char*> player,
                                             std::initializer_list<const char*> boneYard);
    // Big Six, `mover` to move beside the lone double six with the 6-1, 6-2, 6-3 and 1-1, the
    // other side holding the 5-4, 3-3, 3-0 and 2-1, the totals given: only the 6-3 makes the
    // ends 15 and scores at once.
    static void ArrangeBigSixBesideTheDoubleSix(TestTable& t, Seat mover, int moverTotal,
                                                int otherTotal);
    // Big Six, the player at 90 of 99 and to move beside the lone double six, the computer close
    // behind: only the 6-3 makes the ends 15, and those count points end the game in the
    // player's favour whoever wins the match; the 6-1 and the 6-2 score nothing and leave the
    // computer its chance.
    static void ArrangeFivesThatWinTheGame(TestTable& t);
    // The player's legal play with this tile (first of several), from the table as it stands.
    static LegalPlay PlayOf(Game& game, const char* tile);
};

}  // namespace dominoes::testing
