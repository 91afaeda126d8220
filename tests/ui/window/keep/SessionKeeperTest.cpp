// What the window version keeps when the disk or the folders misbehave: each click is kept
// before its message boxes show, a match counts once even when its click is made again after a
// crash, a write that fails is told once on the table while play goes on, odd files at the
// names of the kept files are left alone, and only one copy keeps the game.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameStatistics.h"
#include "KeptFile.h"
#include "KeptTable.h"
#include "LockHolder.h"
#include "PlayerFolders.h"
#include "SavedGame.h"
#include "keep/Settings.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// The saved game as the run would write it now.
QByteArray SavedNow(KeptTable& run) {
    const auto bytes = SavedGame::Encode(run.Keeper().SavedNow()).value();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The game of a file, with the frames the table will show once the whole click is told.
SavedGame GameIn(const QByteArray& file) {
    const auto loaded = SavedGame::Decode(
        {reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())});
    EXPECT_TRUE(loaded.game.has_value()) << loaded.problem;
    return loaded.game.value_or(SavedGame{});
}

std::uint32_t MatchesWon(KeptTable& run) {
    const Options& o = run.Driver().State().options;
    return run.Keeper().Stats().Numbers().Of(o.version, o.skill).matchesWon;
}

QString Translated(const char* text) { return QString::fromLatin1(text); }

// Writes through calls that fail as a full disk does.
KeptFile::Calls DiskFull() {
    KeptFile::Calls calls = KeptFile::Calls::System();
    calls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    return calls;
}

TEST(SessionKeeperTest, EachClickIsKeptBeforeAnyOfItsMessageBoxesShows) {
    PlayerFolders folders;
    KeptTable run(5);
    int boxes = 0;
    run.Driver().WhileBoxUp([&](const ShownMessage& box) {
        SCOPED_TRACE(box.title.toStdString());
        ++boxes;
        // The whole answer has run: what a crash now leaves is the game after the click (the
        // frames on the table follow as the click is told).
        const SavedGame kept = GameIn(folders.ReadData(PlayerFiles::kGame));
        SavedGame now = run.Keeper().SavedNow();
        now.computerLast = kept.computerLast;
        now.playerLast = kept.playerLast;
        EXPECT_EQ(kept, now);
    });
    for (int i = 0; i < 400 && boxes < 8; ++i) run.Driver().MakeMove();
    EXPECT_GE(boxes, 8) << "the opening box, match ends and refusals were seen";
}

// The program dies after the statistics counted a won match and before the game was written:
// the game taken up is the one before the winning click. Made again, that click ends the same
// match, which is not counted again; the next match won counts.
TEST(SessionKeeperTest, AMatchWonCountsOnceWhenItsClickIsMadeAgainAfterACrash) {
    PlayerFolders folders;
    QByteArray beforeWin;
    std::uint32_t won = 0;
    {
        KeptTable run(21);
        for (int i = 0; i < 600 && beforeWin.isEmpty(); ++i) {
            const QByteArray before = folders.ReadData(PlayerFiles::kGame);
            const std::uint32_t earlier = MatchesWon(run);
            run.Driver().MakeMove();
            if (MatchesWon(run) > earlier) {
                beforeWin = before;
                won = MatchesWon(run);
            }
        }
    }
    ASSERT_FALSE(beforeWin.isEmpty()) << "the player won no match";
    folders.WriteData(PlayerFiles::kGame, beforeWin);

    KeptTable again(22);
    ASSERT_EQ(again.Started(), GameKeeper::Start::Resumed);
    ASSERT_EQ(MatchesWon(again), won);
    again.Driver().MakeMove();
    EXPECT_EQ(MatchesWon(again), won) << "the same match counted twice";
    const QByteArray file = folders.ReadData(PlayerFiles::kStatistics);
    const auto kept = GameStatistics::Decode(
        {reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())});
    ASSERT_TRUE(kept.statistics.has_value());
    EXPECT_EQ(*kept.statistics, again.Keeper().Stats().Numbers());
    for (int i = 0; i < 600 && MatchesWon(again) == won; ++i) again.Driver().MakeMove();
    EXPECT_EQ(MatchesWon(again), won + 1) << "the next match won counts";
}

// A full disk: the old game stays on the disk, one sentence on the table says so (no message
// box), play goes on, a new table window says it too, and the first write that succeeds again
// takes the sentence away and keeps the game as it stands.
TEST(SessionKeeperTest, AWriteThatFailsIsToldOnTheTableUntilAWriteSucceeds) {
    PlayerFolders folders;
    KeptTable run(7);
    TableDriver& d = run.Driver();
    d.PickOne();
    const QByteArray kept = folders.ReadData(PlayerFiles::kGame);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_TRUE(d.Table()->KeepingLabel()->isHidden());

    run.Keeper().Files().SetCalls(DiskFull());
    const std::size_t boxes = d.Messages().size();
    d.PickOne();
    const QString full = Translated(SessionKeeper::kGameNotKept).arg(QStringLiteral("the disk is full"));
    EXPECT_EQ(d.View().KeepingNotice(), full);
    EXPECT_EQ(d.Table()->KeepingLabel()->text(), full);
    EXPECT_FALSE(d.Table()->KeepingLabel()->isHidden());
    EXPECT_EQ(folders.ReadData(PlayerFiles::kGame), kept) << "the old game is whole";
    for (int i = 0; i < 3; ++i) d.MakeMove();
    EXPECT_EQ(d.Messages().size(), boxes + 1) << "only the game's own opening box";
    d.Choose(Menu::mnuNew);
    EXPECT_EQ(d.Table()->KeepingLabel()->text(), full) << "a new table window says it too";
    EXPECT_FALSE(d.Table()->KeepingLabel()->isHidden());
    EXPECT_EQ(folders.ReadData(PlayerFiles::kGame), kept);

    run.Keeper().Files().SetCalls(KeptFile::Calls::System());
    d.PickOne();
    EXPECT_TRUE(d.View().KeepingNotice().isEmpty());
    EXPECT_TRUE(d.Table()->KeepingLabel()->isHidden());
    EXPECT_EQ(folders.ReadData(PlayerFiles::kGame), SavedNow(run));
}

// Something other than a readable regular file at the name of a kept file: the program starts
// at once (a pipe would block it for good), says in one sentence what it does without that
// file, plays, and never opens, moves or writes over it.
TEST(SessionKeeperTest, OddFilesAtTheNamesOfKeptFilesAreLeftAloneWithOneSentence) {
    enum class Odd { Pipe, Folder, LinkToPipe, Unreadable };
    const struct {
        const char* name;
        QString file;  // in the data folder, or "conf" for the options file
        Odd odd;
        const char* sentence;
        const char* why;
    } cases[] = {
        {"the game a pipe", PlayerFiles::kGame, Odd::Pipe, SessionKeeper::kGameUnreadable, "not a regular file"},
        {"the game a folder", PlayerFiles::kGame, Odd::Folder, SessionKeeper::kGameUnreadable, "not a regular file"},
        {"the game without permission", PlayerFiles::kGame, Odd::Unreadable, SessionKeeper::kGameUnreadable, "no permission"},
        {"the statistics a pipe", PlayerFiles::kStatistics, Odd::Pipe, SessionKeeper::kStatisticsUnreadable,
         "not a regular file"},
        {"the options a pipe", QStringLiteral("conf"), Odd::Pipe, SessionKeeper::kOptionsUnreadable, "not a regular file"},
        {"the options a link to a pipe", QStringLiteral("conf"), Odd::LinkToPipe, SessionKeeper::kOptionsUnreadable,
         "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.odd == Odd::Unreadable && ::geteuid() == 0) continue;  // root reads everything
        PlayerFolders folders;
        folders.WriteData(QStringLiteral("placeholder"), QByteArray("x"));
        const QString path = c.file == QStringLiteral("conf") ? Settings().FileName() : folders.DataFile(c.file);
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray native = QFile::encodeName(path);
        switch (c.odd) {
            case Odd::Pipe: ASSERT_EQ(::mkfifo(native.constData(), 0600), 0); break;
            case Odd::Folder: ASSERT_TRUE(QDir().mkpath(path)); break;
            case Odd::LinkToPipe: {
                const QByteArray pipe = QFile::encodeName(folders.Root() + QStringLiteral("/pipe"));
                ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
                ASSERT_EQ(::symlink(pipe.constData(), native.constData()), 0);
                break;
            }
            case Odd::Unreadable:
                folders.WriteData(c.file, QByteArray("a game"));
                ASSERT_EQ(::chmod(native.constData(), 0), 0);
                break;
        }
        struct stat before {};
        ASSERT_EQ(::lstat(native.constData(), &before), 0);
        {
            KeptTable run(3);
            TableDriver& d = run.Driver();
            bool told = false;
            for (const ShownMessage& m : d.Messages()) {
                told = told || m.text == Translated(c.sentence).arg(QLatin1String(c.why));
            }
            EXPECT_TRUE(told) << (d.LastMessage() ? d.LastMessage()->text.toStdString() : "no message");
            // Play goes on, with every option and a new deal.
            d.PickHand();
            d.MakeMove();
            d.Choose(Menu::mnuBigSix);
            d.PickOne();
            EXPECT_TRUE(d.Differences().isEmpty());
        }
        struct stat after {};
        ASSERT_EQ(::lstat(native.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the odd file was replaced";
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bad")));
    }
}

// The options file may be a link to a file kept elsewhere (a folder of dotfiles): the options
// are read through it and written through it, and it stays a link.
TEST(SessionKeeperTest, AnOptionsFileThatIsALinkStaysALink) {
    PlayerFolders folders;
    const QString real = folders.Root() + QStringLiteral("/dotfiles/dominoes.conf");
    QDir().mkpath(QFileInfo(real).path());
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[options]\nzoom=150\n");
    }
    const QString link = Settings().FileName();
    QDir().mkpath(QFileInfo(link).path());
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(Settings().Choices().zoom, 150);
    WindowChoices larger = Settings().Choices();
    larger.zoom = 200;
    Settings().SetChoices(larger);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Settings().Choices().zoom, 200);
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("zoom=200"));
}

// While another running copy holds the lock, this copy plays, says so once, and writes no game
// and no statistics; once that copy is gone (killed), the next start keeps the game again.
TEST(SessionKeeperTest, WhileAnotherCopyRunsThisOneKeepsNothingAndSaysSo) {
    PlayerFolders folders;
    folders.WriteData(QStringLiteral("placeholder"), QByteArray("x"));
    const std::string lockPath = QFile::encodeName(folders.DataFile(PlayerFiles::kLock)).toStdString();
    testing::LockHolder other(lockPath);
    ASSERT_TRUE(other.Holds());
    {
        KeptTable second(4);
        TableDriver& d = second.Driver();
        int told = 0;
        for (const ShownMessage& m : d.Messages()) told += m.text == Translated(SessionKeeper::kAnotherCopy) ? 1 : 0;
        EXPECT_EQ(told, 1);
        for (int i = 0; i < 30; ++i) d.MakeMove();
        EXPECT_FALSE(QFile::exists(folders.DataFile(PlayerFiles::kGame)));
        EXPECT_FALSE(QFile::exists(folders.DataFile(PlayerFiles::kStatistics)));
        EXPECT_TRUE(d.View().KeepingNotice().isEmpty()) << "said once, at start";
    }
    other.Kill();
    KeptTable next(5);
    for (const ShownMessage& m : next.Driver().Messages()) {
        EXPECT_NE(m.text, Translated(SessionKeeper::kAnotherCopy));
    }
    next.Driver().PickOne();
    EXPECT_EQ(folders.ReadData(PlayerFiles::kGame), SavedNow(next));
}

// A copy that cannot take the lock keeps nothing: while another copy holds it, and when the lock
// cannot be had at all (something other than a file at its name, or a disk without locks), the
// copy plays, says so once in the sentence of its case, and writes no game, no statistics and no
// options, even as options are chosen and the program ends; what stands at the lock's name is
// left as it is.
TEST(SessionKeeperTest, ACopyWithoutTheLockWritesNoFileAndSaysWhyOnce) {
    enum class Lock { Busy, Folder, Link, Loop, Pipe, NoLocks };
    const struct {
        const char* name;
        Lock lock;
        const char* sentence;
        const char* why;
    } cases[] = {
        {"another copy holds it", Lock::Busy, SessionKeeper::kAnotherCopy, ""},
        {"a folder at its name", Lock::Folder, SessionKeeper::kLockUnavailable, "not a regular file"},
        {"a link to a file at its name", Lock::Link, SessionKeeper::kLockUnavailable, "not a regular file"},
        {"a link to itself at its name", Lock::Loop, SessionKeeper::kLockUnavailable, "not a regular file"},
        {"a pipe at its name", Lock::Pipe, SessionKeeper::kLockUnavailable, "not a regular file"},
        {"a disk without locks", Lock::NoLocks, SessionKeeper::kLockUnavailable, "the system refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerFolders folders;
        folders.WriteData(QStringLiteral("placeholder"), QByteArray("x"));
        const QByteArray lock = QFile::encodeName(folders.DataFile(PlayerFiles::kLock));
        std::optional<testing::LockHolder> other;
        switch (c.lock) {
            case Lock::Busy:
                other.emplace(lock.toStdString());
                ASSERT_TRUE(other->Holds());
                break;
            case Lock::Folder: ASSERT_EQ(::mkdir(lock.constData(), 0700), 0); break;
            case Lock::Link:
                folders.WriteData(QStringLiteral("elsewhere"), QByteArray());
                ASSERT_EQ(::symlink(QFile::encodeName(folders.DataFile(QStringLiteral("elsewhere"))).constData(),
                                    lock.constData()), 0);
                break;
            case Lock::Loop: ASSERT_EQ(::symlink(lock.constData(), lock.constData()), 0); break;
            case Lock::Pipe: ASSERT_EQ(::mkfifo(lock.constData(), 0600), 0); break;
            case Lock::NoLocks: break;
        }
        struct stat before {};
        const bool stood = ::lstat(lock.constData(), &before) == 0;
        const QString options = Settings().FileName();
        {
            KeptTable run(4, [&](SessionKeeper& keeper) {
                if (c.lock != Lock::NoLocks) return;
                keeper.Files().SetLockCall([](int, int) {
                    errno = ENOLCK;
                    return -1;
                });
            });
            TableDriver& d = run.Driver();
            const QString sentence = c.lock == Lock::Busy ? Translated(c.sentence)
                                                          : Translated(c.sentence).arg(QLatin1String(c.why));
            int told = 0;
            for (const ShownMessage& m : d.Messages()) told += m.text == sentence ? 1 : 0;
            EXPECT_EQ(told, 1) << (d.LastMessage() ? d.LastMessage()->text.toStdString() : "no message");
            for (int i = 0; i < 30; ++i) d.MakeMove();
            d.Choose(Menu::mnuBigSix);
            d.Table()->ViewAction("mnuZoomIn")->trigger();
            d.PickOne();
            EXPECT_TRUE(d.View().KeepingNotice().isEmpty()) << "said once, at start";
            EXPECT_FALSE(QFile::exists(folders.DataFile(PlayerFiles::kGame)));
            EXPECT_FALSE(QFile::exists(folders.DataFile(PlayerFiles::kStatistics)));
        }
        EXPECT_FALSE(QFile::exists(options)) << "the options were written";
        EXPECT_FALSE(QFile::exists(folders.DataFile(PlayerFiles::kGame)));
        struct stat after {};
        if (stood) {
            ASSERT_EQ(::lstat(lock.constData(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "what stood at the lock's name was replaced";
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
    }
}

}  // namespace
}  // namespace dominoes
