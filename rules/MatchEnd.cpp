/*
 * Scores a finished match and reports it as an event. An emptied hand is settled in one call,
 * while a blocked match takes ScoreBlocked and then CreditBlocked, which finds the winner by
 * comparing the match scores. Both paths set the scores before crediting them and build the event
 * last, so that it carries the final figures.
 */
#include "MatchEnd.h"

#include "ScoreKeeper.h"
#include "Versions.h"

namespace dominoes {

int MatchEnd::HandPips(const HandTiles& hand) {
    int pips = 0;
    for (int k = 1; k <= 28; ++k) {
        if (const std::optional<Tile>& tile = hand[static_cast<std::size_t>(k)]) pips += tile->Pips();
    }
    return pips;
}

// Takes scores and pips as they stand now and leaves the winner for the caller to fill in.
MatchEnded MatchEnd::Event(MatchEnded::How how) const {
    const TableState& s = state_;
    MatchEnded event;
    event.how = how;
    event.playerScore = s.Player.MatchScore;
    event.computerScore = s.Computer.MatchScore;
    event.playerPips = HandPips(s.Player.Hand);
    event.computerPips = HandPips(s.Computer.Hand);
    return event;
}

MatchEnded MatchEnd::ScoreEmptiedHand(Seat out) {
    TableState& s = state_;
    const bool fives = Versions::Of(s.options.version).countsFives;
    Side& winner = s.Of(out);
    Side& loser = s.Of(Other(out));
    // The winner is paid for the other hand: without fives, 23 pips left there score 23.
    const int raw = HandPips(loser.Hand);
    winner.MatchScore = fives ? ScoreKeeper::NearestFive(raw, winner.CountPoints) : raw;
    loser.MatchScore = fives ? loser.CountPoints : 0;
    // Both match scores must be final here, because this adds them to the totals.
    ScoreKeeper(s).CreditMatch();
    MatchEnded event =
        Event(out == Seat::Player ? MatchEnded::How::PlayerOut : MatchEnded::How::ComputerOut);
    event.winner = out;
    return event;
}

void MatchEnd::RevealComputerHand() {
    state_.ComputerHandShown = true;
}

void MatchEnd::ScoreBlocked() {
    TableState& s = state_;
    const bool fives = Versions::Of(s.options.version).countsFives;
    const int computerPips = HandPips(s.Computer.Hand);
    const int playerPips = HandPips(s.Player.Hand);
    // Fewer pips win: without fives, 20 for the player against 12 for the computer gives the
    // computer 8.
    if (playerPips > computerPips) {
        const int difference = playerPips - computerPips;
        s.Computer.MatchScore =
            fives ? ScoreKeeper::NearestFive(difference, s.Computer.CountPoints) : difference;
    } else if (playerPips == computerPips) {
        s.Computer.MatchScore = 0;
        s.Player.MatchScore = 0;
    } else {
        const int difference = computerPips - playerPips;
        s.Player.MatchScore =
            fives ? ScoreKeeper::NearestFive(difference, s.Player.CountPoints) : difference;
    }
}

MatchEnded MatchEnd::CreditBlocked() {
    TableState& s = state_;
    const VersionInfo& version = Versions::Of(s.options.version);
    // Stays empty on equal scores; then nothing is credited and GamePhase is left alone.
    std::optional<Seat> winner;
    if (s.Player.MatchScore > s.Computer.MatchScore) {
        winner = Seat::Player;
    } else if (s.Computer.MatchScore > s.Player.MatchScore) {
        winner = Seat::Computer;
    }
    if (winner) {
        Side& loser = s.Of(Other(*winner));
        // The winner was settled above, so overwriting the loser's score can no longer affect the
        // comparison.
        loser.MatchScore = version.countsFives ? loser.CountPoints : 0;
        ScoreKeeper(s).CreditMatch();
        if (version.opening == VersionInfo::Opening::WinnerChooses) {
            s.GamePhase = *winner == Seat::Player ? Phase::PlayerOpensNext : Phase::ComputerOpensNext;
        }
    }
    MatchEnded event = Event(MatchEnded::How::Blocked);
    event.winner = winner;
    return event;
}

}  // namespace dominoes
