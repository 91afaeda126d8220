/*
 * Words a hint from the state of the table and, when a play or an opening tile is named, marks it
 * through the help. MustWait is to be asked first: it has the coach weigh the plays when they are
 * needed and not yet known, and Give then reads them. Giving a hint changes things, since it moves
 * on to the next play and may choose a cell in the game.
 */
#include "HintGiver.h"

#include "Game.h"
#include "PlayHelp.h"
#include "SpotSelection.h"
#include "Versions.h"
#include "coach/Coach.h"
#include "words/NumberText.h"
#include "words/TileWords.h"

namespace dominoes {

bool HintGiver::Playing() const {
    const TableState& s = game_.State();
    return !game_.Picking() && s.GamePhase != Phase::PlayerOpensNext && help_.CanHint();
}

bool HintGiver::MustWait() {
    // Picking, opening, drawing and passing need no ranking, so they never wait.
    if (!Playing() || coach_.Known() != nullptr) return false;
    coach_.Want();
    return true;
}

std::optional<QString> HintGiver::Give() {
    const TableState& s = game_.State();
    if (game_.Picking()) return tr("Hint: pick any face-down domino; they are all alike from above.");
    if (s.GamePhase == Phase::PlayerOpensNext) {
        const int slot = help_.OpeningHint();
        if (slot == 0) return std::nullopt;
        help_.SetOpeningHint(slot);
        return tr("Hint: open the match with %1.").arg(TileWords::Short(*s.Player.Hand[static_cast<std::size_t>(slot)]));
    }
    // Known() must not be null here; MustWait returning false for the same table ensures it.
    if (Playing()) return HintPlay(*coach_.Known());
    if (!s.Picking && s.BoneYardCount() > 0) return tr("Hint: no domino of yours fits; draw from the bone yard.");
    return tr("Hint: no domino of yours fits; pass.");
}

QString HintGiver::HintPlay(const std::vector<ai::PlayAdvice::Entry>& advice) {
    const std::optional<PlayHelp::Hinted> hint = help_.NextHint(advice);
    if (!hint) return QString();
    const LegalPlay& play = hint->play;
    const TableState& s = game_.State();
    // The laid tile is chosen exactly as a click on a free cell beside it would.
    if (const auto cell = SpotSelection::CellChoosing(s.board, play.target)) {
        // Sent straight to the game: ClickController::Play would keep the click for later while an
        // answer is being shown, and a cell click there forgets the hint just set.
        game_.Click(Command::At(cell->column, cell->row));
    }
    const QString tile = TileWords::Short(play.tile);
    const QString target = TileWords::Short(s.OpenEnds[static_cast<std::size_t>(play.entry)]->face);
    const QString chance = NumberText::Percent(hint->win);
    if (play.points > 0 && Versions::Of(s.options.version).countsFives) {
        const QString points = QString::number(play.points);
        return hint->best ? tr("Hint: lay %1 against %2, %3 to win the game (best); it scores %4.")
                                .arg(tile, target, chance, points)
                          : tr("Hint: lay %1 against %2, %3 to win the game; it scores %4.")
                                .arg(tile, target, chance, points);
    }
    return hint->best ? tr("Hint: lay %1 against %2, %3 to win the game (best).").arg(tile, target, chance)
                      : tr("Hint: lay %1 against %2, %3 to win the game.").arg(tile, target, chance);
}

}  // namespace dominoes
