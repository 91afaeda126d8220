/*
 * Builds a tile's text from its two pip counts, as digits that read the same in each language or
 * as number words looked up in the installed translators at each call.
 */
#include "TileWords.h"

#include <QCoreApplication>
#include <array>

namespace dominoes {

namespace {
// The spoken words share the screen reader's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("AccessibleNames", text); }
}  // namespace

QString TileWords::Short(Tile tile) { return QStringLiteral("%1-%2").arg(tile.High()).arg(tile.Low()); }

QString TileWords::Short(Face face) { return QStringLiteral("%1-%2").arg(face.first).arg(face.second); }

QString TileWords::Pips(int pips) {
    static constexpr std::array<const char*, 7> kWords = {
        QT_TRANSLATE_NOOP("AccessibleNames", "blank"), QT_TRANSLATE_NOOP("AccessibleNames", "one"),
        QT_TRANSLATE_NOOP("AccessibleNames", "two"),   QT_TRANSLATE_NOOP("AccessibleNames", "three"),
        QT_TRANSLATE_NOOP("AccessibleNames", "four"),  QT_TRANSLATE_NOOP("AccessibleNames", "five"),
        QT_TRANSLATE_NOOP("AccessibleNames", "six")};
    // Checked before the cast, which would turn -1 into a huge index far outside the seven words.
    if (pips < 0 || pips > 6) return QString();
    return Tr(kWords[static_cast<std::size_t>(pips)]);
}

QString TileWords::Spoken(Face face) {
    if (face.IsDouble()) return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "double %1")).arg(Pips(face.first));
    // The pattern is translated as well as the words, so a language can put the second number
    // first.
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "%1 %2")).arg(Pips(face.first), Pips(face.second));
}

}  // namespace dominoes
