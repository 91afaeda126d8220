/*
 * Scores a finished match and reports it as a MatchEnded. An emptied hand is settled in one call,
 * ScoreEmptiedHand; a blocked match takes two, ScoreBlocked to set the match scores and then
 * CreditBlocked to credit them and name the winner. Two seats are scored here directly, while
 * larger tables go through SideScoring by side, with each side's score and count points kept by
 * its lead seat. In both cases the match scores are written into the state before ScoreKeeper
 * credits them.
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

// For two seats only: it leaves the seating at its default and the winner empty, which the callers
// fill in.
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

// The result is indexed by a seat's place in SeatsInPlay, not by the Seat value; places beyond the
// seats in play stay 0.
std::array<int, 4> MatchEnd::SeatPips(const TableState& state) {
    std::array<int, 4> pips{};
    const std::span<const Seat> order = state.SeatsInPlay();
    for (std::size_t i = 0; i < order.size(); ++i) pips[i] = HandPips(state.Of(order[i]).Hand);
    return pips;
}

// Picks the seat of the side with the fewest pips left. The strict comparison lets the earlier
// place win a tie: if a side holds places 1 and 3 with 9 pips each, place 1 opens. A side without
// a seat falls back to the first place.
Seat MatchEnd::BlockedOpener(const TableState& state, int side) {
    const std::array<int, 4> pips = SeatPips(state);
    const std::span<const Seat> order = state.SeatsInPlay();
    int best = -1;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (Seats::SideAt(state.Players, i) != side) continue;
        if (best < 0 || pips[static_cast<std::size_t>(i)] < pips[static_cast<std::size_t>(best)]) best = i;
    }
    return order[static_cast<std::size_t>(best < 0 ? 0 : best)];
}

void MatchEnd::WriteSideScores(const SideResult& result) {
    TableState& s = state_;
    for (int side = 0; side < Seats::Sides(s.Players); ++side) {
        s.Of(Seats::LeadOf(s.Players, side)).MatchScore = result.score[static_cast<std::size_t>(side)];
    }
}

// Sides 0 and 1 are read from the state but sides 2 and 3 from the result, so WriteSideScores must
// have run with the same result, or the event would mix two scorings.
MatchEnded MatchEnd::SeatsEvent(MatchEnded::How how, const SideResult& result) const {
    const TableState& s = state_;
    MatchEnded event;
    event.how = how;
    event.seating = s.Players;
    event.playerScore = s.Player.MatchScore;
    event.computerScore = s.Computer.MatchScore;
    for (std::size_t side = 2; side < 4; ++side) event.moreScores[side - 2] = static_cast<std::int16_t>(result.score[side]);
    event.playerPips = HandPips(s.Player.Hand);
    event.computerPips = HandPips(s.Computer.Hand);
    // A byte is enough: all 28 tiles of a double-six set together have 168 pips.
    event.morePips = {static_cast<std::uint8_t>(HandPips(s.Of(Seat::Across).Hand)),
                      static_cast<std::uint8_t>(HandPips(s.Of(Seat::Left).Hand))};
    // A negative winner means that no side won, and the event's winner then stays empty.
    if (result.winner >= 0) event.winner = Seats::LeadOf(s.Players, result.winner);
    return event;
}

MatchEnded MatchEnd::ScoreSeatOut(Seat out) {
    TableState& s = state_;
    std::array<int, 4> count{};
    for (int side = 0; side < Seats::Sides(s.Players); ++side) {
        count[static_cast<std::size_t>(side)] = s.Of(Seats::LeadOf(s.Players, side)).CountPoints;
    }
    const SideResult result = SideScoring::WentOut(Versions::Of(s.options.version).countsFives, s.Players,
                                                   Seats::IndexOf(s.Players, out), SeatPips(s), count);
    WriteSideScores(result);
    ScoreKeeper(s).CreditMatch();
    // The two values tell only whether the player went out; which other seat it was is told by the
    // event's out member.
    MatchEnded event = SeatsEvent(out == Seat::Player ? MatchEnded::How::PlayerOut : MatchEnded::How::ComputerOut,
                                  result);
    event.out = out;
    return event;
}

// Works the result out without writing anything, so both steps of a blocked match can ask for it.
// They get the same answer as long as hands and count points do not change in between; the match
// scores play no part.
SideResult MatchEnd::SeatsBlocked() const {
    const TableState& s = state_;
    std::array<int, 4> count{};
    for (int side = 0; side < Seats::Sides(s.Players); ++side) {
        count[static_cast<std::size_t>(side)] = s.Of(Seats::LeadOf(s.Players, side)).CountPoints;
    }
    return SideScoring::Blocked(Versions::Of(s.options.version).countsFives, s.Players, SeatPips(s), count);
}

MatchEnded MatchEnd::CreditSeatsBlocked() {
    TableState& s = state_;
    const SideResult result = SeatsBlocked();
    // Without a winner nothing is credited and GamePhase stays as it was.
    if (result.winner >= 0) {
        WriteSideScores(result);
        ScoreKeeper(s).CreditMatch();
        if (Versions::Of(s.options.version).opening == VersionInfo::Opening::WinnerChooses) {
            const Seat opener = BlockedOpener(s, result.winner);
            s.GamePhase = opener == Seat::Player ? Phase::PlayerOpensNext : Phase::ComputerOpensNext;
            // NextOpener is written only for a seat other than the player; for the player the
            // phase alone says who opens.
            if (opener != Seat::Player) s.NextOpener = opener;
        }
    } else {
        WriteSideScores(SideResult{});
    }
    return SeatsEvent(MatchEnded::How::Blocked, result);
}

MatchEnded MatchEnd::ScoreEmptiedHand(Seat out) {
    TableState& s = state_;
    // Must come first, because the scoring below takes Other(out) as the single loser.
    if (s.Players != Seating::Two) return ScoreSeatOut(out);
    const bool fives = Versions::Of(s.options.version).countsFives;
    Side& winner = s.Of(out);
    Side& loser = s.Of(Other(out));
    const int raw = HandPips(loser.Hand);
    // The winner gets the pips left in the loser's hand: with 6-5 and 2-1 left, raw is 14, and
    // that is the score where fives are not counted. Where they are, NearestFive works the score
    // out from raw and the winner's count points.
    winner.MatchScore = fives ? ScoreKeeper::NearestFive(raw, winner.CountPoints) : raw;
    // Where fives count, the loser still scores its own count points; this has to be set before
    // CreditMatch.
    loser.MatchScore = fives ? loser.CountPoints : 0;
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
    if (s.Players != Seating::Two) {
        // The winner's score first, as the box of the blocked match shows it; the losers' count
        // points follow with the credit.
        const SideResult result = SeatsBlocked();
        WriteSideScores(SideResult{});
        if (result.winner >= 0) {
            s.Of(Seats::LeadOf(s.Players, result.winner)).MatchScore =
                result.score[static_cast<std::size_t>(result.winner)];
        }
        return;
    }
    const bool fives = Versions::Of(s.options.version).countsFives;
    const int computerPips = HandPips(s.Computer.Hand);
    const int playerPips = HandPips(s.Player.Hand);
    // The hand with fewer pips wins the difference: 20 for the player against 12 for the computer
    // gives the computer a raw score of 8. Only the winner's match score is written here, and
    // CreditBlocked finds the winner by comparing the two, so it relies on the loser's being
    // lower.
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
    if (s.Players != Seating::Two) return CreditSeatsBlocked();
    const VersionInfo& version = Versions::Of(s.options.version);
    std::optional<Seat> winner;
    if (s.Player.MatchScore > s.Computer.MatchScore) {
        winner = Seat::Player;
    } else if (s.Computer.MatchScore > s.Player.MatchScore) {
        winner = Seat::Computer;
    }
    if (winner) {
        Side& loser = s.Of(Other(*winner));
        // Replaced only after the comparison above, which would otherwise weigh the loser's count
        // points against the winner's score.
        loser.MatchScore = version.countsFives ? loser.CountPoints : 0;
        ScoreKeeper(s).CreditMatch();
        if (version.opening == VersionInfo::Opening::WinnerChooses) {
            s.GamePhase = *winner == Seat::Player ? Phase::PlayerOpensNext : Phase::ComputerOpensNext;
        }
    }
    // Built last, so that the event carries the loser's final score too. With equal scores it has
    // no winner, and neither credit nor phase has changed.
    MatchEnded event = Event(MatchEnded::How::Blocked);
    event.winner = winner;
    return event;
}

}  // namespace dominoes
