/*
 * Builds fixed positions on a TestTable and finds a play in them. Each arrangement clears the
 * table for play first, then sets the options, the laid tiles, the hands and the bone yard. The
 * order matters, because clearing also empties the bone yard.
 */
#include "ReviewPositions.h"

#include <stdexcept>

namespace dominoes::testing {

void ReviewPositions::ArrangeClassicComputerToMove(TestTable& t,
                                                   std::initializer_list<const char*> player,
                                                   std::initializer_list<const char*> boneYard) {
    t.ClearForPlay();
    t.SetVersion(Menu::mnuClassic);
    t.SetDraw(Menu::mnu7Doms);
    // Each record goes to the first free ledger entry, so this order is also the order of the
    // entries.
    for (const char* rec : {"6682828", "6572728", "6472928", "5582628"}) t.Lay(rec);
    t.GiveComputer({"53.ico", "41.ico", "63.ico", "50.ico", "22.ico", "43.ico"});
    t.GivePlayer(player);
    t.SetBoneYard(boneYard);
}

void ReviewPositions::ArrangeBigSixBesideTheDoubleSix(TestTable& t, Seat mover, int moverTotal,
                                                      int otherTotal) {
    t.ClearForPlay();
    t.SetVersion(Menu::mnuBigSix);
    t.SetDraw(Menu::mnu5Doms);
    t.LayAt(1, "6682828");
    const bool player = mover == Seat::Player;
    (player ? t.GivePlayer({"61.ico", "62.ico", "63.ico", "11.ico"})
            : t.GiveComputer({"61.ico", "62.ico", "63.ico", "11.ico"}));
    (player ? t.GiveComputer({"54.ico", "33.ico", "30.ico", "21.ico"})
            : t.GivePlayer({"54.ico", "33.ico", "30.ico", "21.ico"}));
    // These 19 tiles complete the set: 1 laid, 4 in each hand and 19 here make 28. A tile moved
    // into a hand must leave this list.
    t.SetBoneYard({"60.ico", "44.ico", "51.ico", "42.ico", "40.ico", "32.ico", "31.ico", "20.ico",
                   "10.ico", "43.ico", "00.ico", "65.ico", "64.ico", "53.ico", "52.ico", "50.ico",
                   "41.ico", "55.ico", "22.ico"});
    t.state().Of(mover).TotalScore = static_cast<std::int16_t>(moverTotal);
    t.state().Of(player ? Seat::Computer : Seat::Player).TotalScore = static_cast<std::int16_t>(otherTotal);
}

void ReviewPositions::ArrangeFivesThatWinTheGame(TestTable& t) {
    ArrangeBigSixBesideTheDoubleSix(t, Seat::Player, 90, 95);
    // The computer plays the rest of the match out at once.
    t.SetSkill(Menu::mnuExpert);
}

LegalPlay ReviewPositions::PlayOf(Game& game, const char* tile) {
    for (const LegalPlay& play : game.LegalPlaysOf(Seat::Player)) {
        if (play.tile == T(tile)) return play;
    }
    // Throwing makes a position that no longer allows the tile fail at once instead of handing the
    // test a made-up play.
    throw std::logic_error("no such play");
}

}  // namespace dominoes::testing
