#pragma once

#include <QString>
#include <memory>

#include "KeptFile.h"

namespace dominoes {

// The files the window version keeps for the player in one of the player's folders: the game in
// progress and the statistics in the standard per-user data place
// (QStandardPaths::AppDataLocation), the options in the configuration place. Only the names of our own
// files are used; nothing read from a file decides a path. They are read and written through
// KeptFile: only regular files, and a write either lands whole or leaves the old file as it was.
//
// One copy of the program keeps the game and the statistics at a time: the one holding the lock
// file beside them (Lock()).
class PlayerFiles {
public:
    // The game in progress, the statistics, and the lock of the copy that keeps them.
    static const QString kGame;
    static const QString kStatistics;
    static const QString kLock;
    // Files of ours are far smaller; reading stops one byte past this, and the decoder then
    // refuses the file as too long.
    static constexpr qint64 kMaxRead = (4 << 20) + 64;

    // The data folder.
    PlayerFiles();
    // Another folder of the player's, whose files are read at most `most` bytes far.
    PlayerFiles(QString folder, std::size_t most);
    ~PlayerFiles();

    QString Folder() const { return folder_; }
    QString PathOf(const QString& name) const;
    // The bytes of a file, or why there are none (Missing when it does not exist).
    KeptFile::Contents Read(const QString& name) const;
    FileTrouble Write(const QString& name, const std::vector<std::uint8_t>& bytes) const;
    // A file that could not be trusted is kept beside, with ".bad" added, for a bug report
    // (an older one of that name is replaced).
    void SetAside(const QString& name) const;
    // Takes the lock for this copy (at start); whether this copy keeps the files.
    KeepingLock::State Lock();
    // Why the lock could not be had (None while it is held, or is busy).
    FileTrouble LockTrouble() const { return lock_ ? lock_->Why() : FileTrouble::None; }
    // The system calls the writes go through (a test makes them fail).
    void SetCalls(KeptFile::Calls calls) { calls_ = std::move(calls); }
    // The system call that takes the lock, before Lock() (a test makes it fail).
    void SetLockCall(KeepingLock::LockCall call) { lockCall_ = std::move(call); }

private:
    QString folder_;
    std::size_t most_ = kMaxRead;
    KeptFile::Calls calls_ = KeptFile::Calls::System();
    KeepingLock::LockCall lockCall_;
    std::unique_ptr<KeepingLock> lock_;
};

}  // namespace dominoes
