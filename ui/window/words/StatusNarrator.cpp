/*
 * Gathers what happens during one click and words it twice: for the status line and for a screen
 * reader. BeginClick clears the record and notes the table as it was; the On... functions then
 * fill click_. Sentences turns the record and the current table into an ordered list, from which
 * Line takes the shown texts and Untold the spoken ones not yet heard. Tables of more than two
 * seats get their moves and results worded by SeatNarration. Line changes nothing, while Untold
 * marks what it returns as told, so a second call does not repeat it.
 */
#include "StatusNarrator.h"

#include "OptionWords.h"

#include "PlaceWords.h"
#include "TileWords.h"

#include <QCoreApplication>
#include <algorithm>

#include "EngineText.h"
#include "SeatTexts.h"
#include "TableState.h"
#include "NumberText.h"

namespace dominoes {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("StatusNarrator", text); }
// The count fills "%n" and chooses the plural form; the form above, without a count, leaves a "%n"
// standing.
QString Tr(const char* text, int n) { return QCoreApplication::translate("StatusNarrator", text, nullptr, n); }
}  // namespace



// What is noted depends on the stage: the hand while picking, so that the tile taken can be found
// later, or else the bone yard's count. With no table given neither is noted, and the sentences
// that compare before and after stay empty.
void StatusNarrator::BeginClick(const TableState* before) {
    click_ = Click{};
    if (before == nullptr) return;
    if (before->Picking) {
        click_.handBefore = before->Player.Hand;
    } else {
        click_.boneYardBefore = before->BoneYardCount();
    }
}

// The record must be cleared first, since BeginClick would wipe the tile stored here.
void StatusNarrator::TakenUp(std::optional<TileLaid> computerLast) {
    BeginClick();
    click_.computerLaid = computerLast;
}

namespace {
// The seat whose pass a box tells ("Left Must Pass!"), at any table.
std::optional<Seat> PassBoxSeat(const Message& message) {
    // The title is tested first, then the text: ComputerMustPass, or the text SeatTexts holds for
    // one of the three other seats. A box with this title but another text gives none.
    if (message.title != TextId::TitleCannotPlay) return std::nullopt;
    if (message.text.id == TextId::ComputerMustPass) return Seat::Computer;
    for (const Seat seat : {Seat::Computer, Seat::Across, Seat::Left}) {
        if (message.text.id == SeatTexts::MustPass(seat)) return seat;
    }
    return std::nullopt;
}

// A box that names the winner of a match.
bool NamesWinner(TextId text) {
    static constexpr TextId kWinners[] = {TextId::PlayerWins,   TextId::ComputerWins, TextId::YouWinAtTable,
                                          TextId::RightWins,    TextId::AcrossWins,   TextId::LeftWins,
                                          TextId::YourTeamWins, TextId::OtherTeamWins};
    return std::find(std::begin(kWinners), std::end(kWinners), text) != std::end(kWinners);
}
}  // namespace

// Decides by title, and for two titles by the text too: a box with the title of a blocked match is
// routine only when it states the rule of the least pips.
bool StatusNarrator::Routine(const Message& message) {
    switch (message.title) {
        case TextId::TitleCannotPlay:
            return PassBoxSeat(message).has_value();
        case TextId::TitleDrawPileEmpty:
            return true;
        case TextId::TitleBlockedMatchOver:
            return message.text.id == TextId::LeastPipsWin;
        default:
            return false;
    }
}

// Nothing is added to `told` and no box is noted, unlike in OnMessage. The rule for a blocked
// match therefore appears on the line and is also spoken.
void StatusNarrator::OnQuietNews(const Message& message) {
    if (message.title == TextId::TitleBlockedMatchOver) click_.blockedRule = EngineText::Of(message.text).trimmed();
}

void StatusNarrator::OnMessage(const Message& message) {
    // A reader reads a box as it opens: its text is not told again.
    click_.told << EngineText::Of(message.text).trimmed();
    // The boxes that refuse a click of the player.
    switch (message.title) {
        case TextId::TitleIllegalMove:
        case TextId::TitleReminder:
        case TextId::TitleCannotBePlayed:
            // The text is in `told` already, so the line shows the refusal while Untold passes
            // over it.
            click_.refusal = EngineText::Of(message.text).trimmed();
            break;
        case TextId::TitleBlockedMatchOver:
            // From here until a new deal the held tiles are listed and the call to play is held
            // back, even if no MatchEnded has arrived.
            click_.blockedBox = true;
            break;
        case TextId::TitleMatchOver:
            // When the box has named the winner, the reader gets the score alone; the line still
            // shows the full sentence.
            click_.winnerBox = NamesWinner(message.text.id);
            break;
        case TextId::TitleCannotPlay:
            // Two records are kept, as the wording differs by table: the flag serves the sentence
            // for two players, PassTold the list of moves by seat.
            if (message.text.id == TextId::ComputerMustPass) click_.computerPassBox = true;
            if (const auto seat = PassBoxSeat(message)) click_.seats.PassTold(*seat);
            break;
        case TextId::TitleDrawPileEmpty:
            // The box tells that the bone yard is empty; the draw that emptied it comes before
            // the box.
            click_.emptyBox = true;
            // The text tells who drew last. For the computer only the fact is noted here;
            // ComputerDraws works out the number.
            if (message.text.id == TextId::AllDrawn) click_.playerDrew = true;
            if (message.text.id == TextId::ComputerDrewLast) click_.computerDrewLast = true;
            break;
        default:
            break;
    }
}

// A tile of any other seat is stored twice: as the computer's last tile, where a later one
// replaces it, and in the list of moves by seat, which keeps every one. Sentences uses one or the
// other according to the table.
void StatusNarrator::OnTileLaid(const TileLaid& event) {
    if (event.seat == Seat::Player) {
        click_.playerLaid = event;
        return;
    }
    click_.computerLaid = event;
    click_.seats.Laid(event);
}

// For the player the fact is enough, because the tile drawn is read from the table's DrawnTile.
// The others' draws are added up, as they may arrive in several events.
void StatusNarrator::OnDraw(Seat seat, int count) {
    if (seat == Seat::Player) {
        click_.playerDrew = true;
        return;
    }
    click_.computerDraws += count;
    click_.seats.Drew(seat, count);
}

void StatusNarrator::OnPass(Seat seat) {
    if (seat == Seat::Player) {
        click_.playerPassed = true;
        return;
    }
    click_.computerPassed = true;
    click_.seats.Passed(seat);
}

void StatusNarrator::OnMatchEnded(const MatchEnded& event) { click_.matchEnd = event; }

void StatusNarrator::OnGameEnded(const GameEnded& event) { click_.gameEnd = event; }

void StatusNarrator::OnSkillStepped(Skill from, Skill to) { click_.stepped = std::pair(from, to); }

// A new deal makes the earlier bone yard count useless for comparison and ends the pause after a
// match, so BoneYardSentence and Sentences both test this flag.
void StatusNarrator::OnNewDeal(DealReason /*reason*/) { click_.newDeal = true; }

void StatusNarrator::OnRestored() { click_.restored = true; }

// Counted draws come first. If there are none but a box said that the computer drew the last tile,
// the fall in the bone yard gives the number: 3 tiles before and 0 now make 3 draws. A count that
// has grown gives 0, not a negative number.
int StatusNarrator::ComputerDraws(const TableState& state) const {
    if (click_.computerDraws > 0 || !click_.computerDrewLast || !click_.boneYardBefore) return click_.computerDraws;
    // The player never draws in a click that gives the computer its turn.
    return std::max(0, *click_.boneYardBefore - state.BoneYardCount());
}

// `draws` and `passed` are handed in, not read from click_, so that AddOthers can ask for a
// shorter version for the reader. `tile` may be the bare name or include the place. A laid tile
// takes precedence over a pass, and the result is empty when there is nothing to say.
QString StatusNarrator::ComputerSentence(int draws, bool passed, const QString& tile) const {
    const int points = click_.computerLaid ? click_.computerLaid->points : 0;
    if (draws == 1) {
        if (click_.computerLaid && points > 0) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino, laid %1 and scores %2.")).arg(tile).arg(points);
        }
        if (click_.computerLaid) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino and laid %1.")).arg(tile);
        if (passed) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino and passed."));
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino."));
    }
    if (draws > 1) {
        if (click_.computerLaid && points > 0) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes, laid %2 and scores %3."))
                .arg(draws)
                .arg(tile)
                .arg(points);
        }
        if (click_.computerLaid) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes and laid %2.")).arg(draws).arg(tile);
        }
        if (passed) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes and passed.")).arg(draws);
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes.")).arg(draws);
    }
    if (click_.computerLaid && points > 0) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer laid %1 and scores %2.")).arg(tile).arg(points);
    if (click_.computerLaid) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer laid %1.")).arg(tile);
    if (passed) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer passed."));
    return QString();
}

QString StatusNarrator::PlayerSentence(const TableState& state, bool spoken) const {
    // Where the player's own tile went, beside the tile it was laid against; a reader hears
    // it by the cell names the play field reads out.
    if (click_.playerLaid) {
        const TileLaid& laid = *click_.playerLaid;
        const QString tile = TileWords::Short(laid.tile);
        // An opening tile has no neighbour to name, so the line and the reader get the same
        // sentence.
        if (laid.opening) {
            if (laid.points > 0) {
                return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You opened with %1 and score %2.")).arg(tile).arg(laid.points);
            }
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You opened with %1.")).arg(tile);
        }
        if (spoken && laid.points > 0) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You laid %1 at column %2, row %3 and score %4."))
                .arg(tile)
                .arg(laid.cell.column)
                .arg(laid.cell.row)
                .arg(laid.points);
        }
        if (spoken) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You laid %1 at column %2, row %3."))
                .arg(tile)
                .arg(laid.cell.column)
                .arg(laid.cell.row);
        }
        if (laid.points > 0) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You laid %1 and score %2.")).arg(PlaceWords::Laid(laid, state)).arg(laid.points);
        }
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You laid %1.")).arg(PlaceWords::Laid(laid, state));
    }
    // The tile a pick took, now face up in the hand.
    if (click_.handBefore) {
        // Hand slots run from 1 to 28. The tile taken is the one in a slot that was empty before
        // the click and is filled now: if slot 5 was empty and holds 6-4, the sentence is "You
        // took 6-4."
        for (int k = 1; k <= 28; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            if (!(*click_.handBefore)[slot] && state.Player.Hand[slot]) {
                return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You took %1.")).arg(TileWords::Short(*state.Player.Hand[slot]));
            }
        }
    }
    return QString();
}

// The winner's total is put first. No winner matches neither seat and falls through to the tie,
// where both sides have the same total and the player's serves for both.
QString StatusNarrator::GameSentence() const {
    if (!click_.gameEnd) return QString();
    if (click_.gameEnd->seating != Seating::Two) return SeatNarration::GameSentence(*click_.gameEnd);
    if (click_.gameEnd->winner == Seat::Player) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You won the game, %1 to %2.")).arg(click_.gameEnd->playerTotal).arg(click_.gameEnd->computerTotal);
    }
    if (click_.gameEnd->winner == Seat::Computer) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer won the game, %1 to %2."))
            .arg(click_.gameEnd->computerTotal)
            .arg(click_.gameEnd->playerTotal);
    }
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "The game is a tie at %1 points.")).arg(click_.gameEnd->playerTotal);
}

// An ended match without a winner reaches the last line, the blocked match in which nobody scores.
QString StatusNarrator::MatchSentence() const {
    if (!click_.matchEnd) return QString();
    if (click_.matchEnd->seating != Seating::Two) return SeatNarration::MatchSentence(*click_.matchEnd);
    if (click_.matchEnd->winner == Seat::Player) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You won the match and score %1.")).arg(click_.matchEnd->playerScore);
    }
    if (click_.matchEnd->winner == Seat::Computer) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer won the match and scores %1.")).arg(click_.matchEnd->computerScore);
    }
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "The match is blocked and nobody scores."));
}

// Without a winner there is no score to tell, so the whole match sentence is used. Past that test,
// a winner at a table of two who is not the player must be the computer.
QString StatusNarrator::ScoreSentence() const {
    if (!click_.matchEnd || !click_.matchEnd->winner) return MatchSentence();
    if (click_.matchEnd->seating != Seating::Two) return SeatNarration::ScoreSentence(*click_.matchEnd);
    if (click_.matchEnd->winner == Seat::Player) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You score %1.")).arg(click_.matchEnd->playerScore);
    }
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer scores %1.")).arg(click_.matchEnd->computerScore);
}

// The computer's hand comes first and the player's last, as at the larger tables. Holding 6-6 and
// 2-1 counts 12 + 3 = 15 pips.
QString StatusNarrator::HeldSentences(const TableState& state) {
    if (state.Players != Seating::Two) return SeatNarration::HeldSentences(state);
    QStringList sentences;
    for (const Seat seat : {Seat::Computer, Seat::Player}) {
        QStringList tiles;
        int pips = 0;
        for (const auto& tile : state.Of(seat).Hand) {
            if (!tile) continue;
            tiles << TileWords::Short(*tile);
            pips += tile->Pips();
        }
        if (tiles.isEmpty()) continue;  // the side that went out
        const QString list = NumberText::Locale().createSeparatedList(tiles);
        // One pip has words of its own: the sources are English, which has no plural forms file.
        const bool computer = seat == Seat::Computer;
        // The pips go in through "%n" here, and the list of tiles only in the line after, once the
        // right sentence is chosen.
        const QString sentence =
            pips == 1 ? (computer ? Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer held %1 (1 pip)."))
                                  : Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You held %1 (1 pip).")))
                      : (computer ? Tr(QT_TRANSLATE_N_NOOP("StatusNarrator", "Computer held %1 (%n pips)."), pips)
                                  : Tr(QT_TRANSLATE_N_NOOP("StatusNarrator", "You held %1 (%n pips)."), pips));
        sentences << sentence.arg(list);
    }
    return sentences.join(QLatin1Char(' '));
}

// The tests go from the most particular state to the plainest, so picking hides the other prompts
// and "Your turn." is what remains.
QString StatusNarrator::YourTurn(const TableState& state) {
    if (state.Picking) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Pick your dominoes face down."));
    if (state.GamePhase == Phase::PlayerOpensNext) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Your turn: choose a domino to open the match."));
    if (state.SpotChosen) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Choose a domino of your hand for this end."));
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Your turn."));
}

// Says nothing when there is no earlier count, when tiles are being picked or newly dealt, or when
// a box has told that the yard is empty.
QString StatusNarrator::BoneYardSentence(const TableState& state) const {
    // The count a seeing player reads beside the bone yard, when the click changed it.
    if (!click_.boneYardBefore || state.Picking || click_.newDeal || click_.emptyBox) return QString();
    const int count = state.BoneYardCount();
    // Only a change is news: 5 before and 3 now gives "3 dominoes left in the bone yard.", while 5
    // and 5 gives nothing.
    if (count == *click_.boneYardBefore) return QString();
    if (count == 0) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "The bone yard is empty."));
    // One tile has words of its own: the sources are English, which has no plural forms file.
    if (count == 1) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "1 domino left in the bone yard."));
    return Tr(QT_TRANSLATE_N_NOOP("StatusNarrator", "%n dominoes left in the bone yard."), count);
}

// The order of the calls below is the order on the line: refusal, undo or redo, the player, the
// others, the bone yard, the end of match and game, and last the prompt. `clickOver` tells whether
// the click is finished; until then the prompt is held back.
QList<StatusNarrator::Sentence> StatusNarrator::Sentences(const TableState& state, bool clickOver) const {
    QList<Sentence> parts;
    // A sentence with nothing to show is dropped here, so callers may pass on empty results. An
    // empty spoken text is kept and means that the reader is told nothing.
    const auto add = [&parts](const QString& shown, const QString& spoken) {
        if (!shown.isEmpty()) parts << Sentence{shown, spoken};
    };
    const auto same = [&add](const QString& sentence) { add(sentence, sentence); };
    if (!click_.refusal.isEmpty()) same(click_.refusal);
    if (click_.restored) same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Move taken back.")));
    if (click_.redoing) same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Move made again.")));
    add(PlayerSentence(state, false), PlayerSentence(state, true));
    // The tile is named only if the table's note has the form Drawn; with another form, or no
    // note, the draw goes unmentioned.
    if (click_.playerDrew && state.DrawnTile && state.DrawnTile->form == DrawNote::Form::Drawn) {
        same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You drew %1.")).arg(TileWords::Short(state.DrawnTile->tile)));
    }
    if (click_.playerPassed) same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You passed.")));
    AddOthers(parts, state);
    // At a table of more seats the count is told once the click's moves have all been shown.
    if (clickOver || state.Players == Seating::Two) same(BoneYardSentence(state));
    same(click_.blockedRule);
    // A box that names the winner of the match tells the end: the reader hears the score.
    add(MatchSentence(), click_.winnerBox ? ScoreSentence() : MatchSentence());
    // While the table of a match's end is shown (its boxes are up), what each side held.
    if ((click_.matchEnd || click_.blockedBox) && !click_.newDeal) same(HeldSentences(state));
    same(GameSentence());
    // The step of Adaptive Skill follows the results of match and game.
    if (click_.stepped) same(OptionWords::SkillStepped(click_.stepped->first, click_.stepped->second));
    // Between the end of a match and the next deal (its boxes are up) there is nothing to do.
    if (clickOver && !((click_.matchEnd || click_.gameEnd || click_.blockedBox) && !click_.newDeal)) same(YourTurn(state));
    return parts;
}

// The computer's sentence can grow while the click runs, so its spoken form leaves out what was
// heard. If 2 draws were told and the computer then lays 6-4, the line reads "Computer drew 2
// dominoes and laid 6-4" with its place, but the reader hears "Computer laid 6-4."
void StatusNarrator::AddOthers(QList<Sentence>& parts, const TableState& state) const {
    if (state.Players != Seating::Two) {
        for (const SeatNarration::Said& said : click_.seats.Sentences(state)) parts << Sentence{said.shown, said.spoken};
        return;
    }
    // The reader is told the draws it has not heard yet, and the pass unless a box tells it.
    const int draws = ComputerDraws(state);
    const QString laid = click_.computerLaid ? PlaceWords::Laid(*click_.computerLaid, state) : QString();
    // The reader gets the bare tile, without the place that the shown sentence adds.
    const QString tile = click_.computerLaid ? TileWords::Short(click_.computerLaid->tile) : QString();
    const QString shown = ComputerSentence(draws, click_.computerPassed, laid);
    if (!shown.isEmpty()) {
        parts << Sentence{shown, ComputerSentence(draws - click_.computerDrawsTold,
                                                  click_.computerPassed && !click_.computerPassBox, tile)};
    }
}

// Rebuilds the whole line from the record each time, so it can be called as often as needed during
// a click.
QString StatusNarrator::Line(const TableState& state, bool clickOver) const {
    QStringList shown;
    for (const Sentence& sentence : Sentences(state, clickOver)) shown << sentence.shown;
    return shown.join(QLatin1Char(' '));
}

// Call it once for each time its result is really spoken, since it records the sentences as told.
// The record lasts until BeginClick clears it.
QString StatusNarrator::Untold(const TableState& state, bool clickOver) {
    QStringList fresh;
    // A sentence said twice in one click (a seat that passes in two rounds) is two moves: each
    // is told once, so they are counted rather than looked up.
    QStringList seen;
    for (const Sentence& sentence : Sentences(state, clickOver)) {
        seen << sentence.shown;
        // With a sentence told once, its first appearance in the list is skipped (1 >= 1) and a
        // second one is told (1 < 2).
        if (click_.told.count(sentence.shown) >= seen.count(sentence.shown)) continue;
        const bool heard = sentence.spoken.isEmpty() ||
                           (sentence.spoken != sentence.shown && click_.told.contains(sentence.spoken));
        click_.told << sentence.shown;
        if (heard) continue;
        // Both forms are recorded: the shown one stops this sentence from coming up again, the
        // spoken one stops another sentence that would sound the same.
        if (sentence.spoken != sentence.shown) click_.told << sentence.spoken;
        fresh << sentence.spoken;
    }
    // The computer's sentence, whole or in part, has been told with the draws it counts.
    click_.computerDrawsTold = ComputerDraws(state);
    // The count of draws told is updated only after the loop, because the spoken sentences were
    // worded with the old count.
    return fresh.join(QLatin1Char(' '));
}

}  // namespace dominoes
