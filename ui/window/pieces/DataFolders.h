#pragma once

#include <QString>
#include <QStringList>

namespace dominoes {

// Where the program's data (the help, the sounds) is looked for: beside the program, then in the data
// folder found from the program's own place (so an installed tree can be moved), then in the
// data folder the program was installed to.
class DataFolders {
public:
    // The folders in that order, each with `subfolder` appended to the data folders.
    static QStringList Search(const QString& subfolder = QString());
};

}  // namespace dominoes
