#include "MatchEnd.h"

#include <optional>

#include "Game.h"
#include "TileName.h"

namespace dominoes {

namespace {
constexpr const char* kPlayerWins = "       You Win!";
constexpr const char* kComputerWins = " Computer Wins!";
constexpr const char* kMatchOver = "Match Is Over";

// The pips left in a hand; blank slots count nothing.
int HandPips(const Table28<ShortText>& hand) {
    int pips = 0;
    for (int k = 1; k <= 28; ++k) {
        if (tile::HoldsTile(hand[k])) pips += tile::Pips(hand[k]);
    }
    return pips;
}
}  // namespace

// The side that went out scores the pips left in the other hand; in Big Six brought to a
// multiple of five with its count points, and the loser keeps its own count points.
void MatchEnd::EndMatchOut(bool playerWentOut) {
    TableState& s = game_.state;
    const bool bigSix = s.Checked(Menu::mnuBigSix);
    const int raw = HandPips(playerWentOut ? s.ComputerHand : s.PlayerHand);
    std::optional<int>& winnerScore = playerWentOut ? s.PlayerMatchScore : s.ComputerMatchScore;
    std::optional<int>& loserScore = playerWentOut ? s.ComputerMatchScore : s.PlayerMatchScore;
    const int winnerCount = (playerWentOut ? s.PlayerCountPoints : s.ComputerCountPoints).value_or(0);
    const int loserCount = (playerWentOut ? s.ComputerCountPoints : s.PlayerCountPoints).value_or(0);
    winnerScore = bigSix ? GameScore::NearestFive(raw, winnerCount) : raw;
    loserScore = bigSix ? loserCount : 0;
    game_.score.CreditMatch();
    game_.view.ShowMessage(playerWentOut ? kPlayerWins : kComputerWins, kMatchOver);
    game_.score.SettleGame();
}

void MatchEnd::EndMatchPlayerOut() { EndMatchOut(true); }

void MatchEnd::EndMatchComputerOut() { EndMatchOut(false); }

void MatchEnd::RevealComputerHand() {
    TableState& s = game_.state;
    for (int k = 1; k <= 28; ++k) {
        if (!s.controls.ComputerPicture(k).empty()) {
            s.controls.SetComputerPicture(k, s.ComputerHand[k]);
        }
    }
    game_.view.RepaintNow();
}

void MatchEnd::EndBlockedMatch() {
    TableState& s = game_.state;
    const bool bigSix = s.Checked(Menu::mnuBigSix);
    const int computerPips = HandPips(s.ComputerHand);
    const int playerPips = HandPips(s.PlayerHand);
    if (playerPips > computerPips) {
        const int difference = playerPips - computerPips;
        s.ComputerMatchScore =
            bigSix ? GameScore::NearestFive(difference, s.ComputerCountPoints.value_or(0))
                   : difference;
    } else if (playerPips == computerPips) {
        s.ComputerMatchScore = 0;
        s.PlayerMatchScore = 0;
    } else {
        const int difference = computerPips - playerPips;
        s.PlayerMatchScore =
            bigSix ? GameScore::NearestFive(difference, s.PlayerCountPoints.value_or(0))
                   : difference;
    }
    game_.view.ShowMessage(
        "The player with the least points wins the difference of the opponent's points!",
        "Can't Play, Match Is Over");

    const int player = s.PlayerMatchScore.value_or(0);
    const int computer = s.ComputerMatchScore.value_or(0);
    if (player > computer) {
        s.ComputerMatchScore = bigSix ? s.ComputerCountPoints.value_or(0) : 0;
        game_.score.CreditMatch();
        if (bigSix) s.GamePhase = 2;
        game_.view.ShowMessage(kPlayerWins, kMatchOver);
    } else if (computer > player) {
        s.PlayerMatchScore = bigSix ? s.PlayerCountPoints.value_or(0) : 0;
        game_.score.CreditMatch();
        if (bigSix) s.GamePhase = 3;
        game_.view.ShowMessage(kComputerWins, kMatchOver);
    }
    game_.score.ShowMatchAndTotals();
    game_.score.SettleGame();
}

}  // namespace dominoes
