#include "MatchPlayer.h"

#include "Record.h"
#include "TileName.h"

namespace dominoes::bench {

namespace {
// The game probes the neighbours of a cell in this order.
constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
// A match takes far fewer clicks than this; more means the player is going round in circles.
constexpr long long kClickBound = 20000;

// A placement lays the tile in a free cell beside the laid tile, on a side whose pip it
// shares: the first pip of the laid tile faces left and up, the second right and down. When no
// side offers that, no rule of any version can lay it there.
bool MayFit(const ShortText& hand, const ShortText& rec, const Board& board) {
    if (!tile::HoldsTile(hand) || !tile::HoldsTile(rec)) return false;
    const char t1 = hand.at(0);
    const char t2 = hand.at(1);
    const int column = record::Column(rec);
    const int row = record::Row(rec);
    for (int side = 0; side < 4; ++side) {
        const char pip = side == 0 || side == 2 ? rec.at(0) : rec.at(1);
        if (t1 != pip && t2 != pip) continue;
        const int c = column + kSteps[side][0];
        const int r = row + kSteps[side][1];
        if (Board::OnBoard(c, r) && !board.IsOccupied(c, r)) return true;
    }
    return false;
}
}  // namespace

bool MatchPlayer::PlayMatch() {
    const long long endedBefore = matchesEnded_;
    const long long start = clicks_;
    while (matchesEnded_ == endedBefore) {
        if (!Step() || clicks_ - start > kClickBound) return false;
    }
    return true;
}

bool MatchPlayer::Make(Click click) {
    ++clicks_;
    return clicker_ ? clicker_(click) : click.On(game_);
}

bool MatchPlayer::Step() {
    const TableState& s = game_.State();
    const Controls& c = s.controls;
    if (game_.deal.Picking()) {
        for (int k = 1; k <= 28; ++k) {
            if (c.Visible(ControlId::PicD(k))) {
                const Click click = Click::FaceDown(k);
                if (record_ != nullptr) record_->push_back(click);
                return Make(click);
            }
        }
    }
    if (s.board.LaidCells().empty()) {
        // The player opens the match: any tile goes in the centre.
        for (int k = 1; k <= 28; ++k) {
            if (c.Visible(ControlId::ImgP(k))) {
                const Click click = Click::Player(k);
                if (record_ != nullptr) record_->push_back(click);
                return Make(click);
            }
        }
        return false;
    }
    if (TryPlay()) return true;
    Click click;
    if (c.Visible(Control::picDrawPile)) {
        click = Click::Draw();
    } else if (c.Visible(Control::cmdPass)) {
        click = Click::PassButton();
    } else {
        return false;
    }
    if (record_ != nullptr) record_->push_back(click);
    return Make(click);
}

bool MatchPlayer::TryPlay() {
    const TableState& s = game_.State();
    const Controls& c = s.controls;
    for (int k = 1; k <= 28; ++k) {
        if (!c.Visible(ControlId::ImgP(k))) continue;
        const ShortText& hand = s.PlayerHand[k];
        // The newest tiles first: the open ends of a line are the tiles laid last.
        for (int i = 28; i >= 1; --i) {
            const ShortText& rec = s.OpenEnds[i];
            if (!MayFit(hand, rec, s.board)) continue;
            int column = 0;
            int row = 0;
            if (!EntryCell(record::Column(rec), record::Row(rec), column, row)) continue;
            const Click cell = Click::At(column, row);
            const Click slot = Click::Player(k);
            Make(cell);
            Make(slot);
            // A play that was laid takes the tile out of the hand (or ends the match, which
            // clears the hand): the slot is no longer shown.
            if (!c.Visible(ControlId::ImgP(k))) {
                if (record_ != nullptr) {
                    record_->push_back(cell);
                    record_->push_back(slot);
                }
                return true;
            }
        }
    }
    return false;
}

bool MatchPlayer::EntryCell(int column, int row, int& entryColumn, int& entryRow) const {
    const Board& board = game_.State().board;
    for (const auto& step : kSteps) {
        const int ec = column + step[0];
        const int er = row + step[1];
        if (!Board::OnBoard(ec, er) || board.IsOccupied(ec, er)) continue;
        for (const auto& probe : kSteps) {
            const int nc = ec + probe[0];
            const int nr = er + probe[1];
            if (!board.IsOccupied(nc, nr)) continue;
            if (nc == column && nr == row) {
                entryColumn = ec;
                entryRow = er;
                return true;
            }
            break;
        }
    }
    return false;
}

}  // namespace dominoes::bench
