#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace dominoes {

// The player's configuration and data folders moved to a fresh temporary folder for one test
// (XDG_CONFIG_HOME, XDG_DATA_HOME), with the program's name, so that the program's files land
// there; everything is put back afterwards.
class PlayerFolders {
public:
    PlayerFolders();
    ~PlayerFolders();
    PlayerFolders(const PlayerFolders&) = delete;
    PlayerFolders& operator=(const PlayerFolders&) = delete;

    QString Root() const { return dir_.path(); }
    QString ConfigHome() const { return dir_.path() + QStringLiteral("/config"); }
    QString DataHome() const { return dir_.path() + QStringLiteral("/data"); }
    // A file of the program's data folder.
    QString DataFile(const QString& name) const;
    QByteArray ReadData(const QString& name) const;
    void WriteData(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QByteArray oldConfig_;
    QByteArray oldData_;
    QString oldName_;
};

}  // namespace dominoes
