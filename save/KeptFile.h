#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace dominoes {

// What went wrong with a kept file, in the words the player is told.
enum class FileTrouble {
    None,
    Missing,       // there is no such file (reading only)
    NoPermission,  // the file or its folder may not be read or written
    DiskFull,      // no room left on the disk, or the player's quota is used up
    ReadOnlyDisk,  // the folder lies on a disk that cannot be written
    NotAFile,      // a pipe, a device, a socket or a folder stands at that name
    Failed,        // anything else the system refused
};

// The files the program keeps for the player (the game, the statistics, the options), read and
// written so that nothing already kept is ever lost:
// - Only a regular file is opened, after following links (a link to a regular file is fine:
//   it is read and written through, and stays a link). A pipe, a device, a socket or a folder
//   is never opened, read or written, so nothing can block or be overwritten.
// - A write goes to a new file beside the old one, checked at every step (each write, the sync
//   to the disk, the close), and only then takes the old file's place in one rename. When any
//   step fails the new file goes and the old file stays as it was.
// Plain POSIX; the system calls of a write can be replaced, so that tests can make any of
// them fail.
class KeptFile {
public:
    // The system calls a write goes through.
    struct Calls {
        std::function<ssize_t(int, const void*, std::size_t)> write;
        std::function<int(int)> fsync;
        std::function<int(int)> close;
        std::function<int(const char*, const char*)> rename;

        static Calls System();
    };

    struct Contents {
        FileTrouble trouble = FileTrouble::None;
        std::vector<std::uint8_t> bytes;
    };

    // The bytes of the file at `path`, at most `most` of them (a longer file gives `most`
    // bytes and the reader sees it is too long). Never blocks.
    static Contents Read(const std::string& path, std::size_t most);
    // Replaces the file at `path` with `bytes`, making its folder when needed; None when the
    // new file is safely on the disk, else why the old file was left as it is.
    static FileTrouble Write(const std::string& path, const std::vector<std::uint8_t>& bytes,
                             const Calls& calls = Calls::System());
    // Moves the file at `path` aside to `aside` (replacing an older one of that name); only a
    // regular file is moved.
    static bool MoveAside(const std::string& path, const std::string& aside);

    // The trouble an errno value stands for.
    static FileTrouble FromError(int error);
};

// One copy of the program keeps the game at a time: the first one to take this lock, a lock
// file in the folder of the kept files. The system lets it go when the copy ends in any way
// (a crash too), so a lock left by a copy that is gone is simply taken over. A copy that cannot
// take it, because another holds it or because it cannot be had at all, keeps nothing.
class KeepingLock {
public:
    enum class State {
        Held,         // this copy keeps the game
        Busy,         // another running copy holds it
        Unavailable,  // the lock cannot be had: its folder cannot be written, something other
                      // than a regular file (a folder, a link, a pipe) stands at its name, or
                      // the system refuses the lock itself (no locks on that disk)
    };
    // The system call that takes the lock (flock; a test makes it fail).
    using LockCall = std::function<int(int, int)>;

    explicit KeepingLock(const std::string& path, const LockCall& lock = {});
    ~KeepingLock();
    KeepingLock(const KeepingLock&) = delete;
    KeepingLock& operator=(const KeepingLock&) = delete;

    State Taken() const { return state_; }
    // Why the lock is Unavailable (None otherwise).
    FileTrouble Why() const { return why_; }

private:
    void Refuse(FileTrouble why);

    int fd_ = -1;
    State state_ = State::Unavailable;
    FileTrouble why_ = FileTrouble::None;
};

}  // namespace dominoes
