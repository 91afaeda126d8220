#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "KeptFile.h"
#include "KeptFolders.h"

namespace dominoes {

// The files the window version keeps for the player in one of the player's folders: the game in
// progress and the statistics in the per-user data place (KeptFolders::DataHome(), in a folder
// named after the program), the options in the configuration place. Only the names of our own
// files are used; nothing read from a file decides a path. The folder is kept in bytes as the
// system named it, and so are the paths given to the system. The files are read and written
// through KeptFile: only regular files, and a write either lands whole or leaves the old file
// as it was. Where there is no place to keep files at all, nothing is read or written.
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

    // The data folder of the program in the data place of these folders (of the system's).
    PlayerFiles();
    explicit PlayerFiles(const KeptFolders& folders);
    // Another folder of the player's (none: no place), whose files are read at most `most`
    // bytes far.
    PlayerFiles(std::optional<std::string> folder, std::size_t most);
    ~PlayerFiles();

    // Whether there is a folder to keep the files in.
    bool HasPlace() const { return folder_.has_value(); }
    // The folder and the path of a file as the player reads them (a byte that is not UTF-8
    // shows as U+FFFD), and the path as the system names it.
    QString Folder() const;
    QString PathOf(const QString& name) const;
    std::string SystemPathOf(const QString& name) const;
    // The bytes of a file, or why there are none (Missing when it does not exist, or when there
    // is no place).
    KeptFile::Contents Read(const QString& name) const;
    FileTrouble Write(const QString& name, const std::vector<std::uint8_t>& bytes) const;
    // A file that could not be trusted is kept beside, with ".bad" added, for a bug report
    // (an older one of that name is replaced).
    void SetAside(const QString& name) const;
    // A file no longer wanted goes.
    void Remove(const QString& name) const;
    // Takes the lock for this copy (at start); whether this copy keeps the files.
    KeepingLock::State Lock();
    // Why the lock could not be had (None while it is held, or is busy).
    FileTrouble LockTrouble() const;
    // The system calls the writes go through (a test makes them fail).
    void SetCalls(KeptFile::Calls calls) { calls_ = std::move(calls); }
    // The system call that takes the lock, before Lock() (a test makes it fail).
    void SetLockCall(KeepingLock::LockCall call) { lockCall_ = std::move(call); }

private:
    std::optional<std::string> folder_;
    std::size_t most_ = kMaxRead;
    KeptFile::Calls calls_ = KeptFile::Calls::System();
    KeepingLock::LockCall lockCall_;
    std::unique_ptr<KeepingLock> lock_;
};

}  // namespace dominoes
