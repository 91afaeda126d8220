/*
 * Adds a finished match's scores to the running totals, shows them, and decides whether the game
 * is over. CreditMatch has to run once per match and before SettleGame, which reads the totals it
 * leaves. SettleGame then hands control to the shell, either for a new game or for the next match.
 */
#include "GameScore.h"

#include <string>

#include "Game.h"

namespace dominoes {

int GameScore::NearestFive(int raw, int countPoints) {
    if (raw > 100) return raw;
    // Adding 2 before the integer division rounds to the nearest multiple of five: 12 gives 10 and
    // 13 gives 15. Count points are added after the rounding.
    return (raw + 2) / 5 * 5 + countPoints;
}

void GameScore::ShowMatchAndTotals() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    c.SetCaption(Caption::lblCMS, std::to_string(s.ComputerMatchScore.value_or(0)));
    c.SetCaption(Caption::lblYMS, std::to_string(s.PlayerMatchScore.value_or(0)));
    c.SetCaption(Caption::lblCTS, std::to_string(s.ComputerTotalScore));
    c.SetCaption(Caption::lblYTS, std::to_string(s.PlayerTotalScore));
}

void GameScore::CreditMatch() {
    TableState& s = game_.state;
    // A match score that was never set counts as 0.
    s.PlayerTotalScore = static_cast<std::int16_t>(s.PlayerTotalScore + s.PlayerMatchScore.value_or(0));
    s.ComputerTotalScore =
        static_cast<std::int16_t>(s.ComputerTotalScore + s.ComputerMatchScore.value_or(0));
    ShowMatchAndTotals();
}

int GameScore::GameLimit() const {
    const TableState& s = game_.state;
    if (!s.Checked(Menu::mnuBigSix)) return 99;
    if (s.Checked(Menu::mnu7Doms)) return 149;
    if (s.Checked(Menu::mnu9Doms)) return 199;
    return 99;
}

void GameScore::SettleGame() {
    TableState& s = game_.state;
    const int player = s.PlayerTotalScore;
    const int computer = s.ComputerTotalScore;
    const int limit = GameLimit();
    // The leader's total must exceed the limit: with a limit of 99, a total of 99 plays on and 100
    // ends the game.
    if (computer > player && computer > limit) {
        game_.view.ShowMessage("Computer has " + std::to_string(computer) + " points.",
                               "Game Is Over");
        game_.shell.StartNewGame();
    } else if (player > computer && player > limit) {
        game_.view.ShowMessage("You have " + std::to_string(player) + " points.", "Game Is Over");
        game_.shell.StartNewGame();
    } else if (player == computer && computer > limit) {
        // Equal totals above the limit are a tie in every version.
        game_.view.ShowMessage("It's a Tie, you both have " + std::to_string(computer) +
                                   " points.",
                               "Game Is Over");
        game_.shell.StartNewGame();
    } else {
        game_.shell.RestartForNextMatch();
    }
}

}  // namespace dominoes
