#include "ComputerPlay.h"

#include "HandOrdering.h"
#include "SeatViewBuilder.h"
#include "SkillLadder.h"

namespace dominoes {

std::optional<LegalPlay> ComputerPlay::Choose(LegalPlays::ComputerSearch& search) {
    const Skill skill = state_.options.skill;
    if (!SkillLadder::Searches(skill)) return search.First();
    const SeatView view = SeatViewBuilder::Build(state_, Seat::Computer);
    if (view.plays.empty()) return std::nullopt;
    return view.plays[players_.At(skill).Choose(view)];
}

void ComputerPlay::LeaveSearchTrace(const LegalPlays::ComputerSearch& search) {
    TableState& s = state_;
    // The search tried every slot against every record sharing a pip with it, in slot order
    // and then record order; the last pair it tried stays in TileInPlay and TargetEnd.
    if (const auto last = search.LastSharingAPip()) {
        s.TileInPlay = TileNote::Held(*s.Computer.Hand[static_cast<std::size_t>(last->slot)]);
        s.TargetEnd = AsNoted(*s.OpenEnds[static_cast<std::size_t>(last->entry)]);
        s.PlayResult = false;
    }
    s.ChosenCell = CellNote::Of(s.OpenEnds[28]);
}

bool ComputerPlay::Turn() {
    TableState& s = state_;
    s.TileInPlay = TileNote::Blank();
    s.PlayResult = false;
    int draws = 0;
    LegalPlays::ComputerSearch search(s);
    for (;;) {
        if (s.options.skill == Skill::Expert) HandOrdering::SortComputerHand(s);
        if (const auto play = Choose(search)) {
            if (draws > 0) log_.Event(Outcome::Drew{Seat::Computer, draws});
            Lay(*play);
            return true;
        }
        LeaveSearchTrace(search);
        // With the bone yard empty the pass button is up.
        if (s.BoneYardEmpty()) {
            s.Computer.Passed = true;
        } else if (Draw()) {
            ++draws;
        } else {
            // Nothing left to draw although the pass button is hidden: pass, not loop.
            s.Computer.Passed = true;
        }
        if (s.Computer.Passed) {
            if (draws > 0) log_.Event(Outcome::Drew{Seat::Computer, draws});
            s.ComputerLacks.Passed(static_cast<int>(s.board.LaidCells().size()), s.options.version);
            s.History.Passed(Seat::Computer, s.options.version);
            log_.Event(Outcome::Passed{Seat::Computer});
            log_.Say(TextId::TitleCannotPlay, TextId::ComputerMustPass);
            s.board.ResetCursor();
            return false;
        }
    }
}

bool ComputerPlay::Draw() {
    TableState& s = state_;
    const int laid = static_cast<int>(s.board.LaidCells().size());
    const DrawPile::Draw draw = drawPile_.DrawFor(Seat::Computer);
    if (!draw.drew) return false;
    s.ComputerLacks.Drew(laid, s.options.version);
    s.History.Drew(Seat::Computer, s.options.version);
    if (draw.emptied) log_.Say(TextId::TitleDrawPileEmpty, TextId::ComputerDrewLast);
    drawPile_.WriteCount(Seat::Computer);
    return true;
}

void ComputerPlay::Lay(const LegalPlay& play) {
    TableState& s = state_;
    const std::optional<LaidTile>& target = s.OpenEnds[static_cast<std::size_t>(play.entry)];
    s.ChosenCell = CellNote::Of(target);
    s.TargetEnd = AsNoted(*target);
    s.board.MoveTo(play.cell.column, play.cell.row);
    s.board.Lay(play.laid);
    s.TileInPlay = TileNote::Laid(play.laid);
    s.PlayResult = true;
    s.Computer.Hand[static_cast<std::size_t>(play.slot)].reset();
    books_.AfterPlay(Seat::Computer, play.slot, play.tile, play.laid, play.target);
}

}  // namespace dominoes
