#include "ClickFlow.h"

#include "AdaptiveSkill.h"
#include "DealSealing.h"

#include "HandOrdering.h"
#include "Ledger.h"
#include "LegalPlays.h"
#include "Placement.h"
#include "SeatViewBuilder.h"
#include "SkillLadder.h"
#include "SpotSelection.h"
#include "Versions.h"

namespace dominoes {

namespace {
constexpr Board::Cell kCentreCell{Board::kCentre, Board::kCentre};

}  // namespace

ClickFlow::ClickFlow(TableState& state, RandomSource& random, SkillPlayers& players)
    : state_(state), random_(random), players_(players), deal_(state, random),
      opening_(state), drawPile_(state), score_(state), matchEnd_(state),
      shell_(state, deal_) {}

std::shared_ptr<const TableState> ClickFlow::TableNow() const {
    if (!keepTables_) return nullptr;
    return std::make_shared<const TableState>(state_);
}

void ClickFlow::Say(TextId title, Text text) {
    out_.steps.emplace_back(Outcome::Box{Message{title, text}, TableNow()});
}

void ClickFlow::Event(Outcome::Step step) {
    out_.steps.push_back(std::move(step));
    if (keepFrames_) {
        out_.frames.push_back(Outcome::Frame{out_.steps.size() - 1,
                                             std::make_shared<const TableState>(state_)});
    }
}

Outcome ClickFlow::TakeOutcome() {
    Outcome taken = std::move(out_);
    out_.steps.clear();
    out_.frames.clear();
    out_.before.reset();
    return taken;
}

const VersionInfo& ClickFlow::Rules() const { return Versions::Of(state_.options.version); }

Phase ClickFlow::NextOpening(Seat winner) const {
    if (Rules().opening != VersionInfo::Opening::WinnerChooses) return Phase::Playing;
    return winner == Seat::Player ? Phase::PlayerOpensNext : Phase::ComputerOpensNext;
}

int ClickFlow::LaidCount() const { return static_cast<int>(state_.board.LaidCells().size()); }

// ---- The table window: start, new game, next match, menus ----

void ClickFlow::LoadSealedTable() {
    // The secret is taken where the random source stands before the shuffle, without drawing.
    const DealSeal::Salt salt = salts_.For(random_);
    shell_.LoadTableWindow();
    DealSealing::Seal(state_, salt);
}

void ClickFlow::Start() {
    ++deals_;
    LoadSealedTable();
    out_.steps.emplace_back(Outcome::TableLoaded{TableNow()});
    out_.steps.emplace_back(Outcome::DealReady{DealReason::Start});
}

void ClickFlow::RebuildTableWindow() {
    out_.steps.emplace_back(Outcome::TableClosed{TableNow()});
    ++deals_;
    LoadSealedTable();
    out_.steps.emplace_back(Outcome::TableLoaded{TableNow()});
}

void ClickFlow::StartNewGame() {
    TableState& s = state_;
    shell_.TakeSnapshots();
    RebuildTableWindow();
    shell_.RestoreCheckMarks();
    shell_.SetPrompt();
    s.Computer.TotalScore = 0;
    s.Player.TotalScore = 0;
    s.Computer.CountPoints = 0;
    s.Player.CountPoints = 0;
    s.GamePhase = Phase::Playing;
    out_.steps.emplace_back(Outcome::DealReady{DealReason::NewGame});
}

void ClickFlow::RestartForNextMatch() {
    shell_.TakeSnapshots();
    RebuildTableWindow();
    shell_.RestoreCheckMarks();
    shell_.SetPrompt();
    out_.steps.emplace_back(Outcome::DealReady{DealReason::NextMatch});
}

void ClickFlow::MenuClick(Menu entry) {
    if (const std::optional<Version> version = Versions::FromMenu(entry)) {
        shell_.SelectVersion(*version);
        return;
    }
    switch (entry) {
        case Menu::mnuNew: StartNewGame(); break;
        case Menu::mnuExit: out_.steps.emplace_back(Outcome::Exit{}); break;
        case Menu::mnuBeginner:
        case Menu::mnuExpert:
        case Menu::mnuAdept:
        case Menu::mnuVeteran:
        case Menu::mnuChampion:
        case Menu::mnuMaster:
            shell_.SelectSkill(*SkillOfEntry(entry));
            AdaptiveSkill::StartAgain(state_);
            break;
        case Menu::mnuAdaptive:
            state_.options.adaptive = !state_.options.adaptive;
            AdaptiveSkill::StartAgain(state_);
            break;
        case Menu::mnu5Doms:
        case Menu::mnu7Doms:
        case Menu::mnu9Doms:
            shell_.SelectHandSize(entry == Menu::mnu5Doms   ? HandSize::Five
                                  : entry == Menu::mnu7Doms ? HandSize::Seven
                                                            : HandSize::Nine);
            break;
        case Menu::mnuHelp: out_.steps.emplace_back(Outcome::Help{"Contents"}); break;
        case Menu::mnuUndo:  // taken back by Game, which keeps what can be taken back
            break;
        default:  // the version entries, chosen above
            break;
    }
}

void ClickFlow::ClickComputerTile(int k) {
    // Two of the computer's slots hide a box each; the game itself is not affected.
    if (k == 4) {
        Say(TextId::TitleAbout, TextId::AboutText);
    } else if (k == 2) {
        Say(TextId::TitleDedication, TextId::DedicationText);
    }
}

// ---- Picking and the openings ----

void ClickFlow::PickFaceDownTile(int k) {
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

void ClickFlow::OpenWithHighestDouble() {
    TableState& s = state_;
    const auto lead = opening_.FindHighestDouble();
    if (!lead) {
        Say(TextId::TitleSorry, TextId::NoDoubles);
        if (s.Computer.TotalScore == 0 && s.Player.TotalScore == 0) {
            StartNewGame();
        } else {
            RestartForNextMatch();
        }
        return;
    }
    const int slot = opening_.LayHighestDouble(*lead);
    Say(TextId::TitleHighestDouble, lead->seat == Seat::Player ? TextId::PlayerHadHighestDouble
                                                                : TextId::ComputerHadHighestDouble);
    score_.ShowScoreLabels();
    opening_.ShowBoneYardCount();
    const int points = Rules().countsFives ? score_.CountAfterPlay(lead->seat) : 0;
    s.GamePhase = Phase::Playing;
    Event(TileLaid{lead->seat, slot, lead->openingDouble, s.OpenEnds[1]->face,
                                     kCentreCell, points, true});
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
    Say(TextId::TitlePlayerStarts, TextId::SelectOpeningTile);
    opening_.SetUpPlayField();
}

void ClickFlow::PlayerOpeningPlay() {
    TableState& s = state_;
    const int k = s.OpeningSlot;
    if (k < 1 || k > 28) {
        s.board.MoveTo(Board::kCentre, Board::kCentre);
        return;
    }
    const Tile tile = opening_.LayPlayerOpening(k);
    ShowOpeningScores();
    s.GamePhase = Phase::Playing;
    s.Player.EndSum = 0;
    const int points = score_.CountAfterPlay(Seat::Player);
    Event(TileLaid{Seat::Player, k, tile, Opening::OpeningFace(tile), kCentreCell,
                                     points, true});
    ComputerTurn();
}

void ClickFlow::ComputerOpensMatch() {
    TableState& s = state_;
    std::optional<Tile> chosen;
    if (SkillLadder::Searches(s.options.skill)) {
        const SeatView view = SeatViewBuilder::Opening(s, Seat::Computer);
        if (!view.plays.empty()) chosen = view.plays[players_.At(s.options.skill).Choose(view)].tile;
    }
    const Opening::Laid opened = opening_.LayComputerOpening(chosen ? &*chosen : nullptr);
    const Tile tile = opened.tile;
    ShowOpeningScores();
    s.Computer.EndSum = 0;
    const int points = score_.CountAfterPlay(Seat::Computer);
    s.GamePhase = Phase::Playing;
    s.board.ResetCursor();
    Event(TileLaid{Seat::Computer, opened.slot, tile, Opening::OpeningFace(tile),
                                     kCentreCell, points, true});
}

// ---- The player's turn ----

void ClickFlow::ClickCell(int column, int row) {
    TableState& s = state_;
    s.board.MoveTo(column, row);
    if (SpotSelection::CanChoose(s.board, column, row)) {
        s.SpotChosen = true;
        return;
    }
    Say(TextId::TitleIllegalMove, TextId::TryAnotherLocation);
    s.board.ResetCursor();
    s.SpotChosen = false;
}

void ClickFlow::ClickHandSlot(int k) {
    TableState& s = state_;
    // While face-down tiles are still shown the hands are being picked: a hand click does
    // nothing (it would otherwise lay a tile on the hidden board).
    if (s.Picking) return;
    if (k >= 10 || s.GamePhase == Phase::Playing) {
        PlayFromHand(k);
    } else if (s.GamePhase == Phase::PlayerOpensNext) {
        s.OpeningSlot = k;
        PlayerOpeningPlay();
    }
}

void ClickFlow::PlayFromHand(int k) {
    TableState& s = state_;
    Board& board = s.board;
    if (!s.SpotChosen) {
        Say(TextId::TitleReminder, TextId::ClickAreaFirst);
        board.ResetCursor();
        return;
    }
    s.SpotChosen = false;
    const Board::Cell spot = SpotSelection::AdjustSpot(board, board.Column(), board.Row());
    board.MoveTo(spot.column, spot.row);
    s.ChosenCell = CellNote::At(spot);
    // A tile is never laid against a tile the player did not choose: when the chosen cell no
    // longer touches a laid tile (the computer's turn moved the cursor away), the play is
    // refused before anything is taken into play.
    const int entry = Ledger::EntryAt(s.OpenEnds, spot);
    const Tile held = *s.Player.Hand[static_cast<std::size_t>(k)];
    std::optional<Placement::Laying> laying;
    std::optional<Board::Cell> against;
    if (entry != 0) {
        const LaidTile& target = *s.OpenEnds[static_cast<std::size_t>(entry)];
        s.TargetEnd = AsNoted(target);
        s.TileInPlay = TileNote::Held(held);
        s.PlayResult = false;
        against = target.cell;
        laying = Placement::Find(Placement::RulesFor(s.options.version), board, s.OpenEnds[1],
                                 target, held);
        // The placement tried every side of the laid tile, the one below last.
        if (!laying) board.MoveTo(target.cell.column, target.cell.row + 1);
    }
    if (!laying) {
        Say(TextId::TitleCannotBePlayed, TextId::CannotBePlayed);
        return;
    }
    board.MoveTo(laying->cell.column, laying->cell.row);
    board.Lay(laying->face);
    s.TileInPlay = TileNote::Laid(laying->face);
    s.PlayResult = true;
    s.Player.Hand[static_cast<std::size_t>(k)].reset();
    AfterPlay(Seat::Player, k, held, laying->face, *against);
    if (s.TilesHeld(Seat::Player) > 0) {
        ComputerTurn();
        return;
    }
    s.GamePhase = NextOpening(Seat::Player);
    matchEnd_.RevealComputerHand();
    EndMatchOut(Seat::Player);
}

void ClickFlow::AfterPlay(Seat seat, int slot, Tile tile, Face laid, Board::Cell against) {
    TableState& s = state_;
    const Board::Cell cell{s.board.Column(), s.board.Row()};
    const VersionInfo& rules = Rules();
    Ledger::Add(s.OpenEnds, LaidTile{laid, cell, against}, rules.spinner);
    s.History.Laid(seat, s.options.version, cell);
    int points = 0;
    if (rules.countsFives) {
        s.Of(seat).EndSum = 0;
        points = score_.CountAfterPlay(seat);
    }
    if (seat == Seat::Player) s.Player.Passed = false;
    Event(TileLaid{seat, slot, tile, laid, cell, points, false});
}

void ClickFlow::PlayerDraw() {
    TableState& s = state_;
    const int laid = LaidCount();
    const DrawPile::Draw draw = drawPile_.DrawFor(Seat::Player);
    if (!draw.drew) return;
    s.PlayerLacks.Drew(laid, s.options.version);
    s.History.Drew(Seat::Player, s.options.version);
    if (draw.emptied) Say(TextId::TitleDrawPileEmpty, TextId::AllDrawn);
    drawPile_.WriteCount(Seat::Player);
    Event(Outcome::Drew{Seat::Player, 1});
}

void ClickFlow::PlayerPass() {
    TableState& s = state_;
    s.Player.Passed = true;
    s.PlayerLacks.Passed(LaidCount(), s.options.version);
    s.History.Passed(Seat::Player, s.options.version);
    Event(Outcome::Passed{Seat::Player});
    if (s.Computer.Passed) {
        matchEnd_.RevealComputerHand();
        EndBlockedMatch();
    } else {
        ComputerTurn();
    }
}

// ---- The computer's turn ----

std::optional<LegalPlay> ClickFlow::ChooseComputerPlay() {
    const Skill skill = state_.options.skill;
    if (!SkillLadder::Searches(skill)) return LegalPlays::First(state_, Seat::Computer);
    const SeatView view = SeatViewBuilder::Build(state_, Seat::Computer);
    if (view.plays.empty()) return std::nullopt;
    return view.plays[players_.At(skill).Choose(view)];
}

void ClickFlow::LeaveSearchTrace() {
    TableState& s = state_;
    // The search tried every slot against every record sharing a pip with it, in slot order
    // and then record order; the last pair it tried stays in TileInPlay and TargetEnd.
    const HandTiles& hand = s.Computer.Hand;
    const auto pipsOf = [&s](std::size_t i) { return s.OpenEnds[i] ? s.OpenEnds[i]->face.PipSet() : 0u; };
    unsigned laidPips = 0;
    for (std::size_t i = 1; i <= 28; ++i) laidPips |= pipsOf(i);
    for (std::size_t k = 28; k >= 1; --k) {
        if (!hand[k]) continue;
        const unsigned pips = hand[k]->PipSet();
        if ((pips & laidPips) == 0) continue;
        for (std::size_t i = 28; i >= 1; --i) {
            if ((pips & pipsOf(i)) == 0) continue;
            s.TileInPlay = TileNote::Held(*hand[k]);
            s.TargetEnd = AsNoted(*s.OpenEnds[i]);
            s.PlayResult = false;
            break;
        }
        break;
    }
    s.ChosenCell = CellNote::Of(s.OpenEnds[28]);
}

void ClickFlow::ComputerTurn() {
    TableState& s = state_;
    s.TileInPlay = TileNote::Blank();
    s.PlayResult = false;
    int draws = 0;
    for (;;) {
        if (s.options.skill == Skill::Expert) HandOrdering::SortComputerHand(s);
        if (const auto play = ChooseComputerPlay()) {
            if (draws > 0) Event(Outcome::Drew{Seat::Computer, draws});
            LayComputerTile(*play);
            return;
        }
        LeaveSearchTrace();
        // With the bone yard empty the pass button is up.
        if (s.BoneYardCount() == 0) {
            s.Computer.Passed = true;
        } else if (ComputerDraw()) {
            ++draws;
        } else {
            // Nothing left to draw although the pass button is hidden: pass, not loop.
            s.Computer.Passed = true;
        }
        if (s.Computer.Passed) {
            if (draws > 0) Event(Outcome::Drew{Seat::Computer, draws});
            s.ComputerLacks.Passed(LaidCount(), s.options.version);
            s.History.Passed(Seat::Computer, s.options.version);
            Event(Outcome::Passed{Seat::Computer});
            Say(TextId::TitleCannotPlay, TextId::ComputerMustPass);
            s.board.ResetCursor();
            return;
        }
    }
}

bool ClickFlow::ComputerDraw() {
    TableState& s = state_;
    const int laid = LaidCount();
    const DrawPile::Draw draw = drawPile_.DrawFor(Seat::Computer);
    if (!draw.drew) return false;
    s.ComputerLacks.Drew(laid, s.options.version);
    s.History.Drew(Seat::Computer, s.options.version);
    if (draw.emptied) Say(TextId::TitleDrawPileEmpty, TextId::ComputerDrewLast);
    drawPile_.WriteCount(Seat::Computer);
    return true;
}

void ClickFlow::LayComputerTile(const LegalPlay& play) {
    TableState& s = state_;
    const std::optional<LaidTile>& target = s.OpenEnds[static_cast<std::size_t>(play.entry)];
    s.ChosenCell = CellNote::Of(target);
    s.TargetEnd = AsNoted(*target);
    s.board.MoveTo(play.cell.column, play.cell.row);
    s.board.Lay(play.laid);
    s.TileInPlay = TileNote::Laid(play.laid);
    s.PlayResult = true;
    s.Computer.Hand[static_cast<std::size_t>(play.slot)].reset();
    AfterPlay(Seat::Computer, play.slot, play.tile, play.laid, play.target);
    if (s.TilesHeld(Seat::Computer) > 0) {
        s.board.ResetCursor();
    } else {
        s.GamePhase = NextOpening(Seat::Computer);
        EndMatchOut(Seat::Computer);
    }
    // After a match end these find the new table as its load left it.
    s.Computer.Passed = false;
    s.board.ResetCursor();
}

// ---- The end of a match and of a game ----

void ClickFlow::EndMatchOut(Seat out) {
    const MatchEnded event = matchEnd_.ScoreEmptiedHand(out);
    DealSealing::Reveal(state_);
    Event(event);
    Say(TextId::TitleMatchOver, out == Seat::Player ? TextId::PlayerWins : TextId::ComputerWins);
    AdaptSkill(out);
    SettleGame();
}

void ClickFlow::EndBlockedMatch() {
    matchEnd_.ScoreBlocked();
    Say(TextId::TitleBlockedMatchOver, TextId::LeastPipsWin);
    const MatchEnded event = matchEnd_.CreditBlocked();
    DealSealing::Reveal(state_);
    Event(event);
    if (event.winner) {
        Say(TextId::TitleMatchOver,
            *event.winner == Seat::Player ? TextId::PlayerWins : TextId::ComputerWins);
    }
    score_.ShowMatchAndTotals();
    AdaptSkill(event.winner);
    SettleGame();
}

void ClickFlow::SettleGame() {
    TableState& s = state_;
    const ScoreKeeper::GameResult result = score_.GameOver();
    if (!result.over) {
        RestartForNextMatch();
        return;
    }
    const int player = s.Player.TotalScore;
    const int computer = s.Computer.TotalScore;
    out_.steps.emplace_back(GameEnded{result.winner, player, computer});
    if (result.winner == Seat::Computer) {
        Say(TextId::TitleGameOver, Text{TextId::ComputerHasPoints, computer});
    } else if (result.winner == Seat::Player) {
        Say(TextId::TitleGameOver, Text{TextId::PlayerHasPoints, player});
    } else {
        Say(TextId::TitleGameOver, Text{TextId::TieAtPoints, computer});
    }
    StartNewGame();
}

void ClickFlow::AdaptSkill(std::optional<Seat> winner) {
    if (const auto stepped = AdaptiveSkill::AfterMatch(state_, winner)) out_.steps.emplace_back(*stepped);
}

}  // namespace dominoes
