/*
 * Joins the names of the player's files to one folder, looked up when the object is made, and
 * leaves the reading, writing and moving to KeptFile. Paths go through QFile::encodeName, so the
 * std::string holds the bytes the file system expects.
 */
#include "PlayerFiles.h"

#include <QFile>
#include <QStandardPaths>

namespace dominoes {

const QString PlayerFiles::kGame = QStringLiteral("game.sav");
const QString PlayerFiles::kStatistics = QStringLiteral("statistics.dat");
const QString PlayerFiles::kLock = QStringLiteral("dominoes.lock");

PlayerFiles::PlayerFiles()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

PlayerFiles::~PlayerFiles() = default;

QString PlayerFiles::PathOf(const QString& name) const { return folder_ + QLatin1Char('/') + name; }

PlayerFiles::Read PlayerFiles::ReadFile(const QString& name) const {
    // The trouble is handed on with the bytes, so a caller can tell a missing file from an empty
    // one.
    const KeptFile::Contents contents =
        KeptFile::Read(QFile::encodeName(PathOf(name)).toStdString(), kMaxRead);
    return Read{contents.trouble,
                QByteArray(reinterpret_cast<const char*>(contents.bytes.data()),
                           static_cast<qsizetype>(contents.bytes.size()))};
}

FileTrouble PlayerFiles::Write(const QString& name, const QByteArray& bytes) const {
    return KeptFile::Write(QFile::encodeName(PathOf(name)).toStdString(),
                           std::vector<std::uint8_t>(bytes.begin(), bytes.end()), calls_);
}

void PlayerFiles::SetAside(const QString& name) const {
    KeptFile::MoveAside(QFile::encodeName(PathOf(name)).toStdString(),
                        QFile::encodeName(PathOf(name + QStringLiteral(".bad"))).toStdString());
}

KeepingLock::State PlayerFiles::Lock() {
    // Made on the first call and held in lock_; later calls ask the same lock again.
    if (!lock_) lock_ = std::make_unique<KeepingLock>(QFile::encodeName(PathOf(kLock)).toStdString());
    return lock_->Taken();
}

}  // namespace dominoes
