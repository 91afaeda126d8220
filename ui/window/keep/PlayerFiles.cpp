#include "PlayerFiles.h"

#include <QFile>
#include <QStandardPaths>

namespace dominoes {

const QString PlayerFiles::kGame = QStringLiteral("game.sav");
const QString PlayerFiles::kStatistics = QStringLiteral("statistics.dat");
const QString PlayerFiles::kLock = QStringLiteral("dominoes.lock");

PlayerFiles::PlayerFiles()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

PlayerFiles::PlayerFiles(QString folder, std::size_t most) : folder_(std::move(folder)), most_(most) {}

PlayerFiles::~PlayerFiles() = default;

QString PlayerFiles::PathOf(const QString& name) const { return folder_ + QLatin1Char('/') + name; }

KeptFile::Contents PlayerFiles::Read(const QString& name) const {
    return KeptFile::Read(QFile::encodeName(PathOf(name)).toStdString(), most_);
}

FileTrouble PlayerFiles::Write(const QString& name, const std::vector<std::uint8_t>& bytes) const {
    return KeptFile::Write(QFile::encodeName(PathOf(name)).toStdString(), bytes, calls_);
}

void PlayerFiles::SetAside(const QString& name) const {
    KeptFile::MoveAside(QFile::encodeName(PathOf(name)).toStdString(),
                        QFile::encodeName(PathOf(name + QStringLiteral(".bad"))).toStdString());
}

KeepingLock::State PlayerFiles::Lock() {
    if (!lock_) lock_ = std::make_unique<KeepingLock>(QFile::encodeName(PathOf(kLock)).toStdString(), lockCall_);
    return lock_->Taken();
}

}  // namespace dominoes
