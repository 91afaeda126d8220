/*
 * Plays a computer seat's turn as a loop: choose a tile, else draw one and choose again, until a
 * tile is laid or the seat passes. The skill decides whether the choice is the first fit of the
 * search or a strategy's pick from a SeatView. Lay and Draw change the table and pass the news on
 * to the books, the log and the records of lacks and history.
 */
#include "ComputerPlay.h"

#include "HandOrdering.h"
#include "SeatTexts.h"
#include "SeatViewBuilder.h"
#include "SkillLadder.h"

namespace dominoes {

Skill ComputerPlay::SkillOf(Seat seat) const {
    const auto& player = players_[static_cast<std::size_t>(seat)];
    return player ? player->skill : state_.options.skill;
}

SeatStrategy& ComputerPlay::StrategyOf(Seat seat) const {
    const auto& player = players_[static_cast<std::size_t>(seat)];
    return player && player->strategy != nullptr ? *player->strategy : skills_.At(SkillOf(seat));
}

std::optional<LegalPlay> ComputerPlay::Choose(Seat seat, LegalPlays::ComputerSearch& search) {
    // Skills that do not search take the first fit in the hand as it stands. For the others the
    // view is built anew at each call, so it includes tiles drawn since.
    if (!SkillLadder::Searches(SkillOf(seat))) return search.First();
    const SeatView view = SeatViewBuilder::Build(state_, seat);
    if (view.plays.empty()) return std::nullopt;
    return view.plays[StrategyOf(seat).Choose(view)];
}

void ComputerPlay::LeaveSearchTrace(Seat seat, const LegalPlays::ComputerSearch& search) {
    TableState& s = state_;
    // The search tried every slot against every record sharing a pip with it, in slot order
    // and then record order; the last pair it tried stays in TileInPlay and TargetEnd.
    if (const auto last = search.LastSharingAPip()) {
        s.TileInPlay = TileNote::Held(*s.Of(seat).Hand[static_cast<std::size_t>(last->slot)]);
        NoteLaid(s.TargetEnd, *s.OpenEnds[static_cast<std::size_t>(last->entry)]);
        s.PlayResult = false;
    }
    NoteCell(s.ChosenCell, s.OpenEnds[28]);
}

bool ComputerPlay::Turn(Seat seat) {
    TableState& s = state_;
    s.TileInPlay = TileNote::Blank();
    s.PlayResult = false;
    int draws = 0;
    Side& side = s.Of(seat);
    // Its draws change neither the seat's skill nor the options.
    const bool expert = SkillOf(seat) == Skill::Expert;
    LegalPlays::ComputerSearch search(s, seat);
    for (;;) {
        // Sorting moves tiles between slots, so it must come before the choice, whose slot number
        // Lay uses to empty the hand. A drawn tile is sorted in on the next round.
        if (expert) HandOrdering::SortHand(side.Hand);
        if (const auto play = Choose(seat, search)) {
            // The draws are told as one event ahead of the play: two draws and then a fit give
            // Drew with 2, then the tile laid.
            if (draws > 0) log_.Event(Outcome::Drew{seat, draws});
            Lay(seat, *play);
            return true;
        }
        LeaveSearchTrace(seat, search);
        // With the bone yard empty the pass button is up.
        if (s.BoneYardEmpty()) {
            side.Passed = true;
        } else if (Draw(seat)) {
            ++draws;
        } else {
            // Nothing left to draw although the pass button is hidden: pass, not loop.
            side.Passed = true;
        }
        if (side.Passed) {
            if (draws > 0) log_.Event(Outcome::Drew{seat, draws});
            s.LacksOf(seat).Passed(static_cast<int>(s.board.LaidCells().size()), s.options.version);
            s.History.Passed(seat, s.options.version);
            log_.Event(Outcome::Passed{seat});
            log_.Say(TextId::TitleCannotPlay,
                     s.Players == Seating::Two ? TextId::ComputerMustPass : SeatTexts::MustPass(seat));
            s.board.ResetCursor();
            return false;
        }
    }
}

bool ComputerPlay::Draw(Seat seat) {
    TableState& s = state_;
    const int laid = static_cast<int>(s.board.LaidCells().size());
    const DrawPile::Draw draw = drawPile_.DrawFor(seat);
    if (!draw.drew) return false;
    s.LacksOf(seat).Drew(laid, s.options.version);
    s.History.Drew(seat, s.options.version);
    // Drawing the last tile still counts as a draw. The turn goes round once more with it and
    // passes only if nothing fits.
    if (draw.emptied) {
        log_.Say(TextId::TitleDrawPileEmpty,
                 s.Players == Seating::Two ? TextId::ComputerDrewLast : SeatTexts::DrewLast(seat));
    }
    drawPile_.WriteCount(seat);
    return true;
}

void ComputerPlay::Lay(Seat seat, const LegalPlay& play) {
    TableState& s = state_;
    // This is a reference into OpenEnds, not a copy, so the cell and tile are noted before the
    // steps that change the table.
    const std::optional<LaidTile>& target = s.OpenEnds[static_cast<std::size_t>(play.entry)];
    NoteCell(s.ChosenCell, target);
    NoteLaid(s.TargetEnd, *target);
    s.board.MoveTo(play.cell.column, play.cell.row);
    s.board.Lay(play.laid);
    s.TileInPlay = TileNote::Laid(play.laid);
    s.PlayResult = true;
    // The slot is emptied before the books are written, and HoldsTiles later finds the match over
    // by it.
    s.Of(seat).Hand[static_cast<std::size_t>(play.slot)].reset();
    books_.AfterPlay(seat, play.slot, play.tile, play.laid, play.target);
}

}  // namespace dominoes
