/*
 * Shows the help page in a text browser and opens it at a keyword. HelpFile picks the first copy
 * that exists on disk, beside the program, in the data folder relative to it or in the installed
 * one, and otherwise names the page built into the program.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>


#ifndef DOMINOES_DATA_DIR
// Left empty, this makes HelpFile skip the installed folder.
#define DOMINOES_DATA_DIR ""
#endif
#ifndef DOMINOES_DATA_FROM_BIN
#define DOMINOES_DATA_FROM_BIN "../share/dominoes"
#endif

namespace dominoes {

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Dominoes Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    setCentralWidget(browser_);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On an available area of 1920 by 1080 this gives 760 by 864.
        resize(std::min(760, area.width()), std::min(area.height() * 4 / 5, 900));
    }
}

QString HelpWindow::HelpFile() {
    const QString name = QStringLiteral("help.html");
    QStringList candidates;
    if (QCoreApplication::instance() != nullptr) {
        const QString programDir = QCoreApplication::applicationDirPath();
        candidates << QDir(programDir).filePath(name);
        // For a program in /usr/bin the default gives /usr/share/dominoes/help.html once cleanPath
        // has resolved the "..".
        candidates << QDir::cleanPath(programDir + QLatin1Char('/') +
                                      QLatin1String(DOMINOES_DATA_FROM_BIN) + QLatin1Char('/') +
                                      name);
    }
    const QString installed = QLatin1String(DOMINOES_DATA_DIR);
    if (!installed.isEmpty()) candidates << installed + QLatin1Char('/') + name;
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return QStringLiteral(":/dominoes/help.html");
}

void HelpWindow::ShowAt(const QString& keyword) {
    const QString file = HelpFile();
    // A resource path such as ":/dominoes/help.html" needs the form "qrc:/dominoes/help.html" as a
    // URL.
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
