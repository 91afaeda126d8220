/*
 * Works out what helps the player: the hint, the last-move marks and the tiles that fit. The event
 * handlers keep the stored state in step with the game, and every reported move, new deal or
 * restored game clears the hint. Marks and HandMarks compute their results anew from that state
 * and the game's current one, so they must be asked again after a change. Slots count from 1, and
 * 0 means no tile.
 */
#include "PlayHelp.h"

#include "FivesCount.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "SpotSelection.h"
#include "TileText.h"
#include "Versions.h"

#include <utility>

namespace dominoes {

namespace {
QString PictureOf(Face laid) {
    const ShortText name = text::PictureName(laid);
    return QString::fromLatin1(name.view().data(), static_cast<qsizetype>(name.size()));
}
}  // namespace

void PlayHelp::NoteMove() {
    // Saves the marks as they stand, so it must run before NoteLaid changes them. Only the
    // player's moves add an entry.
    beforeMoves_.push_back(Last{computerLast_, playerLast_});
}

void PlayHelp::NoteLaid(const TileLaid& event, std::optional<Board::Cell>& computerLast,
                        std::optional<Board::Cell>& playerLast) {
    if (event.seat == Seat::Player) {
        playerLast = event.cell;
        // The computer's mark goes when the player lays, so one seen afterwards belongs to a later
        // move.
        computerLast.reset();
    } else {
        computerLast = event.cell;
    }
}

void PlayHelp::OnTileLaid(const TileLaid& event) {
    if (event.seat == Seat::Player) NoteMove();
    NoteLaid(event, computerLast_, playerLast_);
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
    beforeMoves_.clear();
    ClearHint();
}

void PlayHelp::OnRestored() {
    ClearHint();
    // A move taken back: the marks as they were before it. A game put back any other way
    // shows no last move.
    const std::size_t moves = game_.MadeMoves().size();
    if (moves < beforeMoves_.size()) {
        // After three noted moves, a game restored to two takes entry 2, the marks from before the
        // third move, and drops that entry.
        const Last last = beforeMoves_[moves];
        beforeMoves_.resize(moves);
        computerLast_ = last.computer;
        playerLast_ = last.player;
    } else {
        beforeMoves_.clear();
        computerLast_.reset();
        playerLast_.reset();
    }
}

void PlayHelp::ClearHint() {
    hint_.reset();
    hintIndex_ = -1;
    raisedSlot_ = 0;
}

std::optional<LegalPlay> PlayHelp::NextHint() {
    const std::vector<LegalPlay> ranked = GreedyStrategy::Ranked(game_.LegalPlaysOf(Seat::Player));
    // Only plays a click can make: the laid tile needs a free cell that chooses it.
    std::vector<LegalPlay> usable;
    for (const LegalPlay& play : ranked) {
        if (SpotSelection::CellChoosing(game_.State().board, play.target)) usable.push_back(play);
    }
    if (usable.empty()) {
        ClearHint();
        return std::nullopt;
    }
    // Starts from -1, so the first call gives the best play. With three usable plays, repeated
    // calls give 0, 1, 2 and then 0 again, until ClearHint starts over.
    const int next = (hintIndex_ + 1) % static_cast<int>(usable.size());
    const LegalPlay play = usable[static_cast<std::size_t>(next)];
    hint_ = play;
    hintIndex_ = next;
    raisedSlot_ = play.slot;
    return play;
}

int PlayHelp::OpeningHint() const {
    // Alone on the board a tile scores the fives of its pips; then the heaviest goes first.
    const TableState& s = game_.State();
    int best = 0;
    std::pair<int, int> bestRank{-1, -1};
    for (int k = 1; k <= 9; ++k) {
        const std::optional<Tile>& tile = s.Player.Hand[static_cast<std::size_t>(k)];
        if (!tile) continue;
        const int pips = tile->Pips();
        const std::pair<int, int> rank{FivesCount::FivesPoints(pips), pips};
        // Pairs compare by points first and by pips only on a tie. The strict comparison keeps the
        // lower slot among equals, and an empty hand leaves 0.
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
    // AdjustSpot turns the chosen cell into the one that plays are matched against, because a
    // play's target is a laid tile and not the free cell beside it.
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
    if (s.SpotChosen) {
        const Board::Cell cell{s.board.Column(), s.board.Row()};
        marks.chosen = cell;
        const Board::Cell spot = SpotSelection::AdjustSpot(s.board, cell.column, cell.row);
        // The target is marked only if a tile really lies there.
        if (s.board.IsOccupied(spot.column, spot.row)) marks.target = spot;
    }
    // Where the pointed tile, or the hint's, would land.
    std::optional<LegalPlay> landing;
    if (pointed_ != 0) {
        for (const LegalPlay& play : PlaysForChosenCell()) {
            if (play.slot == pointed_) landing = play;
        }
    }
    // The pointed tile comes first; the hint fills in only when that gives no landing and a cell
    // is chosen.
    if (!landing && hint_ && s.SpotChosen) landing = hint_;
    if (landing) {
        marks.landing = landing->cell;
        marks.landingPicture = PictureOf(landing->laid);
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
    if (showPlayable_) {
        for (const LegalPlay& play : game_.LegalPlaysOf(Seat::Player)) {
            // Plays that no free cell can choose are passed over, as in NextHint.
            if (SpotSelection::CellChoosing(game_.State().board, play.target)) {
                marks[static_cast<std::size_t>(play.slot)] = PictureBox::Mark::Playable;
            }
        }
    }
    if (raisedSlot_ >= 1 && raisedSlot_ <= 28) {
        // Written last so that the raised mark replaces a playable one. The array has 29 places so
        // that slots 1 to 28 index it directly.
        marks[static_cast<std::size_t>(raisedSlot_)] = PictureBox::Mark::Raised;
    }
    return marks;
}

}  // namespace dominoes
