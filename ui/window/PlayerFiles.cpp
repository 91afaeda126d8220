#include "PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace dominoes {

const QString PlayerFiles::kGame = QStringLiteral("game.sav");
const QString PlayerFiles::kStatistics = QStringLiteral("statistics.dat");

PlayerFiles::PlayerFiles()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

QString PlayerFiles::PathOf(const QString& name) const { return folder_ + QLatin1Char('/') + name; }

std::optional<QByteArray> PlayerFiles::Read(const QString& name) const {
    QFile file(PathOf(name));
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.read(kMaxRead);
}

bool PlayerFiles::Write(const QString& name, const QByteArray& bytes) const {
    if (!QDir().mkpath(folder_)) return false;
    QSaveFile file(PathOf(name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void PlayerFiles::SetAside(const QString& name) const {
    const QString bad = PathOf(name) + QStringLiteral(".bad");
    QFile::remove(bad);
    QFile::rename(PathOf(name), bad);
}

}  // namespace dominoes
