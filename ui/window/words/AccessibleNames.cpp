/*
 * Builds short phrases that put the table's tiles, cells, scores and hand marks into words for a
 * screen reader. The functions are stateless: a caller passes in what is shown now and gets a
 * finished string back. Tiles are worded by TileWords, and the sentence around them is looked up
 * through Tr on each call, so a phrase built after a change of translation follows the new one.
 * Cell wraps CellContents, and its result can in turn be handed to FieldEntered.
 */
#include "AccessibleNames.h"

#include <QCoreApplication>
#include <array>
#include <optional>

#include "TileWords.h"

namespace dominoes {

namespace {

// Translates at run time. QT_TRANSLATE_NOOP only marks a literal for extraction and returns it
// unchanged, so the context written in the macros must stay equal to kContext or the lookup finds
// nothing.
QString Tr(const char* text) {
    return QCoreApplication::translate(AccessibleNames::kContext, text);
}

// Raises only the first character, "six four" to "Six four"; the check keeps words[0] from
// indexing an empty string.
QString Capitalised(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

}  // namespace

QString AccessibleNames::Tile(const TilePicture& picture) {
    const auto face = picture.FaceShown();
    return face ? Capitalised(TileWords::Spoken(*face)) : QString();
}

// An empty cell ignores openSides. Otherwise the phrase grows in two steps: a lying six four with
// openSides 1 becomes "six four, lying", then "six four, lying, open on one end".
QString AccessibleNames::CellContents(const std::optional<Face>& face, int openSides) {
    if (!face) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "empty"));
    const QString words = TileWords::Spoken(*face);
    const QString laid = face->lying ? Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, lying")).arg(words)
                                     : Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, upright")).arg(words);
    // A tile that can take no more is said without ends: the open ones are the news.
    switch (openSides) {
        case 0:
            return laid;
        case 1:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, open on one end")).arg(laid);
        case 2:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, open on both ends")).arg(laid);
        default:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, open on %2 ends")).arg(laid).arg(openSides);
    }
}

QString AccessibleNames::Cell(int column, int row, const std::optional<Face>& face, int openSides) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Column %1, row %2: %3"))
        .arg(column)
        .arg(row)
        .arg(CellContents(face, openSides));
}

QString AccessibleNames::FieldEntered(const QString& cursorCell, std::optional<Board::Cell> cursor,
                                      std::optional<Board::Cell> lastLaid) {
    if (!lastLaid) return cursorCell;
    // lastLaid holds a cell by now, so an empty cursor compares unequal and falls through to the
    // sentence that gives the position.
    if (cursor == lastLaid) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, the last tile laid.")).arg(cursorCell);
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1. Last tile laid: column %2, row %3."))
        .arg(cursorCell)
        .arg(lastLaid->column)
        .arg(lastLaid->row);
}

QString AccessibleNames::FaceDown(int k) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Face-down domino %1")).arg(k);
}

QString AccessibleNames::ComputerTile(int k, const TilePicture& picture) {
    const auto face = picture.FaceShown();
    if (!face) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Computer's domino %1")).arg(k);
    // The tile stays in lower case here because it follows a colon, unlike in Tile.
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Computer's domino %1: %2")).arg(k).arg(TileWords::Spoken(*face));
}

QString AccessibleNames::BoneYard(int left) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Bone yard, %1 left")).arg(left);
}

QString AccessibleNames::Score(Control label, const QString& value) {
    // Outer blanks are dropped before the value joins the sentence: " 15 " gives "Your match score
    // 15". Labels other than the four scores return the trimmed value alone.
    const QString shown = value.trimmed();
    switch (label) {
        case Control::lblCMS:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Computer's match score %1")).arg(shown);
        case Control::lblYMS:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Your match score %1")).arg(shown);
        case Control::lblCTS:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Computer's total score %1")).arg(shown);
        case Control::lblYTS:
            return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Your total score %1")).arg(shown);
        default:
            return shown;
    }
}

QString AccessibleNames::Fits() { return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Fits")); }

QString AccessibleNames::HintRaised() {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Hint: play this one"));
}

QString AccessibleNames::Landing(Board::Cell cell) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "lands at column %1, row %2")).arg(cell.column).arg(cell.row);
}

// The percent sign inside the argument does no harm, since a single arg call does not scan the
// inserted text again.
QString AccessibleNames::Chance(const QString& percent) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1 to win the game")).arg(percent);
}

}  // namespace dominoes
