/*
 * Picks the language to speak and keeps its translators alive. Resolve turns a choice or the
 * system's list into one of the offered codes, and Install loads the translators of a code and
 * records it in one static object, which Spoken reads back. Text already fetched keeps its old
 * words until it is translated again.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <vector>

namespace dominoes {

namespace {

struct Installed {
    QString language = QStringLiteral("en");
    // Qt keeps only a pointer to an installed translator, so these must own it until it is
    // removed.
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

QStringList Translations::Languages() {
    return {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("pt_BR"), QStringLiteral("fr"),
            QStringLiteral("de")};
}

QString Translations::NativeName(const QString& language) {
    if (language == QLatin1String("en")) return QStringLiteral("English");
    if (language == QLatin1String("es")) return QStringLiteral("Español");
    if (language == QLatin1String("pt_BR")) return QStringLiteral("Português (Brasil)");
    if (language == QLatin1String("fr")) return QStringLiteral("Français");
    if (language == QLatin1String("de")) return QStringLiteral("Deutsch");
    return language;
}

QString Translations::Resolve(const QString& choice) {
    return Resolve(choice, QLocale::system().uiLanguages());
}

QString Translations::Resolve(const QString& choice, const QStringList& systemLanguages) {
    const QStringList ours = Languages();
    if (ours.contains(choice)) return choice;
    // Each system language is tried in full and then by its base before the next one: "fr-CA"
    // followed by "en" gives "fr", since "fr_CA" is not offered but "fr" is.
    for (QString wanted : systemLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (ours.contains(wanted)) return wanted;
        // Portuguese of any country is spoken as Brazil's; any other language by its own name.
        const QString base = wanted.section(QLatin1Char('_'), 0, 0);
        if (base == QLatin1String("pt")) return QStringLiteral("pt_BR");
        if (ours.contains(base)) return base;
    }
    return QStringLiteral("en");
}

QString Translations::Install(const QString& language) {
    Installed& now = Current();
    // Taken out of the application first, since clearing the list destroys them.
    for (const auto& translator : now.translators) QCoreApplication::removeTranslator(translator.get());
    now.translators.clear();
    // Set before anything can fail, so that an unknown code or a file that does not load leaves
    // English both installed and reported.
    now.language = QStringLiteral("en");
    if (!Languages().contains(language) || language == QLatin1String("en")) return now.language;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/dominoes_%1.qm").arg(language))) return now.language;
    QCoreApplication::installTranslator(ours.get());
    now.translators.push_back(std::move(ours));
    // Qt's own words: the standard buttons of the message boxes and dialogs.
    auto qt = std::make_unique<QTranslator>();
    // Qt's file may be missing: the language still counts as installed, and only Qt's own texts
    // stay untranslated.
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.translators.push_back(std::move(qt));
    }
    now.language = language;
    return now.language;
}

QString Translations::Spoken() { return Current().language; }

QString Translations::HelpFileName(const QString& language) {
    if (language.isEmpty() || language == QLatin1String("en")) return QStringLiteral("help.html");
    return QStringLiteral("help_%1.html").arg(language);
}

}  // namespace dominoes
