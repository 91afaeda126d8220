/*
 * Looks up a translation with the English wording as its key, and fills in the number only where
 * the translated words contain %1.
 */
#include "EngineText.h"

#include <QCoreApplication>

#include "TextCatalogue.h"

namespace dominoes {

QString EngineText::Of(const Text& text) {
    const std::string source(TextCatalogue::English(text.id));
    const QString words = QCoreApplication::translate(kContext, source.c_str());
    if (!words.contains(QStringLiteral("%1"))) return words;
    return words.arg(text.number);
}

}  // namespace dominoes
