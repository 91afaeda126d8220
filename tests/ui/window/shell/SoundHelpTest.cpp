// The help of each language describes the sound options under the captions its menus show.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>

#include "table/SoundMenu.h"
#include "words/Translations.h"

namespace dominoes {
namespace {

// Installs each language in turn, builds its sound menu and looks in its help page for the menu's
// captions, each as a whole table cell. Ampersands are removed first, as Qt uses them to mark the
// shortcut key. The language must be installed before the menu is built, and English is put back
// at the end for the tests that run later in the same process.
QString Plain(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

TEST(SoundHelpTest, EachLanguagesHelpNamesTheSoundEntriesOfItsOptionsMenu) {
    for (const QString& language : Translations::Languages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_EQ(Translations::Install(language), language);
        QMenu options;
        QObject owner;
        const SoundMenu menu(&options, &owner);
        const QString path = QStringLiteral(":/dominoes/") + Translations::HelpFileName(language);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString help = QString::fromUtf8(file.readAll());
        // The page is searched as HTML source, so the separator is an escaped entity. It is joined
        // on after Plain, which would strip its ampersand.
        const QString menuName =
            Plain(QCoreApplication::translate("dominoes::TableWindow", "&Options")) +
            QStringLiteral(" &gt; ");
        const QString sound = menuName + Plain(menu.SoundAction()->text());
        const auto* volumeMenu = options.findChild<QMenu*>(QStringLiteral("mnuSoundVolume"));
        ASSERT_NE(volumeMenu, nullptr);
        const QString volume = menuName + Plain(volumeMenu->title());
        EXPECT_TRUE(help.contains(QStringLiteral("<td>") + sound + QStringLiteral("</td>")))
            << sound.toStdString();
        EXPECT_TRUE(help.contains(QStringLiteral("<td>") + volume + QStringLiteral("</td>")))
            << volume.toStdString();
    }
    Translations::Install(QStringLiteral("en"));
}

}  // namespace
}  // namespace dominoes
