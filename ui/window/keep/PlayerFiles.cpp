/*
 * Turns a file name into a path in one folder, chosen at construction, and hands the work on that
 * path to KeptFile, KeepingLock or the system. Each file operation first checks that there is a
 * folder: without one a read comes back as Missing, a write as Failed, and nothing on disk is
 * touched. The calls set for writes and for the lock are stored here and passed along when used.
 */
#include "PlayerFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <unistd.h>

namespace dominoes {

const QString PlayerFiles::kGame = QStringLiteral("game.sav");
const QString PlayerFiles::kStatistics = QStringLiteral("statistics.dat");
const QString PlayerFiles::kLock = QStringLiteral("dominoes.lock");

namespace {
// The program's folder in the data place, named after the program as the toolkit names it.
std::optional<std::string> DataFolder(const KeptFolders& folders) {
    if (!folders.DataHome()) return std::nullopt;
    // The application's name is read here, so it has to be set before a PlayerFiles is built from
    // folders.
    return *folders.DataHome() + '/' + QFile::encodeName(QCoreApplication::applicationName()).toStdString();
}
}  // namespace

PlayerFiles::PlayerFiles() : PlayerFiles(KeptFolders::OfSystem()) {}

PlayerFiles::PlayerFiles(const KeptFolders& folders) : PlayerFiles(DataFolder(folders), kMaxRead) {}

PlayerFiles::PlayerFiles(std::optional<std::string> folder, std::size_t most)
    : folder_(std::move(folder)), most_(most) {}

PlayerFiles::~PlayerFiles() = default;

QString PlayerFiles::Folder() const { return folder_ ? QFile::decodeName(folder_->c_str()) : QString(); }

QString PlayerFiles::PathOf(const QString& name) const {
    return QFile::decodeName(SystemPathOf(name).c_str());
}

std::string PlayerFiles::SystemPathOf(const QString& name) const {
    if (!folder_) return std::string();
    return *folder_ + '/' + QFile::encodeName(name).toStdString();
}

KeptFile::Contents PlayerFiles::Read(const QString& name) const {
    // Missing rather than Failed: KeptLoader then makes a fresh start and tells of no trouble.
    if (!folder_) return KeptFile::Contents{FileTrouble::Missing, {}};
    return KeptFile::Read(SystemPathOf(name), most_);
}

FileTrouble PlayerFiles::Write(const QString& name, const std::vector<std::uint8_t>& bytes) const {
    if (!folder_) return FileTrouble::Failed;
    return KeptFile::Write(SystemPathOf(name), bytes, calls_);
}

void PlayerFiles::SetAside(const QString& name) const {
    if (!folder_) return;
    KeptFile::MoveAside(SystemPathOf(name), SystemPathOf(name + QStringLiteral(".bad")));
}

void PlayerFiles::Remove(const QString& name) const {
    if (folder_) (void)::unlink(SystemPathOf(name).c_str());
}

KeepingLock::State PlayerFiles::Lock() {
    if (!folder_) return KeepingLock::State::Unavailable;
    // Made on the first call only; later calls ask the same object, so a lock call set after that
    // has no effect.
    if (!lock_) lock_ = std::make_unique<KeepingLock>(SystemPathOf(kLock), lockCall_);
    return lock_->Taken();
}

FileTrouble PlayerFiles::LockTrouble() const {
    if (!folder_) return FileTrouble::Failed;
    return lock_ ? lock_->Why() : FileTrouble::None;
}

}  // namespace dominoes
