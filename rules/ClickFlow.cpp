/*
 * Carries a click through to the point where the table waits for the next one: picking leads to an
 * opening, a play to the computer's answer, an emptied hand or a block to scoring and a new deal.
 * The parts share one TableState, and the flow goes by their return values and GamePhase to find
 * the next step. A new deal is left waiting for PickFaceDownTile, so one deal does not run on into
 * the next. Tables of more than two seats branch off to SeatsFlow, whose answer comes back through
 * Continue.
 */
#include "ClickFlow.h"

#include <algorithm>

#include "SeatViewBuilder.h"
#include "Versions.h"

namespace dominoes {

namespace {
constexpr Board::Cell kCentreCell{Board::kCentre, Board::kCentre};

}  // namespace

// The parts keep to one state and are handed one another here, so a part must be declared in the
// class before those that take it: members are built in declaration order, whatever the order of
// this list.
ClickFlow::ClickFlow(TableState& state, RandomSource& random, SeatStrategy& master)
    : state_(state), log_(state), deal_(state, random), opening_(state),
      drawPile_(state), score_(state), matchEnd_(state), shell_(state, deal_),
      books_(state, score_, log_), player_(state, log_, drawPile_, books_),
      computer_(state, log_, drawPile_, books_, master),
      seats_(state, log_, opening_, score_, matchEnd_, computer_) {}

const VersionInfo& ClickFlow::Rules() const { return Versions::Of(state_.options.version); }

// The phase carries the right to open over to the next deal, where OpenMatch reads it. Under a
// version without WinnerChooses it stays Playing, which sends OpenMatch to the highest double.
Phase ClickFlow::NextOpening(Seat winner) const {
    if (Rules().opening != VersionInfo::Opening::WinnerChooses) return Phase::Playing;
    return winner == Seat::Player ? Phase::PlayerOpensNext : Phase::ComputerOpensNext;
}

// ---- The table window: start, new game, next match, menus ----

void ClickFlow::Start() {
    ++deals_;
    shell_.LoadTableWindow();
    log_.Add(Outcome::TableLoaded{log_.TableNow()});
    log_.Add(Outcome::DealReady{DealReason::Start});
}

void ClickFlow::RebuildTableWindow() {
    // The old table is noted before the load replaces it, the new one after, so the two steps show
    // different tables.
    log_.Add(Outcome::TableClosed{log_.TableNow()});
    ++deals_;
    shell_.LoadTableWindow();
    log_.Add(Outcome::TableLoaded{log_.TableNow()});
}

void ClickFlow::StartNewGame() {
    TableState& s = state_;
    // The table chosen in Options, Players is seated now; four seats are dealt seven at most.
    shell_.FitHandToSeating();
    // The snapshots are taken before the rebuild and the check marks put back after it, since the
    // table window is loaded afresh in between.
    shell_.TakeSnapshots();
    RebuildTableWindow();
    shell_.RestoreCheckMarks();
    s.SeatTable(s.options.seating);
    shell_.SetPrompt();
    s.Computer.TotalScore = 0;
    s.Player.TotalScore = 0;
    s.Computer.CountPoints = 0;
    s.Player.CountPoints = 0;
    // Nobody has won a match yet, so no seat may choose the opening: Playing makes OpenMatch look
    // for the highest double.
    s.GamePhase = Phase::Playing;
    log_.Add(Outcome::DealReady{DealReason::NewGame});
}

// Scores and phase are not reset here, unlike in StartNewGame: the totals go on towards the end of
// the game and the phase still says who opens.
void ClickFlow::RestartForNextMatch() {
    shell_.TakeSnapshots();
    RebuildTableWindow();
    shell_.RestoreCheckMarks();
    shell_.SetPrompt();
    log_.Add(Outcome::DealReady{DealReason::NextMatch});
}

void ClickFlow::MenuClick(Menu entry) {
    // Version entries are taken out first, so the switch below never has to act on one.
    if (const std::optional<Version> version = Versions::FromMenu(entry)) {
        shell_.SelectVersion(*version);
        return;
    }
    switch (entry) {
        case Menu::mnuNew: StartNewGame(); break;
        case Menu::mnuExit: log_.Add(Outcome::Exit{}); break;
        case Menu::mnuBeginner:
        case Menu::mnuExpert:
            shell_.SelectSkill(entry == Menu::mnuBeginner ? Skill::Beginner : Skill::Expert); break;
        case Menu::mnuMaster: shell_.SelectSkill(Skill::Master); break;
        case Menu::mnu5Doms:
        case Menu::mnu7Doms:
        case Menu::mnu9Doms:
            shell_.SelectHandSize(entry == Menu::mnu5Doms   ? HandSize::Five
                                  : entry == Menu::mnu7Doms ? HandSize::Seven
                                                            : HandSize::Nine);
            break;
        case Menu::mnuHelp: log_.Add(Outcome::Help{"Contents"}); break;
        case Menu::mnuUndo:  // taken back by Game, which keeps what can be taken back
            break;
        default:  // the version entries, chosen above
            break;
    }
}

void ClickFlow::ClickComputerTile(int k) {
    // Two of the computer's slots hide a box each; the game itself is not affected.
    if (k == 4) {
        log_.Say(TextId::TitleAbout, TextId::AboutText);
    } else if (k == 2) {
        log_.Say(TextId::TitleDedication, TextId::DedicationText);
    }
}

// ---- Picking and the openings ----

void ClickFlow::PickFaceDownTile(int k) {
    // True means that the picking is complete; until then a pick changes the hands and nothing
    // follows.
    if (deal_.PickFaceDownTile(k)) OpenMatch();
}

void ClickFlow::OpenMatch() {
    deal_.EndPicking();
    const bool winnerOpens = Rules().opening == VersionInfo::Opening::WinnerChooses;
    if (winnerOpens && state_.GamePhase == Phase::PlayerOpensNext) {
        PlayerStartsMatch();
    } else if (winnerOpens && state_.GamePhase == Phase::ComputerOpensNext) {
        ComputerOpensMatch();
    } else {
        OpenWithHighestDouble();
    }
}

void ClickFlow::Continue(SeatsFlow::Next next) {
    switch (next) {
        case SeatsFlow::Next::YourTurn: break;
        case SeatsFlow::Next::MatchOver: SettleGame(); break;
        case SeatsFlow::Next::Redeal: Redeal(); break;
    }
}

void ClickFlow::Redeal() {
    const std::array<int, 4> totals = ScoreKeeper::SideTotals(state_);
    // Before any side has scored there is nothing to keep, so a new game is dealt; with totals
    // such as 0, 15, 0, 0 only the match is dealt again.
    if (std::all_of(totals.begin(), totals.end(), [](int total) { return total == 0; })) {
        StartNewGame();
    } else {
        RestartForNextMatch();
    }
}

void ClickFlow::OpenWithHighestDouble() {
    TableState& s = state_;
    if (s.Players != Seating::Two) {
        Continue(seats_.OpenWithHighestDouble());
        return;
    }
    // With no double in either hand nothing can be laid, so the deal is given up before the board
    // or the phase is touched.
    const auto lead = opening_.FindHighestDouble();
    if (!lead) {
        log_.Say(TextId::TitleSorry, TextId::NoDoubles);
        Redeal();
        return;
    }
    const int slot = opening_.LayHighestDouble(*lead);
    log_.Say(TextId::TitleHighestDouble, lead->seat == Seat::Player ? TextId::PlayerHadHighestDouble
                                                                : TextId::ComputerHadHighestDouble);
    score_.ShowScoreLabels();
    opening_.ShowBoneYardCount();
    const int points = Rules().countsFives ? score_.CountAfterPlay(lead->seat) : 0;
    s.GamePhase = Phase::Playing;
    log_.Event(TileLaid{lead->seat, slot, lead->openingDouble, s.OpenEnds[1]->face,
                                     kCentreCell, points, true});
    // The seat that led has had its turn. After a player's lead the computer answers at once;
    // after its own lead the flow stops and waits for a click.
    if (lead->seat == Seat::Player) {
        ComputerTurn();
    } else {
        s.board.ResetCursor();
    }
}

void ClickFlow::ShowOpeningScores() {
    score_.ShowScoreLabels();
    opening_.ShowBoneYardCount();
    state_.Player.Passed = false;
}

void ClickFlow::PlayerStartsMatch() {
    log_.Say(TextId::TitlePlayerStarts, TextId::SelectOpeningTile);
    opening_.SetUpPlayField();
}

void ClickFlow::PlayerOpeningPlay() {
    TableState& s = state_;
    const int k = s.OpeningSlot;
    // The slot comes from OpeningSlot and may hold no valid number; anything outside 1 to 28 only
    // puts the cursor on the centre cell, and the player still has to open.
    if (k < 1 || k > 28) {
        s.board.MoveTo(Board::kCentre, Board::kCentre);
        return;
    }
    const Tile tile = opening_.LayPlayerOpening(k);
    ShowOpeningScores();
    s.GamePhase = Phase::Playing;
    s.Player.EndSum = 0;
    const int points = score_.CountAfterPlay(Seat::Player);
    log_.Event(TileLaid{Seat::Player, k, tile, Opening::OpeningFace(tile), kCentreCell,
                                     points, true});
    if (s.Players != Seating::Two) {
        Continue(seats_.AfterPlayerOpening());
        return;
    }
    ComputerTurn();
}

void ClickFlow::ComputerOpensMatch() {
    TableState& s = state_;
    if (s.Players != Seating::Two) {
        Continue(seats_.ComputerOpensMatch());
        return;
    }
    // Only a Master picks its opening through a strategy. For other skills, or with no plays in
    // the view, a null pointer leaves the choice to LayComputerOpening.
    std::optional<Tile> chosen;
    if (computer_.SkillOf(Seat::Computer) == Skill::Master) {
        const SeatView view = SeatViewBuilder::Opening(s, Seat::Computer);
        if (!view.plays.empty()) chosen = view.plays[computer_.StrategyOf(Seat::Computer).Choose(view)].tile;
    }
    const Opening::Laid opened = opening_.LayComputerOpening(chosen ? &*chosen : nullptr);
    const Tile tile = opened.tile;
    ShowOpeningScores();
    s.Computer.EndSum = 0;
    const int points = score_.CountAfterPlay(Seat::Computer);
    s.GamePhase = Phase::Playing;
    s.board.ResetCursor();
    log_.Event(TileLaid{Seat::Computer, opened.slot, tile, Opening::OpeningFace(tile),
                                     kCentreCell, points, true});
}

// ---- The turns: the player's play and the computer's answer ----

void ClickFlow::ClickCell(int column, int row) { player_.ClickCell(column, row); }

void ClickFlow::ClickHandSlot(int k) {
    TableState& s = state_;
    // While face-down tiles are still shown the hands are being picked: a hand click does
    // nothing (it would otherwise lay a tile on the hidden board).
    if (s.Picking) return;
    // Slot 12 goes to PlayFromHand in whatever phase; slot 3 does so only while Playing, and in
    // PlayerOpensNext it is the opening tile. In ComputerOpensNext a low slot does nothing.
    if (k >= 10 || s.GamePhase == Phase::Playing) {
        PlayFromHand(k);
    } else if (s.GamePhase == Phase::PlayerOpensNext) {
        s.OpeningSlot = k;
        PlayerOpeningPlay();
    }
}

void ClickFlow::PlayFromHand(int k) {
    TableState& s = state_;
    // False means that no tile was laid, so the turn stays with the player and the computer must
    // not answer.
    if (!player_.LayFromHand(k)) return;
    if (s.Players != Seating::Two) {
        Continue(seats_.AfterPlayerPlay());
        return;
    }
    if (s.HoldsTiles(Seat::Player)) {
        ComputerTurn();
        return;
    }
    // Set before EndMatchOut, which goes on to settle the game and load the next table: set later,
    // the phase would overwrite what a new game has just put there.
    s.GamePhase = NextOpening(Seat::Player);
    matchEnd_.RevealComputerHand();
    EndMatchOut(Seat::Player);
}

void ClickFlow::PlayerDraw() { player_.Draw(); }

void ClickFlow::PlayerPass() {
    player_.Pass();
    if (state_.Players != Seating::Two) {
        Continue(seats_.AfterPlayerPass());
        return;
    }
    // Computer.Passed is still set if the computer passed on its last turn, so this pass is the
    // second in succession and the match is blocked. Otherwise the computer gets its turn.
    if (state_.Computer.Passed) {
        matchEnd_.RevealComputerHand();
        EndBlockedMatch();
    } else {
        ComputerTurn();
    }
}

void ClickFlow::ComputerTurn() {
    TableState& s = state_;
    if (s.Players != Seating::Two) {
        Continue(seats_.TurnsFrom(Seat::Right));
        return;
    }
    // Leaving here after a pass keeps Computer.Passed set, which PlayerPass needs to recognise a
    // block. Only a tile laid reaches the reset below.
    if (!computer_.Turn()) return;
    if (s.HoldsTiles(Seat::Computer)) {
        s.board.ResetCursor();
    } else {
        s.GamePhase = NextOpening(Seat::Computer);
        EndMatchOut(Seat::Computer);
    }
    // After a match end these find the new table as its load left it.
    s.Computer.Passed = false;
    s.board.ResetCursor();
}

bool ClickFlow::ComputerDraw() { return computer_.Draw(); }

// ---- The end of a match and of a game ----

void ClickFlow::EndMatchOut(Seat out) {
    // The score is counted before the event and the box, so that both are written with the points
    // already on the table.
    const MatchEnded event = matchEnd_.ScoreEmptiedHand(out);
    log_.Event(event);
    log_.Say(TextId::TitleMatchOver, out == Seat::Player ? TextId::PlayerWins : TextId::ComputerWins);
    SettleGame();
}

void ClickFlow::EndBlockedMatch() {
    // Scoring and crediting are two steps with the box between them, so the box comes before the
    // credit. Without a winner the second box is left out, but the game is still settled.
    matchEnd_.ScoreBlocked();
    log_.Say(TextId::TitleBlockedMatchOver, TextId::LeastPipsWin);
    const MatchEnded event = matchEnd_.CreditBlocked();
    log_.Event(event);
    if (event.winner) {
        log_.Say(TextId::TitleMatchOver,
            *event.winner == Seat::Player ? TextId::PlayerWins : TextId::ComputerWins);
    }
    score_.ShowMatchAndTotals();
    SettleGame();
}

void ClickFlow::SettleGame() {
    TableState& s = state_;
    const ScoreKeeper::GameResult result = score_.GameOver();
    if (!result.over) {
        RestartForNextMatch();
        return;
    }
    if (s.Players != Seating::Two) {
        seats_.SayGameOver(result);
        StartNewGame();
        return;
    }
    // Both totals are read before StartNewGame sets them to zero.
    const int player = s.Player.TotalScore;
    const int computer = s.Computer.TotalScore;
    log_.Add(GameEnded{result.winner, player, computer});
    if (result.winner == Seat::Computer) {
        log_.Say(TextId::TitleGameOver, Text{TextId::ComputerHasPoints, computer});
    } else if (result.winner == Seat::Player) {
        log_.Say(TextId::TitleGameOver, Text{TextId::PlayerHasPoints, player});
    } else {
        // No winner means a tie, told with one total for both sides.
        log_.Say(TextId::TitleGameOver, Text{TextId::TieAtPoints, computer});
    }
    StartNewGame();
}

}  // namespace dominoes
