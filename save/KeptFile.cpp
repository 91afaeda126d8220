/*
 * Reads, replaces and moves aside regular files, and takes the lock that lets one copy of the
 * program keep them. A write finds the real file behind the path, fills a temporary file in the
 * same folder, syncs and closes it, then renames it into place; a failure on the way removes the
 * temporary file. System errors come back as a FileTrouble. The lock belongs to an open
 * descriptor, held until the KeepingLock object goes.
 */
#include "KeptFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dominoes {

namespace {

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".", so the result can be opened as a
// folder.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the bytes of `path` are written: the file itself, or the regular file a link leads to,
// so that the link stays. A link that leads nowhere is replaced by the file.
struct Target {
    FileTrouble trouble = FileTrouble::None;
    std::string path;
    bool exists = false;
    mode_t mode = 0600;
};

// The name itself is looked at first and a link followed after, so a link that leads nowhere gives
// back its own name for the rename to replace.
Target TargetOf(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return {FileTrouble::None, path, false};
        return {KeptFile::FromError(errno), path};
    }
    if (S_ISREG(link.st_mode)) return {FileTrouble::None, path, true, link.st_mode & 07777};
    if (!S_ISLNK(link.st_mode)) return {FileTrouble::NotAFile, path};
    struct stat led {};
    if (::stat(path.c_str(), &led) != 0) {
        if (errno == ENOENT) return {FileTrouble::None, path, false};
        return {KeptFile::FromError(errno), path};
    }
    if (!S_ISREG(led.st_mode)) return {FileTrouble::NotAFile, path};
    char resolved[PATH_MAX];
    // The temporary file must lie beside the real file: a rename cannot cross file systems, and
    // one onto the link's name would replace the link.
    if (::realpath(path.c_str(), resolved) == nullptr) return {KeptFile::FromError(errno), path};
    return {FileTrouble::None, resolved, true, led.st_mode & 07777};
}

FileTrouble MakeFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return FileTrouble::None;
    if (error == std::errc::file_exists || error == std::errc::not_a_directory) {
        return FileTrouble::NotAFile;
    }
    return KeptFile::FromError(error.value());
}

}  // namespace

KeptFile::Calls KeptFile::Calls::System() {
    return Calls{
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
}

FileTrouble KeptFile::FromError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileTrouble::DiskFull;
        case EACCES:
        case EPERM:
            return FileTrouble::NoPermission;
        case EROFS:
            return FileTrouble::ReadOnlyDisk;
        case EISDIR:
        case ENOTDIR:
        case ENXIO:
            return FileTrouble::NotAFile;
        case ENOENT:
            return FileTrouble::Missing;
        default:
            return FileTrouble::Failed;
    }
}

KeptFile::Contents KeptFile::Read(const std::string& path, std::size_t most) {
    Contents contents;
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        // A plain file in the middle of the path means nothing can exist below it, which for a
        // reader is the same as no file.
        contents.trouble = errno == ENOTDIR ? FileTrouble::Missing : FromError(errno);
        return contents;
    }
    if (!S_ISREG(before.st_mode)) {
        contents.trouble = FileTrouble::NotAFile;
        return contents;
    }
    // Something else may have taken the name since: opening never waits, and what was opened
    // is checked again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        contents.trouble = FromError(errno);
        return contents;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        contents.trouble = FileTrouble::NotAFile;
        return contents;
    }
    // The spare byte lets the end show without growing the buffer: a 100-byte file gets 101, the
    // first read takes 100 and the next returns 0.
    contents.bytes.resize(std::min<std::size_t>(most, static_cast<std::size_t>(opened.st_size) + 1));
    std::size_t got = 0;
    while (got < most) {
        // Reached when the file holds more than the size it was opened with.
        if (got == contents.bytes.size()) contents.bytes.resize(std::min(most, got * 2 + 4096));
        const ssize_t n = ::read(fd, contents.bytes.data() + got, contents.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            contents.trouble = FromError(errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A failed read gives no bytes at all rather than a part of the file.
    contents.bytes.resize(contents.trouble == FileTrouble::None ? got : 0);
    return contents;
}

FileTrouble KeptFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            const Calls& calls) {
    if (const FileTrouble trouble = MakeFolder(FolderOf(path)); trouble != FileTrouble::None) {
        return trouble;
    }
    const Target target = TargetOf(path);
    if (target.trouble != FileTrouble::None) return target.trouble;

    // For /a/game this makes /a/.game.XXXXXX. mkostemp replaces the X's in this very string, which
    // later names the file for the rename and the unlink.
    std::string temporary = FolderOf(target.path) + "/." + NameOf(target.path) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return FromError(errno);
    // The error is passed by value, before close and unlink can change errno. After a failed close
    // `open` is false, because the descriptor number may already belong to something else.
    auto fail = [&](int error, bool open) {
        if (open) calls.close(fd);
        ::unlink(temporary.c_str());
        return FromError(error);
    };
    // The new file is no more open to others than the old one was.
    if (target.exists) (void)::fchmod(fd, target.mode);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno, true);
        // A write that takes nothing is a disk that takes nothing more.
        if (n == 0) return fail(ENOSPC, true);
        done += static_cast<std::size_t>(n);
    }
    // The bytes must reach the disk before the rename; otherwise a crash could leave the name on a
    // file without its contents.
    if (calls.fsync(fd) != 0) return fail(errno, true);
    if (calls.close(fd) != 0) return fail(errno, false);
    if (calls.rename(temporary.c_str(), target.path.c_str()) != 0) return fail(errno, false);
    // The rename itself reaches the disk with its folder; the new file is in place either way.
    const int folder = ::open(FolderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Nothing from here on is reported as a failure, since the old file has already been replaced.
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return FileTrouble::None;
}

// Gives false as well when nothing is at `path`, or when `aside` lies on another file system.
bool KeptFile::MoveAside(const std::string& path, const std::string& aside) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return false;
    // A link is moved aside itself; the file it leads to stays where it is.
    return ::rename(path.c_str(), aside.c_str()) == 0;
}

KeepingLock::KeepingLock(const std::string& path, const LockCall& lock) {
    if (const FileTrouble trouble = MakeFolder(FolderOf(path)); trouble != FileTrouble::None) {
        Refuse(trouble);
        return;
    }
    // A link at the lock's name is not followed: the lock is a file of our own folder.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                 0600);
    if (fd_ < 0) {
        // ELOOP is how open reports a link refused by O_NOFOLLOW.
        Refuse(errno == ELOOP ? FileTrouble::NotAFile : KeptFile::FromError(errno));
        return;
    }
    struct stat file {};
    if (::fstat(fd_, &file) != 0 || !S_ISREG(file.st_mode)) {
        Refuse(FileTrouble::NotAFile);
        return;
    }
    // LOCK_NB makes a lock held elsewhere answer at once instead of waiting; an empty `lock` means
    // the real flock.
    while ((lock ? lock(fd_, LOCK_EX | LOCK_NB) : ::flock(fd_, LOCK_EX | LOCK_NB)) != 0) {
        if (errno == EINTR) continue;
        // Another copy holding the lock is no trouble, so Refuse is passed by and Why() stays
        // None.
        if (errno == EWOULDBLOCK) {
            ::close(fd_);
            fd_ = -1;
            state_ = State::Busy;
            return;
        }
        Refuse(KeptFile::FromError(errno));
        return;
    }
    // The descriptor stays open from here, as closing it gives the lock up; the destructor does
    // that and leaves the file in place.
    state_ = State::Held;
}

void KeepingLock::Refuse(FileTrouble why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::Unavailable;
    // Unavailable must come with a reason that fits, so None and Missing, which is meant for
    // reading, become Failed.
    why_ = why == FileTrouble::None || why == FileTrouble::Missing ? FileTrouble::Failed : why;
}

KeepingLock::~KeepingLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace dominoes
