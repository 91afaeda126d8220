#include "Game.h"

#include <memory>
#include <optional>

#include "LegalPlays.h"
#include "Outcome.h"

namespace dominoes {

Game::Game(RandomSource random, SkillPlayers& players)
    : random_(random), flow_(state_, random_, players) {}

Game::Game(TableView& view, RandomSource random, SkillPlayers& players) : Game(random, players) {
    view_ = &view;
}

Game::Game(RandomSource random, SeatStrategy& master)
    : random_(random), single_(std::in_place, master), flow_(state_, random_, *single_) {}

Game::Game(TableView& view, RandomSource random, SeatStrategy& master) : Game(random, master) {
    view_ = &view;
}

void Game::Deliver(Outcome&& outcome) {
    for (const AnswerWatch& watch : watches_) watch(outcome);
    if (view_ != nullptr) outcome.Tell(*view_);
    // This comes last because the outcome is moved from here; the watchers and the view must have
    // read it before.
    flow_.Recycle(std::move(outcome));
}

void Game::Flush() {
    if (flow_.HasOutcome()) Deliver(flow_.TakeOutcome());
}

Outcome Game::Start() {
    flow_.Start();
    Outcome outcome = flow_.TakeOutcome();
    // Told directly instead of through Deliver, which would call the watchers and give the outcome
    // away while the caller still needs it.
    if (view_ != nullptr) outcome.Tell(*view_);
    return outcome;
}

void Game::PutBack(const Position& position) {
    state_ = position.table;
    random_ = position.random;
}

void Game::Restore(const Position& position) { Restore(position, {}, {}); }

void Game::Restore(const Position& position, std::vector<MadeMove> made,
                   std::vector<PlayerMove> undone) {
    PutBack(position);
    made_ = std::move(made);
    undone_ = std::move(undone);
    flow_.Note(Outcome::Restored{});
    Flush();
}

bool Game::CanPlay(const Command& c) const {
    const TableState& s = state_;
    const bool slot = c.slot >= 1 && c.slot <= 28;
    const std::size_t k = slot ? static_cast<std::size_t>(c.slot) : 0;
    // The bone yard and the pass button share a place once picking is over: the bone yard
    // while it holds a tile, the pass button once it is empty.
    const auto boneYard = [&s] { return !s.Picking && !s.BoneYardEmpty(); };
    switch (c.kind) {
        case Command::Kind::FaceDownTile: return slot && s.FaceDown(c.slot);
        case Command::Kind::HandSlot: return slot && s.Player.Hand[k].has_value();
        // The computer's hand slots are the two-seat table's; a table of more seats shows the
        // other hands by their counts alone.
        case Command::Kind::ComputerTile:
            return slot && s.Players == Seating::Two && s.Computer.Hand[k].has_value();
        case Command::Kind::Cell:
            return Board::OnBoard(c.cell.column, c.cell.row) && s.FieldShown;
        case Command::Kind::BoneYard: return boneYard();
        case Command::Kind::Pass: return !s.Picking && !boneYard();
        case Command::Kind::MenuEntry:
            if (c.menu == Menu::mnuUndo) return CanUndo();
            // Four seats are dealt seven tiles at most: nine is greyed at their table.
            if (c.menu == Menu::mnu9Doms) return Seats::LargestHand(s.Players) >= 9;
            return c.menu != Menu::kCount;
        case Command::Kind::Redo: return CanRedo();
        case Command::Kind::Players: return Seats::IsSeating(static_cast<int>(c.seating));
    }
    return false;
}

std::optional<Outcome> Game::Play(const Command& command) {
    if (!CanPlay(command)) return std::nullopt;
    // Steps run by hand before are not this click's.
    if (flow_.HasOutcome()) Flush();
    std::shared_ptr<const TableState> before;
    if (flow_.KeepsFrames()) before = std::make_shared<const TableState>(state_);
    Run(command);
    Outcome outcome = flow_.TakeOutcome();
    outcome.before = std::move(before);
    return outcome;
}

bool Game::Click(const Command& command) {
    std::optional<Outcome> outcome = Play(command);
    if (!outcome) return false;
    Deliver(std::move(*outcome));
    return true;
}

void Game::Run(const Command& c) {
    switch (c.kind) {
        case Command::Kind::FaceDownTile:
            Changing(nullptr, [&] { flow_.PickFaceDownTile(c.slot); });
            break;
        case Command::Kind::HandSlot: {
            PlayerMove move{c, std::nullopt};
            if (state_.SpotChosen) move.cell = Board::Cell{state_.board.Column(), state_.board.Row()};
            Changing(&move, [&] { flow_.ClickHandSlot(c.slot); });
            break;
        }
        case Command::Kind::ComputerTile: flow_.ClickComputerTile(c.slot); break;
        case Command::Kind::Cell:
            Changing(nullptr, [&] { flow_.ClickCell(c.cell.column, c.cell.row); });
            break;
        case Command::Kind::BoneYard: {
            const PlayerMove move{c, std::nullopt};
            Changing(&move, [&] { flow_.PlayerDraw(); });
            break;
        }
        case Command::Kind::Pass: {
            const PlayerMove move{c, std::nullopt};
            Changing(&move, [&] { flow_.PlayerPass(); });
            break;
        }
        case Command::Kind::MenuEntry:
            switch (c.menu) {
                case Menu::mnuUndo: RunUndo(); break;
                case Menu::mnuHelp:
                case Menu::mnuExit: flow_.MenuClick(c.menu); break;
                default: Changing(nullptr, [&] { flow_.MenuClick(c.menu); }); break;
            }
            break;
        case Command::Kind::Redo: RunRedo(); break;
        case Command::Kind::Players:
            Changing(nullptr, [&] { flow_.ChoosePlayers(c.seating); });
            break;
    }
}

bool Game::Picking() const { return state_.Picking; }

std::vector<Game::SeatNow> Game::SeatsOf(const TableState& state) {
    std::vector<SeatNow> seats;
    for (const Seat seat : state.SeatsInPlay()) {
        seats.push_back({seat, Seats::SideOf(state.Players, seat), state.TilesHeld(seat), state.Of(seat).Passed});
    }
    return seats;
}

std::vector<LegalPlay> Game::LegalPlaysOf(Seat seat) const { return LegalPlays::All(state_, seat); }

inline bool Game::ClickDone(int dealsBefore) {
    if (!redoing_) undone_.clear();
    if (flow_.Deals() == dealsBefore) return true;
    // A match end or a new deal: nothing before it can be taken back.
    made_.clear();
    undone_.clear();
    return false;
}

template <typename Step>
void Game::Changing(const PlayerMove* move, Step&& run) {
    const int deals = flow_.Deals();
    if (!keepMoves_ || move == nullptr) {
        run();
        ClickDone(deals);
        return;
    }
    // The game before the move is kept only for a move that can be taken back: the copy is
    // large, and most clicks are none.
    Position before = Snapshot();
    const int tiles = state_.TilesHeld(Seat::Player);
    run();
    if (!ClickDone(deals)) return;
    // A hand click counts when it laid the tile; a refused one is no move.
    if (move->click.kind == Command::Kind::HandSlot && state_.TilesHeld(Seat::Player) >= tiles) {
        return;
    }
    made_.push_back(MadeMove{std::move(before), *move});
}


void Game::RunUndo() {
    MadeMove last = std::move(made_.back());
    made_.pop_back();
    // Everything as it was, but the options in force now.
    const Options now = state_.options;
    PutBack(last.before);
    state_.options = now;
    undone_.push_back(last.move);
    flow_.Note(Outcome::Restored{});
}

void Game::RunRedo() {
    // Copied and popped before Perform, because replaying the move may deal anew and ClickDone
    // then empties undone_.
    const PlayerMove move = undone_.back();
    undone_.pop_back();
    redoing_ = true;
    Perform(move);
    redoing_ = false;
}

void Game::Perform(const PlayerMove& move) {
    // The cell chosen for the tile is chosen again first.
    if (move.cell && CanPlay(Command::At(move.cell->column, move.cell->row))) {
        // Calls Run rather than Click so that choosing the cell and laying the tile end up in one
        // outcome. The cell click adds nothing to made_; only the move's own click can.
        Run(Command::At(move.cell->column, move.cell->row));
    }
    if (CanPlay(move.click)) Run(move.click);
}

}  // namespace dominoes
