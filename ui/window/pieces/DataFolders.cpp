/*
 * Builds the ordered list of folders in which the program's data may lie; it composes paths and
 * checks none of them on disk, so the caller has to try them in turn.
 */
#include "DataFolders.h"

#include <QCoreApplication>
#include <QDir>

#ifndef DOMINOES_DATA_DIR
#define DOMINOES_DATA_DIR ""
#endif
#ifndef DOMINOES_DATA_FROM_BIN
#define DOMINOES_DATA_FROM_BIN "../share/dominoes"
#endif

namespace dominoes {

QStringList DataFolders::Search(const QString& subfolder) {
    const QString tail = subfolder.isEmpty() ? QString() : QLatin1Char('/') + subfolder;
    QStringList folders;
    // applicationDirPath() needs an application object; before there is one, the places relative
    // to the program are left out.
    if (QCoreApplication::instance() != nullptr) {
        const QString programDir = QCoreApplication::applicationDirPath();
        folders << programDir;
        folders << QDir::cleanPath(programDir + QLatin1Char('/') +
                                   QLatin1String(DOMINOES_DATA_FROM_BIN) + tail);
    }
    const QString installed = QLatin1String(DOMINOES_DATA_DIR);
    if (!installed.isEmpty()) folders << installed + tail;
    folders.removeDuplicates();
    return folders;
}

}  // namespace dominoes
