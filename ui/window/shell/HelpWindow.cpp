/*
 * Shows the HTML help in a text browser and picks which copy of it to load. ShowAt asks HelpFile
 * for the file on every call, so a change of the spoken language takes effect at the next one,
 * then loads it at the keyword's anchor and brings the window forward.
 */
#include "HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "pieces/DataFolders.h"
#include "words/Translations.h"

namespace dominoes {

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Dominoes Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);
    // Escape closes the help, as it closes every box of the game.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // An available height of 1000 gives a window 800 high; at 1200 the four fifths would be
        // 960, so 900 holds.
        resize(std::min(760, area.width()), std::min(area.height() * 4 / 5, 900));
    }
}

QString HelpWindow::HelpFile() {
    // The help of the language spoken, else the English help.
    QStringList names{Translations::HelpFileName(Translations::Spoken())};
    if (names.front() != QLatin1String("help.html")) names << QStringLiteral("help.html");
    // The name is the outer loop, so a translated help found in the last folder, or built in,
    // still wins over an English one in the first.
    for (const QString& name : names) {
        for (const QString& folder : DataFolders::Search()) {
            const QString candidate = QDir(folder).filePath(name);
            if (QFileInfo(candidate).isFile()) return candidate;
        }
        const QString inside = QStringLiteral(":/dominoes/") + name;
        if (QFileInfo(inside).isFile()) return inside;
    }
    return QStringLiteral(":/dominoes/help.html");
}

void HelpWindow::ShowAt(const QString& keyword) {
    const QString file = HelpFile();
    // A built-in path such as ":/dominoes/help.html" becomes "qrc:/dominoes/help.html", the form a
    // URL needs to reach a resource.
    QUrl url = file.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + file)
                                                 : QUrl::fromLocalFile(file);
    url.setFragment(keyword);
    browser_->setSource(url);
    browser_->scrollToAnchor(keyword);
    show();
    raise();
    activateWindow();
}

}  // namespace dominoes
