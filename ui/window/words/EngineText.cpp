#include "EngineText.h"

#include <QCoreApplication>

#include "TextCatalogue.h"

namespace dominoes {

QString EngineText::Of(const Text& text) {
    const std::string source(TextCatalogue::English(text.id));
    // A text with plural forms is translated for its number ("1 point", "2 Punkte").
    const QString words = TextCatalogue::Plural(text.id)
                              ? QCoreApplication::translate(kContext, source.c_str(), nullptr, text.number)
                              : QCoreApplication::translate(kContext, source.c_str());
    if (!words.contains(QStringLiteral("%1"))) return words;
    return words.arg(text.number);
}

}  // namespace dominoes
