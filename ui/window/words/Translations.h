#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

namespace dominoes {

// The languages of the window version and the translators that speak them. English is the
// language of the sources; the others come from the program's own translations (built into it)
// and from Qt's for its standard buttons. Script mode never installs any.
class Translations {
public:
    // The languages offered, English first: "en", "es", "pt_BR", "fr", "de".
    static QStringList Languages();
    // The name of a language in that language ("Español"); the code itself when unknown.
    static QString NativeName(const QString& language);
    // The language to speak for a choice: the choice when it is one of ours, else (an empty
    // choice: the system's) the first of the system's languages that is one of ours, else
    // English.
    static QString Resolve(const QString& choice);
    static QString Resolve(const QString& choice, const QStringList& systemLanguages);

    // Installs the translators of `language` in the application, replacing those installed
    // before; English installs none. Gives the language now spoken.
    static QString Install(const QString& language);
    static QString Spoken();

    // The help file's name for a language: "help.html" for English, "help_de.html" for German.
    static QString HelpFileName(const QString& language);
};

}  // namespace dominoes
