/*
 * Records what happens during one click and turns it into sentences for a status line and a screen
 * reader. BeginClick empties the record and notes the table as it was; the event handlers and
 * OnMessage then add facts, and Sentences combines them with the current table in a fixed order.
 * Line joins the shown wording, while Untold returns what the reader has not yet heard and
 * remembers it, so it can be called several times within a click.
 */
#include "StatusNarrator.h"

#include <QCoreApplication>
#include <algorithm>

#include "EngineText.h"
#include "TableState.h"
#include "NumberText.h"

namespace dominoes {

namespace {
// The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString Tr(const char* text) { return QCoreApplication::translate("StatusNarrator", text); }
// The number picks the plural form and fills %n, leaving %1 for a later arg().
QString Tr(const char* text, int n) { return QCoreApplication::translate("StatusNarrator", text, nullptr, n); }
}  // namespace

QString StatusNarrator::TileWords(Tile tile) { return QStringLiteral("%1-%2").arg(tile.High()).arg(tile.Low()); }

// Keeps the order of the face as given: a face of 2 and 5 reads "2-5", whereas the tile version
// puts the high end first and reads "5-2".
QString StatusNarrator::TileWords(Face face) { return QStringLiteral("%1-%2").arg(face.first).arg(face.second); }

void StatusNarrator::BeginClick(const TableState* before) {
    computerLaid_.reset();
    playerLaid_.reset();
    handBefore_.reset();
    // During picking the old hand is kept, to find the tile taken; otherwise the bone yard's count
    // is kept further down, to find the tiles drawn. Without a table neither is set, and the
    // sentences that need a comparison are left out.
    if (before != nullptr && before->Picking) handBefore_ = before->Player.Hand;
    computerDraws_ = 0;
    computerPassed_ = false;
    computerDrewLast_ = false;
    computerPassBox_ = false;
    computerDrawsTold_ = 0;
    playerDrew_ = false;
    playerPassed_ = false;
    redoing_ = false;
    boneYardBefore_.reset();
    emptyBox_ = false;
    if (before != nullptr && !before->Picking) boneYardBefore_ = before->BoneYardCount();
    matchEnd_.reset();
    blockedBox_ = false;
    winnerBox_ = false;
    gameEnd_.reset();
    newDeal_ = false;
    restored_ = false;
    refusal_.clear();
    told_.clear();
}

void StatusNarrator::TakenUp(std::optional<TileLaid> computerLast) {
    // Has to come first, since it would wipe the tile set next. No table is passed, so nothing is
    // compared with an earlier state.
    BeginClick();
    computerLaid_ = computerLast;
}

void StatusNarrator::OnMessage(const Message& message) {
    // A reader reads a box as it opens: its text is not told again.
    told_ << EngineText::Of(message.text).trimmed();
    // The boxes that refuse a click of the player.
    switch (message.title) {
        case TextId::TitleIllegalMove:
        case TextId::TitleReminder:
        case TextId::TitleCannotBePlayed:
            // The same words are already in told_, so Line shows the refusal while Untold passes
            // over it.
            refusal_ = EngineText::Of(message.text).trimmed();
            break;
        case TextId::TitleBlockedMatchOver:
            blockedBox_ = true;
            break;
        case TextId::TitleMatchOver:
            // Set when the box's text itself names the winner; the reader then hears the score
            // without the result again.
            winnerBox_ = message.text.id == TextId::PlayerWins || message.text.id == TextId::ComputerWins;
            break;
        case TextId::TitleCannotPlay:
            // The box has told the pass, so it is left out of the spoken sentence but stays in the
            // shown one.
            if (message.text.id == TextId::ComputerMustPass) computerPassBox_ = true;
            break;
        case TextId::TitleDrawPileEmpty:
            // The box tells that the bone yard is empty; the draw that emptied it comes before
            // the box.
            emptyBox_ = true;
            if (message.text.id == TextId::AllDrawn) playerDrew_ = true;
            // Lets ComputerDraws work out the number from the bone yard while no draw of the
            // computer has been recorded.
            if (message.text.id == TextId::ComputerDrewLast) computerDrewLast_ = true;
            break;
        default:
            break;
    }
}

void StatusNarrator::OnTileLaid(const TileLaid& event) {
    if (event.seat == Seat::Computer) {
        // A later tile in the same click replaces the earlier one, so one tile for each side is
        // told.
        computerLaid_ = event;
    } else {
        playerLaid_ = event;
    }
}

void StatusNarrator::OnDraw(Seat seat, int count) {
    if (seat == Seat::Computer) {
        // Added up over the click: events of 1 and 2 tiles are told as 3 dominoes.
        computerDraws_ += count;
    } else {
        playerDrew_ = true;
    }
}

void StatusNarrator::OnPass(Seat seat) {
    if (seat == Seat::Computer) {
        computerPassed_ = true;
    } else {
        playerPassed_ = true;
    }
}

void StatusNarrator::OnMatchEnded(const MatchEnded& event) { matchEnd_ = event; }

void StatusNarrator::OnGameEnded(const GameEnded& event) { gameEnd_ = event; }

void StatusNarrator::OnNewDeal(DealReason /*reason*/) { newDeal_ = true; }

void StatusNarrator::OnRestored() { restored_ = true; }

int StatusNarrator::ComputerDraws(const TableState& state) const {
    // Recorded draws are used when there are any. Otherwise, after the box about the computer's
    // last draw, the number is the drop in the bone yard: 3 before and 0 now gives 3. The lower
    // limit of 0 covers a bone yard that has grown since.
    if (computerDraws_ > 0 || !computerDrewLast_ || !boneYardBefore_) return computerDraws_;
    // The player never draws in a click that gives the computer its turn.
    return std::max(0, *boneYardBefore_ - state.BoneYardCount());
}

// The draws select the group of wordings, and within it a laid tile goes before a pass: passed
// matters when no tile was laid. One draw has wording without a number. With no draws, no tile and
// no pass the result is empty, which Sentences drops if it is the shown form and Untold treats as
// heard if it is the spoken one.
QString StatusNarrator::ComputerSentence(int draws, bool passed) const {
    const QString tile = computerLaid_ ? TileWords(computerLaid_->tile) : QString();
    const int points = computerLaid_ ? computerLaid_->points : 0;
    if (draws == 1) {
        if (computerLaid_ && points > 0) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino, laid %1 and scores %2.")).arg(tile).arg(points);
        }
        if (computerLaid_) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino and laid %1.")).arg(tile);
        if (passed) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino and passed."));
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew a domino."));
    }
    if (draws > 1) {
        if (computerLaid_ && points > 0) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes, laid %2 and scores %3."))
                .arg(draws)
                .arg(tile)
                .arg(points);
        }
        if (computerLaid_) {
            return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes and laid %2.")).arg(draws).arg(tile);
        }
        if (passed) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes and passed.")).arg(draws);
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer drew %1 dominoes.")).arg(draws);
    }
    if (computerLaid_ && points > 0) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer laid %1 and scores %2.")).arg(tile).arg(points);
    if (computerLaid_) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer laid %1.")).arg(tile);
    if (passed) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer passed."));
    return QString();
}

// A tile that opened the match gets no sentence here; the code goes on to look for a picked tile.
// The result is empty when neither applies.
QString StatusNarrator::PlayerSentence(const TableState& state) const {
    // Where the player's own tile went, by the cell names the play field reads out.
    if (playerLaid_ && !playerLaid_->opening) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You laid %1 at column %2, row %3."))
            .arg(TileWords(playerLaid_->tile))
            .arg(playerLaid_->cell.column)
            .arg(playerLaid_->cell.row);
    }
    // The tile a pick took, now face up in the hand.
    if (handBefore_) {
        // Slots count from 1, so index 0 is not looked at. The first slot that was empty before
        // and holds a tile now gives the sentence, and the search stops there.
        for (int k = 1; k <= 28; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            if (!(*handBefore_)[slot] && state.Player.Hand[slot]) {
                return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You took %1.")).arg(TileWords(*state.Player.Hand[slot]));
            }
        }
    }
    return QString();
}

QString StatusNarrator::GameSentence() const {
    if (!gameEnd_) return QString();
    if (gameEnd_->winner == Seat::Player) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You won the game, %1 to %2.")).arg(gameEnd_->playerTotal).arg(gameEnd_->computerTotal);
    }
    if (gameEnd_->winner == Seat::Computer) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer won the game, %1 to %2."))
            .arg(gameEnd_->computerTotal)
            .arg(gameEnd_->playerTotal);
    }
    // A tie has equal totals, so one of them is enough.
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "The game is a tie at %1 points.")).arg(gameEnd_->playerTotal);
}

QString StatusNarrator::MatchSentence() const {
    if (!matchEnd_) return QString();
    if (matchEnd_->winner == Seat::Player) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You won the match and score %1.")).arg(matchEnd_->playerScore);
    }
    if (matchEnd_->winner == Seat::Computer) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer won the match and scores %1.")).arg(matchEnd_->computerScore);
    }
    // Reached when the match ended without a winner.
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "The match is blocked and nobody scores."));
}

QString StatusNarrator::ScoreSentence() const {
    // Without a winner there is no score to tell, so the full match sentence is used; it is empty
    // if no match has ended.
    if (!matchEnd_ || !matchEnd_->winner) return MatchSentence();
    if (matchEnd_->winner == Seat::Player) {
        return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You score %1.")).arg(matchEnd_->playerScore);
    }
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer scores %1.")).arg(matchEnd_->computerScore);
}

QString StatusNarrator::HeldSentences(const TableState& state) {
    QStringList sentences;
    for (const Seat seat : {Seat::Computer, Seat::Player}) {
        QStringList tiles;
        int pips = 0;
        for (const auto& tile : state.Of(seat).Hand) {
            if (!tile) continue;
            tiles << TileWords(*tile);
            pips += tile->Pips();
        }
        if (tiles.isEmpty()) continue;  // the side that went out
        // The player's locale decides the separators and the word before the last tile.
        const QString list = NumberText::Locale().createSeparatedList(tiles);
        // One pip has words of its own: the sources are English, which has no plural forms file.
        const bool computer = seat == Seat::Computer;
        // Tr fills %n with the pips first, and the tiles go into %1 afterwards. Holding 6-4 and
        // 1-0, the computer has 10 + 1 = 11 pips, told as "Computer held 6-4 and 1-0 (11 pips)."
        const QString sentence =
            pips == 1 ? (computer ? Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Computer held %1 (1 pip)."))
                                  : Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You held %1 (1 pip).")))
                      : (computer ? Tr(QT_TRANSLATE_N_NOOP("StatusNarrator", "Computer held %1 (%n pips)."), pips)
                                  : Tr(QT_TRANSLATE_N_NOOP("StatusNarrator", "You held %1 (%n pips)."), pips));
        sentences << sentence.arg(list);
    }
    return sentences.join(QLatin1Char(' '));
}

QString StatusNarrator::YourTurn(const TableState& state) {
    // The first state that fits wins, so picking goes before opening, and opening before a chosen
    // end.
    if (state.Picking) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Pick your dominoes face down."));
    if (state.GamePhase == Phase::PlayerOpensNext) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Your turn: choose a domino to open the match."));
    if (state.SpotChosen) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Choose a domino of your hand for this end."));
    return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Your turn."));
}

// Empty without an earlier count, during picking, after a new deal, whose count has nothing to do
// with the old one, or when a box has told that the bone yard is empty. A drop from 5 to 3 gives
// "3 dominoes left in the bone yard."
QString StatusNarrator::BoneYardSentence(const TableState& state) const {
    // The count a seeing player reads beside the bone yard, when the click changed it.
    if (!boneYardBefore_ || state.Picking || newDeal_ || emptyBox_) return QString();
    const int count = state.BoneYardCount();
    if (count == *boneYardBefore_) return QString();
    if (count == 0) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "The bone yard is empty."));
    // One tile has words of its own: the sources are English, which has no plural forms file.
    if (count == 1) return Tr(QT_TRANSLATE_NOOP("StatusNarrator", "1 domino left in the bone yard."));
    return Tr(QT_TRANSLATE_N_NOOP("StatusNarrator", "%n dominoes left in the bone yard."), count);
}

QList<StatusNarrator::Sentence> StatusNarrator::Sentences(const TableState& state, bool clickOver) const {
    QList<Sentence> parts;
    // An entry pairs the text for the line with the text for the reader. Without a shown text it
    // is dropped; an empty spoken text is kept and means there is nothing more to hear.
    const auto add = [&parts](const QString& shown, const QString& spoken) {
        if (!shown.isEmpty()) parts << Sentence{shown, spoken};
    };
    const auto same = [&add](const QString& sentence) { add(sentence, sentence); };
    if (!refusal_.isEmpty()) same(refusal_);
    if (restored_) same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Move taken back.")));
    if (redoing_) same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "Move made again.")));
    same(PlayerSentence(state));
    // The flag says that the player drew but not what, so the table must still hold the note of a
    // drawn tile.
    if (playerDrew_ && state.DrawnTile && state.DrawnTile->form == DrawNote::Form::Drawn) {
        same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You drew %1.")).arg(TileWords(state.DrawnTile->tile)));
    }
    if (playerPassed_) same(Tr(QT_TRANSLATE_NOOP("StatusNarrator", "You passed.")));
    // The reader is told the draws it has not heard yet, and the pass unless a box tells it.
    const int draws = ComputerDraws(state);
    // The line counts all the draws of the click, the reader the new ones. If 2 of 3 draws were
    // told and the computer then laid 5-2, the line reads "Computer drew 3 dominoes and laid 5-2."
    // and the reader hears "Computer drew a domino and laid 5-2."
    add(ComputerSentence(draws, computerPassed_),
        ComputerSentence(draws - computerDrawsTold_, computerPassed_ && !computerPassBox_));
    // Told after the computer's sentence, because the count includes its draws as well as the
    // player's.
    same(BoneYardSentence(state));
    // A box that names the winner of the match tells the end: the reader hears the score.
    add(MatchSentence(), winnerBox_ ? ScoreSentence() : MatchSentence());
    // While the table of a match's end is shown (its boxes are up), what each side held.
    if ((matchEnd_ || blockedBox_) && !newDeal_) same(HeldSentences(state));
    same(GameSentence());
    // Between the end of a match and the next deal (its boxes are up) there is nothing to do.
    if (clickOver && !((matchEnd_ || gameEnd_ || blockedBox_) && !newDeal_)) same(YourTurn(state));
    return parts;
}

QString StatusNarrator::Line(const TableState& state) const {
    QStringList shown;
    // Treats the click as over and leaves told_ alone, so asking for the line takes nothing away
    // from the reader.
    for (const Sentence& sentence : Sentences(state, true)) shown << sentence.shown;
    return shown.join(QLatin1Char(' '));
}

// Returns the new sentences and marks them as told, so a second call with nothing new gives an
// empty string. The count of told draws moves on after the loop, because Sentences subtracts it
// while building the spoken text.
QString StatusNarrator::Untold(const TableState& state, bool clickOver) {
    QStringList fresh;
    for (const Sentence& sentence : Sentences(state, clickOver)) {
        // The shown text is checked first because the spoken one changes between calls. After
        // "Computer drew 2 dominoes." has been told, the next call has 2 - 2 = 0 draws left to
        // speak, but the shown sentence is the same and is skipped.
        if (told_.contains(sentence.shown)) continue;
        const bool heard = sentence.spoken.isEmpty() || told_.contains(sentence.spoken);
        // Marked even when there is nothing to speak, so the same shown sentence is not considered
        // again in this click.
        told_ << sentence.shown;
        if (heard) continue;
        // The spoken wording is remembered too, in case a later sentence comes out with the same
        // words.
        if (sentence.spoken != sentence.shown) told_ << sentence.spoken;
        fresh << sentence.spoken;
    }
    // The computer's sentence, whole or in part, has been told with the draws it counts.
    computerDrawsTold_ = ComputerDraws(state);
    return fresh.join(QLatin1Char(' '));
}

}  // namespace dominoes
