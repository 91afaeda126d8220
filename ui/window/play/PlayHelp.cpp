/*
 * Keeps the last moves, the current hint and the pointed or dragged tile, and turns them into
 * marks for the field and the hand. Game events update the last moves and drop the hint, while a
 * snapshot taken at each of the player's moves lets a move taken back restore the earlier marks.
 * The marks themselves are worked out afresh from the game's state at each call. Hints step
 * through the coach's plays from the best chance down, and any event that clears the hint starts
 * them again from the best.
 */
#include "PlayHelp.h"

#include "TileDrop.h"

#include "FivesCount.h"
#include "Game.h"
#include "SpotSelection.h"
#include "Versions.h"

#include <algorithm>
#include <utility>

namespace dominoes {

void PlayHelp::NoteMove() {
    // Entry n holds the marks as they stood before the player's move n, counted from 0; draws and
    // passes take an entry too, so that the index matches the count of made moves.
    beforeMoves_.push_back(Last{computerLast_, playerLast_, seatLast_});
}

void PlayHelp::NoteLaid(const TileLaid& event, std::optional<Board::Cell>& computerLast,
                        std::optional<Board::Cell>& playerLast) {
    if (event.seat == Seat::Player) {
        playerLast = event.cell;
        computerLast.reset();
    } else {
        // Any seat but the player's comes here, so at a larger table this is the latest tile of
        // all the others.
        computerLast = event.cell;
    }
}

void PlayHelp::OnTileLaid(const TileLaid& event) {
    // The snapshot comes first, as the lines after it overwrite the marks it must hold.
    if (event.seat == Seat::Player) NoteMove();
    NoteLaid(event, computerLast_, playerLast_);
    // Each other seat's frame stays until the player's next play, as the computer's does.
    if (event.seat == Seat::Player) {
        seatLast_.fill(std::nullopt);
    } else {
        seatLast_[static_cast<std::size_t>(event.seat)] = event.cell;
    }
    ClearHint();
}

void PlayHelp::OnDraw(Seat seat, int /*count*/) {
    if (seat == Seat::Player) NoteMove();
    ClearHint();
}

void PlayHelp::OnPass(Seat seat) {
    if (seat == Seat::Player) NoteMove();
    ClearHint();
}

void PlayHelp::OnNewDeal(DealReason /*reason*/) {
    computerLast_.reset();
    playerLast_.reset();
    seatLast_.fill(std::nullopt);
    // The snapshots are of cells of the deal before and must not be restored into this one.
    beforeMoves_.clear();
    ClearHint();
}

void PlayHelp::OnRestored() {
    ClearHint();
    // A move taken back: the marks as they were before it. A game put back any other way
    // shows no last move.
    const std::size_t moves = game_.MadeMoves().size();
    // With three snapshots and one move left, entry 1 is the state before the second move; cutting
    // the list to one entry lets the next move write entry 1 again.
    if (moves < beforeMoves_.size()) {
        // Copied, because the resize destroys the entry.
        const Last last = beforeMoves_[moves];
        beforeMoves_.resize(moves);
        computerLast_ = last.computer;
        playerLast_ = last.player;
        seatLast_ = last.seats;
    } else {
        beforeMoves_.clear();
        computerLast_.reset();
        playerLast_.reset();
        seatLast_.fill(std::nullopt);
    }
}

void PlayHelp::ClearHint() {
    hint_.reset();
    // One before the first, so that the next hint is entry 0, the best.
    hintIndex_ = -1;
    raisedSlot_ = 0;
}

bool PlayHelp::Clickable(const LegalPlay& play) const {
    // A legal play counts only if some cell can be clicked to choose its laid tile.
    return SpotSelection::CellChoosing(game_.State().board, play.target).has_value();
}

bool PlayHelp::CanHint() const {
    const std::vector<LegalPlay> plays = game_.LegalPlaysOf(Seat::Player);
    return std::any_of(plays.begin(), plays.end(), [this](const LegalPlay& play) { return Clickable(play); });
}

std::vector<ai::PlayAdvice::Entry> PlayHelp::Ranked(const std::vector<ai::PlayAdvice::Entry>& advice) const {
    std::vector<ai::PlayAdvice::Entry> ranked;
    for (const ai::PlayAdvice::Entry& entry : advice) {
        if (Clickable(entry.play)) ranked.push_back(entry);
    }
    // Stable, so plays of equal chance keep the coach's order and repeated hints do not skip or
    // repeat among them.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const ai::PlayAdvice::Entry& a, const ai::PlayAdvice::Entry& b) { return a.win > b.win; });
    return ranked;
}

std::optional<PlayHelp::Hinted> PlayHelp::NextHint(const std::vector<ai::PlayAdvice::Entry>& advice) {
    const std::vector<ai::PlayAdvice::Entry> ranked = Ranked(advice);
    if (ranked.empty()) {
        ClearHint();
        return std::nullopt;
    }
    // With three plays the index runs 0, 1, 2 and back to 0. The empty list was dealt with above,
    // so the remainder never divides by zero.
    const int next = (hintIndex_ + 1) % static_cast<int>(ranked.size());
    const ai::PlayAdvice::Entry& entry = ranked[static_cast<std::size_t>(next)];
    hint_ = entry.play;
    hintIndex_ = next;
    raisedSlot_ = entry.play.slot;
    return Hinted{entry.play, entry.win, next == 0};
}

std::array<std::optional<double>, 29> PlayHelp::HandChances(const std::vector<ai::PlayAdvice::Entry>& advice) const {
    std::array<std::optional<double>, 29> chances{};
    for (const ai::PlayAdvice::Entry& entry : Ranked(advice)) {
        // A tile may fit in several places; its slot shows the best chance among them, and stays
        // empty if it has no clickable play.
        std::optional<double>& chance = chances[static_cast<std::size_t>(entry.play.slot)];
        if (!chance || entry.win > *chance) chance = entry.win;
    }
    return chances;
}

int PlayHelp::OpeningHint() const {
    // Alone on the board a tile scores the fives of its pips; then the heaviest goes first.
    const TableState& s = game_.State();
    int best = 0;
    // Below the rank of any tile, so that even one without pips can be chosen; 0 is returned only
    // when no slot holds a tile.
    std::pair<int, int> bestRank{-1, -1};
    for (int k = 1; k <= 9; ++k) {
        const std::optional<Tile>& tile = s.Player.Hand[static_cast<std::size_t>(k)];
        if (!tile) continue;
        const int pips = tile->Pips();
        const std::pair<int, int> rank{FivesCount::FivesPoints(pips), pips};
        // Pairs compare points first and pips only on equal points. Being strict, the test leaves
        // the lowest slot in place on a full tie.
        if (rank > bestRank) {
            best = k;
            bestRank = rank;
        }
    }
    return best;
}

std::vector<LegalPlay> PlayHelp::PlaysForChosenCell() const {
    const TableState& s = game_.State();
    std::vector<LegalPlay> plays;
    if (!s.SpotChosen) return plays;
    // The chosen cell may be a free one beside a tile; it is turned into the cell of the tile it
    // stands for, which is what a play's target names.
    const Board::Cell spot = SpotSelection::AdjustSpot(s.board, s.board.Column(), s.board.Row());
    for (const LegalPlay& play : game_.LegalPlaysOf(Seat::Player)) {
        if (play.target == spot) plays.push_back(play);
    }
    return plays;
}

FieldMarks PlayHelp::Marks() const {
    const TableState& s = game_.State();
    FieldMarks marks;
    marks.computerLast = computerLast_;
    marks.playerLast = playerLast_;
    for (const Seat seat : {Seat::Computer, Seat::Across, Seat::Left}) {
        const auto& cell = seatLast_[static_cast<std::size_t>(seat)];
        // The latest tile already has the computer's frame, so it is not listed twice.
        if (cell && cell != computerLast_) marks.othersLast.push_back(*cell);
    }
    if (s.SpotChosen) {
        const Board::Cell cell{s.board.Column(), s.board.Row()};
        marks.chosen = cell;
        const Board::Cell spot = SpotSelection::AdjustSpot(s.board, cell.column, cell.row);
        if (s.board.IsOccupied(spot.column, spot.row)) marks.target = spot;
    }
    // Where the pointed tile, or the hint's, would land; a tile being dragged shows instead
    // where it fits, and where a drop under the pointer lays it.
    const std::vector<LegalPlay> plays = game_.LegalPlaysOf(Seat::Player);
    if (dragged_ != 0) marks.fits = TileDrop::Landings(s.board, plays, dragged_);
    // A drag rules out the other two sources, even while it is over no cell. A pointed tile comes
    // next, but if it does not fit the chosen cell the hint's landing is shown instead.
    const std::optional<LegalPlay> landing = [&]() -> std::optional<LegalPlay> {
        if (dragged_ != 0) {
            if (!draggedOver_) return std::nullopt;
            const auto aim = TileDrop::At(s.board, plays, dragged_, *draggedOver_);
            return aim ? aim->play : std::nullopt;
        }
        if (pointed_ != 0) {
            for (const LegalPlay& play : PlaysForChosenCell()) {
                if (play.slot == pointed_) return play;
            }
        }
        if (hint_ && s.SpotChosen) return hint_;
        return std::nullopt;
    }();
    if (landing) {
        marks.landing = landing->cell;
        marks.landingFace = landing->laid;
        marks.landingPoints = landing->points;
        marks.showPoints = Versions::Of(s.options.version).countsFives;
    }
    return marks;
}

std::array<PictureBox::Mark, 29> PlayHelp::HandMarks() const {
    std::array<PictureBox::Mark, 29> marks{};
    marks.fill(PictureBox::Mark::None);
    // The tiles that fit the chosen laid tile; with the option, every playable tile.
    for (const LegalPlay& play : PlaysForChosenCell()) {
        marks[static_cast<std::size_t>(play.slot)] = PictureBox::Mark::Playable;
    }
    if (choices_.showPlayable) {
        for (const LegalPlay& play : game_.LegalPlaysOf(Seat::Player)) {
            if (Clickable(play)) marks[static_cast<std::size_t>(play.slot)] = PictureBox::Mark::Playable;
        }
    }
    // Done last so that the raised mark replaces a playable one; 0 means no tile is raised.
    if (raisedSlot_ >= 1 && raisedSlot_ <= 28) {
        marks[static_cast<std::size_t>(raisedSlot_)] = PictureBox::Mark::Raised;
    }
    return marks;
}

}  // namespace dominoes
