// The kept files on a disk that fails: every step of a write that fails leaves the old file as
// it was, with the trouble named; only regular files are ever opened (links to them are fine);
// a file that may not be read is left alone; one copy holds the lock at a time, and the lock
// of a copy that is gone is taken over.
#include "KeptFile.h"
#include "LockHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dominoes {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A fresh folder of the test's own.
class Folder {
public:
    Folder() {
        char name[] = "/tmp/kept-file-test.XXXXXX";
        path_ = ::mkdtemp(name);
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::string Path() const { return path_; }
    // The names in the folder, the temporary files of a write included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs `body` as a user who is not the owner of the files (root reads everything), in a child
// process; the child's exit status is what `body` returns.
int AsAnotherUser(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST(KeptFileTest, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    Folder folder;
    const std::string path = folder / "sub/game.sav";
    EXPECT_EQ(KeptFile::Write(path, Of("first")), FileTrouble::None) << "its folder is made";
    EXPECT_EQ(KeptFile::Write(path, Of("second, longer")), FileTrouble::None);
    EXPECT_EQ(Contents(path), "second, longer");
    const KeptFile::Contents read = KeptFile::Read(path, 100);
    EXPECT_EQ(read.trouble, FileTrouble::None);
    EXPECT_EQ(read.bytes, Of("second, longer"));
    EXPECT_EQ(KeptFile::Read(path, 6).bytes, Of("second")) << "reading stops at the bound";
    EXPECT_EQ(KeptFile::Read(folder / "none", 100).trouble, FileTrouble::Missing);
    EXPECT_EQ(fs::directory_iterator(folder / "sub")->path().filename(), "game.sav")
        << "no temporary file is left";
}

// Each step of a write failing in its own way: the old file stays, byte for byte, no temporary
// file is left, and the trouble says why.
TEST(KeptFileTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(KeptFile::Calls&)> fault;
        FileTrouble trouble;
    };
    const auto failing = [](int error) {
        return [error](auto&&...) {
            errno = error;
            return -1;
        };
    };
    const Case cases[] = {
        {"disk full at the first write",
         [&](KeptFile::Calls& c) { c.write = failing(ENOSPC); }, FileTrouble::DiskFull},
        {"quota used up", [&](KeptFile::Calls& c) { c.write = failing(EDQUOT); },
         FileTrouble::DiskFull},
        {"a short write, then a full disk",
         [&](KeptFile::Calls& c) {
             auto calls = std::make_shared<int>(0);
             c.write = [calls](int fd, const void* data, std::size_t size) -> ssize_t {
                 if (++*calls == 1) return ::write(fd, data, std::min<std::size_t>(size, 3));
                 errno = ENOSPC;
                 return -1;
             };
         },
         FileTrouble::DiskFull},
        {"a write that takes nothing",
         [&](KeptFile::Calls& c) { c.write = [](int, const void*, std::size_t) -> ssize_t { return 0; }; },
         FileTrouble::DiskFull},
        {"interrupted writes go on",
         [&](KeptFile::Calls& c) {
             auto calls = std::make_shared<int>(0);
             c.write = [calls](int fd, const void* data, std::size_t size) -> ssize_t {
                 if (++*calls % 2 == 1) {
                     errno = EINTR;
                     return -1;
                 }
                 return ::write(fd, data, std::min<std::size_t>(size, 2));
             };
         },
         FileTrouble::None},
        {"the sync to the disk fails", [&](KeptFile::Calls& c) { c.fsync = failing(EIO); },
         FileTrouble::Failed},
        {"the sync finds the disk full", [&](KeptFile::Calls& c) { c.fsync = failing(ENOSPC); },
         FileTrouble::DiskFull},
        {"the close reports the quota",
         [&](KeptFile::Calls& c) {
             c.close = [](int fd) {
                 ::close(fd);
                 errno = EDQUOT;
                 return -1;
             };
         },
         FileTrouble::DiskFull},
        {"the rename is refused", [&](KeptFile::Calls& c) { c.rename = failing(EACCES); },
         FileTrouble::NoPermission},
        {"the disk became read-only", [&](KeptFile::Calls& c) { c.rename = failing(EROFS); },
         FileTrouble::ReadOnlyDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        const std::string path = folder / "statistics.dat";
        Put(path, "the old statistics");
        KeptFile::Calls calls = KeptFile::Calls::System();
        c.fault(calls);
        EXPECT_EQ(KeptFile::Write(path, Of("the new statistics, longer"), calls), c.trouble);
        EXPECT_EQ(Contents(path), c.trouble == FileTrouble::None ? "the new statistics, longer"
                                                                  : "the old statistics");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"statistics.dat"});
    }
}

// What may stand at the name of a kept file: only a regular file, or a link to one, is read or
// written; a pipe (which would block the program for good), a device, a socket or a folder is
// never opened, and stays as it was.
TEST(KeptFileTest, OnlyRegularFilesAreOpenedLinksToThemAreFollowed) {
    Folder folder;
    Put(folder / "real.conf", "zoom=150\n");
    ASSERT_EQ(::symlink((folder / "real.conf").c_str(), (folder / "linked.conf").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink((folder / "pipe").c_str(), (folder / "link-to-pipe").c_str()), 0);
    fs::create_directory(folder / "folder");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder / "socket";
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A device node of the test's own making, where the system allows it (a copy of the null
    // device, in the test's folder); never a device of the system's.
    const bool device = ::mknod((folder / "device").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    if (device) {
        ASSERT_EQ(::symlink((folder / "device").c_str(), (folder / "link-to-device").c_str()), 0);
    }

    std::vector<std::string> refused = {"pipe", "link-to-pipe", "folder", "socket"};
    if (device) refused.insert(refused.end(), {"device", "link-to-device"});
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KeptFile::Read(folder / name, 100).trouble, FileTrouble::NotAFile);
        EXPECT_EQ(KeptFile::Write(folder / name, Of("x")), FileTrouble::NotAFile);
        EXPECT_FALSE(KeptFile::MoveAside(folder / name, folder / (name + ".bad")));
    }
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-pipe"));
    EXPECT_TRUE(fs::is_socket(folder / "socket"));
    if (device) {
        EXPECT_TRUE(fs::is_character_file(folder / "device"));
    }
    ::close(sock);

    // Through a link to a regular file: read, written, and the link stays a link.
    EXPECT_EQ(KeptFile::Read(folder / "linked.conf", 100).bytes, Of("zoom=150\n"));
    EXPECT_EQ(KeptFile::Write(folder / "linked.conf", Of("zoom=200\n")), FileTrouble::None);
    EXPECT_TRUE(fs::is_symlink(folder / "linked.conf"));
    EXPECT_EQ(Contents(folder / "real.conf"), "zoom=200\n");
    // A link that leads nowhere is replaced by the file.
    ASSERT_EQ(::symlink((folder / "gone").c_str(), (folder / "dangling").c_str()), 0);
    EXPECT_EQ(KeptFile::Write(folder / "dangling", Of("new")), FileTrouble::None);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "dangling")));
    EXPECT_FALSE(fs::exists(folder / "gone"));
}

// A file that may not be read, or a folder that may not be written: the trouble is named, and
// the file is left as it was.
TEST(KeptFileTest, WithoutPermissionNothingIsReadOrWrittenAndTheFileStays) {
    Folder folder;
    ::chmod(folder.Path().c_str(), 0755);
    const std::string path = folder / "game.sav";
    Put(path, "a good game");
    ::chmod(path.c_str(), 0600);
    // Root may read and write anything: the other user is nobody. Any other user takes the
    // permissions away from itself.
    if (::geteuid() != 0) {
        ::chmod(path.c_str(), 0);
        ::chmod(folder.Path().c_str(), 0555);
    }
    EXPECT_EQ(AsAnotherUser([&] {
                  const KeptFile::Contents read = KeptFile::Read(path, 100);
                  return read.trouble == FileTrouble::NoPermission && read.bytes.empty() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(AsAnotherUser([&] {
                  return KeptFile::Write(path, Of("another game")) == FileTrouble::NoPermission ? 0 : 1;
              }),
              0);
    EXPECT_EQ(AsAnotherUser([&] {
                  return KeptFile::Write(folder / "new/statistics.dat", Of("x")) ==
                                 FileTrouble::NoPermission
                             ? 0
                             : 1;
              }),
              0);
    ::chmod(folder.Path().c_str(), 0755);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(Contents(path), "a good game");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game.sav"});
}

// A real full disk: a small file system of the test's own (in a mount namespace of a child
// process, where the system allows one), filled up. The write fails as a full disk, and the
// old file is whole.
TEST(KeptFileTest, OnAFullFileSystemTheOldFileStaysWhole) {
    Folder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() != 0 && ::unshare(CLONE_NEWUSER) != 0) ::_exit(77);
        if (::unshare(CLONE_NEWNS) != 0) ::_exit(77);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(77);
        if (::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(77);
        const std::string path = folder / "game.sav";
        const std::string old(10000, 'o');
        if (KeptFile::Write(path, Of(old)) != FileTrouble::None) ::_exit(2);
        // The rest of the disk taken by something else.
        const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'f');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        ::close(filler);
        if (KeptFile::Write(path, Of(std::string(20000, 'n'))) != FileTrouble::DiskFull) ::_exit(3);
        if (Contents(path) != old) ::_exit(4);
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename();
            if (name != "game.sav" && name != "filler") ::_exit(6);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no file system of the test's own can be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the first write failed, 3: the full disk was not told, "
                                         "4: the old file changed, 6: a temporary file was left";
}

TEST(KeptFileTest, ErrorsAreNamedForThePlayer) {
    const std::pair<int, FileTrouble> cases[] = {
        {ENOSPC, FileTrouble::DiskFull},    {EDQUOT, FileTrouble::DiskFull},
        {EFBIG, FileTrouble::DiskFull},     {EACCES, FileTrouble::NoPermission},
        {EPERM, FileTrouble::NoPermission}, {EROFS, FileTrouble::ReadOnlyDisk},
        {EISDIR, FileTrouble::NotAFile},    {ENOENT, FileTrouble::Missing},
        {EIO, FileTrouble::Failed},
    };
    for (const auto& [error, trouble] : cases) EXPECT_EQ(KeptFile::FromError(error), trouble) << error;
}

// One copy holds the lock; while another process holds it, it is busy; once that process is
// gone (killed, never letting it go by itself), the lock is taken over.
TEST(KeptFileTest, OneCopyHoldsTheLockAndALockLeftByACopyThatIsGoneIsTakenOver) {
    Folder folder;
    const std::string path = folder / "dominoes.lock";
    testing::LockHolder holder(path);
    ASSERT_TRUE(holder.Holds());
    {
        KeepingLock second(path);
        EXPECT_EQ(second.Taken(), KeepingLock::State::Busy);
    }
    holder.Kill();
    {
        KeepingLock again(path);
        EXPECT_EQ(again.Taken(), KeepingLock::State::Held);
        KeepingLock meanwhile(path);
        EXPECT_EQ(meanwhile.Taken(), KeepingLock::State::Busy) << "even within one process";
    }
    EXPECT_EQ(KeepingLock(path).Taken(), KeepingLock::State::Held) << "let go when it ends";
    // A lock file that is not a regular file is never opened.
    ASSERT_EQ(::mkfifo((folder / "pipe.lock").c_str(), 0600), 0);
    EXPECT_EQ(KeepingLock(folder / "pipe.lock").Taken(), KeepingLock::State::Unavailable);
}

// A lock that cannot be had is told apart from a busy one, with the reason: something other than
// a regular file at its name (a link is not followed), or a disk whose system refuses locks.
TEST(KeptFileTest, ALockThatCannotBeHadSaysWhy) {
    Folder folder;
    const std::string file = folder / "file";
    ASSERT_EQ(KeptFile::Write(file, {1}), FileTrouble::None);
    ASSERT_EQ(::mkdir((folder / "folder.lock").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(file.c_str(), (folder / "link.lock").c_str()), 0);
    ASSERT_EQ(::symlink((folder / "loop.lock").c_str(), (folder / "loop.lock").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe.lock").c_str(), 0600), 0);
    const KeepingLock::LockCall noLocks = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    const struct {
        const char* name;
        KeepingLock::LockCall call;
        FileTrouble why;
    } cases[] = {
        {"folder.lock", {}, FileTrouble::NotAFile}, {"link.lock", {}, FileTrouble::NotAFile},
        {"loop.lock", {}, FileTrouble::NotAFile},   {"pipe.lock", {}, FileTrouble::NotAFile},
        {"new.lock", noLocks, FileTrouble::Failed},
    };
    for (const auto& c : cases) {
        const KeepingLock lock(folder / c.name, c.call);
        EXPECT_EQ(lock.Taken(), KeepingLock::State::Unavailable) << c.name;
        EXPECT_EQ(lock.Why(), c.why) << c.name;
    }
    const KeepingLock held(folder / "held.lock");
    EXPECT_EQ(held.Taken(), KeepingLock::State::Held);
    EXPECT_EQ(held.Why(), FileTrouble::None);
    // Held once the system takes it; a lock the system says is taken is busy, with no trouble.
    const KeepingLock busy(folder / "held.lock");
    EXPECT_EQ(busy.Taken(), KeepingLock::State::Busy);
    EXPECT_EQ(busy.Why(), FileTrouble::None);
    EXPECT_EQ(KeptFile::Read(file, 10).bytes, std::vector<std::uint8_t>{1}) << "the file a link led to is untouched";
}

}  // namespace
}  // namespace dominoes
