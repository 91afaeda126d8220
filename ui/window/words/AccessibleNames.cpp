#include "AccessibleNames.h"

#include <QCoreApplication>
#include <array>
#include <optional>

#include "PictureName.h"

namespace dominoes {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate(AccessibleNames::kContext, text);
}

std::optional<tilegen::PictureSpec> PictureFace(const QString& picture) {
    const auto parsed = tilegen::PictureName::Parse(picture.toLatin1().toStdString());
    if (!parsed || parsed->kind == tilegen::PictureKind::kBack) return std::nullopt;
    return parsed;
}

QString Capitalised(QString words) {
    if (!words.isEmpty()) words[0] = words[0].toUpper();
    return words;
}

}  // namespace

QString AccessibleNames::Pips(int pips) {
    static constexpr std::array<const char*, 7> kWords = {
        QT_TRANSLATE_NOOP("AccessibleNames", "blank"), QT_TRANSLATE_NOOP("AccessibleNames", "one"),
        QT_TRANSLATE_NOOP("AccessibleNames", "two"),   QT_TRANSLATE_NOOP("AccessibleNames", "three"),
        QT_TRANSLATE_NOOP("AccessibleNames", "four"),  QT_TRANSLATE_NOOP("AccessibleNames", "five"),
        QT_TRANSLATE_NOOP("AccessibleNames", "six")};
    if (pips < 0 || pips > 6) return QString();
    return Tr(kWords[static_cast<std::size_t>(pips)]);
}

QString AccessibleNames::TileWords(const QString& picture) {
    const auto face = PictureFace(picture);
    if (!face) return QString();
    if (face->first == face->second) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "double %1")).arg(Pips(face->first));
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1 %2")).arg(Pips(face->first), Pips(face->second));
}

QString AccessibleNames::Tile(const QString& picture) {
    return Capitalised(TileWords(picture));
}

QString AccessibleNames::CellContents(const QString& picture, int openSides) {
    const auto face = PictureFace(picture);
    if (!face) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "empty"));
    const QString words = TileWords(picture);
    const QString laid = face->kind == tilegen::PictureKind::kLying
                             ? Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, lying")).arg(words)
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

QString AccessibleNames::Cell(int column, int row, const QString& picture, int openSides) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Column %1, row %2: %3"))
        .arg(column)
        .arg(row)
        .arg(CellContents(picture, openSides));
}

QString AccessibleNames::FieldEntered(const QString& cursorCell, std::optional<Board::Cell> cursor,
                                      std::optional<Board::Cell> lastLaid) {
    if (!lastLaid) return cursorCell;
    if (cursor == lastLaid) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1, the last tile laid.")).arg(cursorCell);
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1. Last tile laid: column %2, row %3."))
        .arg(cursorCell)
        .arg(lastLaid->column)
        .arg(lastLaid->row);
}

QString AccessibleNames::FaceDown(int k) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Face-down domino %1")).arg(k);
}

QString AccessibleNames::ComputerTile(int k, const QString& picture) {
    if (!PictureFace(picture)) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Computer's domino %1")).arg(k);
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Computer's domino %1: %2")).arg(k).arg(TileWords(picture));
}

QString AccessibleNames::BoneYard(int left) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Bone yard, %1 left")).arg(left);
}

QString AccessibleNames::Score(Control label, const QString& value) {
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

QString AccessibleNames::Chance(const QString& percent) {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1 to win the game")).arg(percent);
}

}  // namespace dominoes
