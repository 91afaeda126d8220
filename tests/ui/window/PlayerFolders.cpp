/*
 * Points the process at folders inside the temporary folder while the object lives, and puts the
 * earlier settings back when it goes. The settings are shared by the whole process, so the object
 * must exist before the code under test looks up its folders, and two lifetimes must nest.
 */
#include "PlayerFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace dominoes {

PlayerFolders::PlayerFolders()
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")),
      oldData_(qgetenv("XDG_DATA_HOME")),
      oldName_(QCoreApplication::applicationName()) {
    qputenv("XDG_CONFIG_HOME", ConfigHome().toUtf8());
    qputenv("XDG_DATA_HOME", DataHome().toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("dominoes"));
}

PlayerFolders::~PlayerFolders() {
    const auto restore = [](const char* name, const QByteArray& value) {
        // An unset variable reads as empty, so it is removed again and not set to nothing.
        if (value.isEmpty()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    };
    restore("XDG_CONFIG_HOME", oldConfig_);
    restore("XDG_DATA_HOME", oldData_);
    QCoreApplication::setApplicationName(oldName_);
}

QString PlayerFolders::DataFile(const QString& name) const {
    return DataHome() + QStringLiteral("/dominoes/") + name;
}

QByteArray PlayerFolders::ReadData(const QString& name) const {
    QFile file(DataFile(name));
    // A missing file and an empty one both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PlayerFolders::WriteData(const QString& name, const QByteArray& bytes) const {
    // Opening a file does not create its folder, so the folder is made first.
    QDir().mkpath(DataHome() + QStringLiteral("/dominoes"));
    QFile file(DataFile(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace dominoes
