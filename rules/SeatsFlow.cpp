/*
 * Drives a match at a table of more than two seats from the opening to its scoring. Either
 * opening, or what the player has just done, leads into TurnsFrom, which lets the computer seats
 * move in turn until the player is reached, a hand is empty or all have passed. EndOut and
 * EndBlocked then score the match and log it. The returned Next tells the caller how to go on, and
 * SayGameOver is for the caller to use once the game is decided.
 */
#include "SeatsFlow.h"

#include <algorithm>

#include "SeatTexts.h"
#include "SeatViewBuilder.h"
#include "Versions.h"

namespace dominoes {

namespace {
constexpr Board::Cell kCentreCell{Board::kCentre, Board::kCentre};
}  // namespace

bool SeatsFlow::EveryonePassed() const {
    const std::span<const Seat> seats = state_.SeatsInPlay();
    return std::all_of(seats.begin(), seats.end(), [this](Seat seat) { return state_.Of(seat).Passed; });
}

// Also takes down the player's pass flag, which would otherwise count towards a block in the new
// match.
void SeatsFlow::ShowOpeningScores() {
    score_.ShowScoreLabels();
    opening_.ShowBoneYardCount();
    state_.Player.Passed = false;
}

SeatsFlow::Next SeatsFlow::OpenWithHighestDouble() {
    TableState& s = state_;
    const auto lead = opening_.FindHighestDouble();
    // Nothing has been laid or scored yet, so the caller can deal again from here.
    if (!lead) {
        log_.Say(TextId::TitleSorry, TextId::NoDoubles);
        return Next::Redeal;
    }
    const int slot = opening_.LayHighestDouble(*lead);
    log_.Say(TextId::TitleHighestDouble, SeatTexts::HadHighestDouble(lead->seat));
    score_.ShowScoreLabels();
    opening_.ShowBoneYardCount();
    // Only a version that counts fives scores the opening double; elsewhere the event carries 0.
    const int points = Versions::Of(s.options.version).countsFives ? score_.CountAfterPlay(lead->seat) : 0;
    s.GamePhase = Phase::Playing;
    log_.Event(TileLaid{lead->seat, slot, lead->openingDouble, s.OpenEnds[1]->face, kCentreCell, points, true});
    return TurnsFrom(Seats::Next(s.Players, lead->seat));
}

SeatsFlow::Next SeatsFlow::ComputerOpensMatch() {
    TableState& s = state_;
    // The winner of the last match; a seat that is no computer's at this table cannot be it.
    const Seat seat = Seats::Seated(s.Players, s.NextOpener) && s.NextOpener != Seat::Player ? s.NextOpener
                                                                                               : Seat::Right;
    std::optional<Tile> chosen;
    // Only a Master picks its opening tile from a view. For the other skills, or with no play in
    // the view, `chosen` stays empty and LayComputerOpening gets a null pointer.
    if (computer_.SkillOf(seat) == Skill::Master) {
        const SeatView view = SeatViewBuilder::Opening(s, seat);
        if (!view.plays.empty()) chosen = view.plays[computer_.StrategyOf(seat).Choose(view)].tile;
    }
    const Opening::Laid opened = opening_.LayComputerOpening(chosen ? &*chosen : nullptr, seat);
    ShowOpeningScores();
    s.Of(seat).EndSum = 0;
    const int points = score_.CountAfterPlay(seat);
    s.GamePhase = Phase::Playing;
    s.board.ResetCursor();
    log_.Event(TileLaid{seat, opened.slot, opened.tile, Opening::OpeningFace(opened.tile), kCentreCell, points, true});
    return TurnsFrom(Seats::Next(s.Players, seat));
}

SeatsFlow::Next SeatsFlow::AfterPlayerPlay() {
    // An emptied hand ends the match before the next seat can move.
    if (state_.HoldsTiles(Seat::Player)) return TurnsFrom(Seat::Right);
    EndOut(Seat::Player);
    return Next::MatchOver;
}

SeatsFlow::Next SeatsFlow::AfterPlayerPass() {
    // The player's pass may be the one that completes the block, so this is asked before any
    // computer seat moves.
    if (!EveryonePassed()) return TurnsFrom(Seat::Right);
    EndBlocked();
    return Next::MatchOver;
}

// When `from` is the player the loop runs no turn and the player is to move at once, as after an
// opening by the last seat before the player.
SeatsFlow::Next SeatsFlow::TurnsFrom(Seat from) {
    TableState& s = state_;
    for (Seat seat = from; seat != Seat::Player; seat = Seats::Next(s.Players, seat)) {
        s.ToMove = seat;
        // Turn answers whether the seat laid a tile. A play takes the seat's pass flag down and
        // may empty its hand; only a pass can complete a block, so EveryonePassed is asked on that
        // branch alone.
        if (computer_.Turn(seat)) {
            s.Of(seat).Passed = false;
            if (!s.HoldsTiles(seat)) {
                EndOut(seat);
                return Next::MatchOver;
            }
        } else if (EveryonePassed()) {
            EndBlocked();
            return Next::MatchOver;
        }
        s.board.ResetCursor();
    }
    s.ToMove = Seat::Player;
    s.board.ResetCursor();
    return Next::YourTurn;
}

// Sets who opens next before scoring. Where the winner chooses, the phase tells player from
// computer and NextOpener tells which computer seat; a win by the player leaves NextOpener as it
// was, since it must name a computer seat.
void SeatsFlow::EndOut(Seat out) {
    TableState& s = state_;
    s.ToMove = Seat::Player;
    if (Versions::Of(s.options.version).opening == VersionInfo::Opening::WinnerChooses) {
        s.GamePhase = out == Seat::Player ? Phase::PlayerOpensNext : Phase::ComputerOpensNext;
        if (out != Seat::Player) s.NextOpener = out;
    } else {
        s.GamePhase = Phase::Playing;
    }
    matchEnd_.RevealComputerHand();
    const MatchEnded event = matchEnd_.ScoreEmptiedHand(out);
    log_.Event(event);
    log_.Say(TextId::TitleMatchOver, SeatTexts::Wins(s.Players, Seats::SideOf(s.Players, out)));
}

void SeatsFlow::EndBlocked() {
    TableState& s = state_;
    s.ToMove = Seat::Player;
    matchEnd_.RevealComputerHand();
    matchEnd_.ScoreBlocked();
    log_.Say(TextId::TitleBlockedMatchOver, TextId::LeastPipsWin);
    const MatchEnded event = matchEnd_.CreditBlocked();
    log_.Event(event);
    // A block can end with no winner, and then only the blocked match's own box is shown.
    if (event.winner) {
        log_.Say(TextId::TitleMatchOver, SeatTexts::Wins(s.Players, Seats::SideOf(s.Players, *event.winner)));
    }
    score_.ShowMatchAndTotals();
}

void SeatsFlow::SayGameOver(const ScoreKeeper::GameResult& result) {
    const TableState& s = state_;
    const std::array<int, 4> totals = ScoreKeeper::SideTotals(s);
    GameEnded event;
    event.winner = result.winner;
    event.seating = s.Players;
    event.playerTotal = totals[0];
    event.computerTotal = totals[1];
    // The casts are needed: braces do not allow an int variable to narrow to 16 bits.
    event.moreTotals = {static_cast<std::int16_t>(totals[2]), static_cast<std::int16_t>(totals[3])};
    log_.Add(event);
    if (result.winner) {
        const int side = Seats::SideOf(s.Players, *result.winner);
        log_.Say(TextId::TitleGameOver, Text{SeatTexts::HasPoints(s.Players, side), event.SideTotal(side)});
    } else {
        // Looks only at the sides this table has. Sides at 210, 210 and 180 give a tie at 210.
        const int top = *std::max_element(totals.begin(), totals.begin() + Seats::Sides(s.Players));
        log_.Say(TextId::TitleGameOver, Text{TextId::TieAtTable, top});
    }
}

}  // namespace dominoes
