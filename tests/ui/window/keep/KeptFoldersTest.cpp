// Where the kept files live: the folders are found from the environment's bytes and the files
// are read and written at those bytes, so a home folder whose name is not UTF-8 keeps the
// player's own game and statistics; a relative place is ignored, a home folder missing from the
// environment is the password database's, and with no home folder at all nothing is kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "KeptFile.h"
#include "KeptTable.h"
#include "PlayerFolders.h"
#include "SavedGame.h"
#include "keep/KeptFolders.h"
#include "keep/Settings.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Variables of the environment set (or unset: none) for one test, and put back afterwards.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            old_[name] = old == nullptr ? std::nullopt : std::optional<std::string>(old);
            Set(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : old_) Set(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    std::map<std::string, std::optional<std::string>> old_;
};

// A fresh folder whose name holds bytes that are not UTF-8, gone afterwards.
class OddlyNamedFolder {
public:
    OddlyNamedFolder() {
        std::string name = "/tmp/dominoes-home-\xff\xfe\x80-XXXXXX";
        if (::mkdtemp(name.data()) != nullptr) path_ = name;
    }
    ~OddlyNamedFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::vector<std::uint8_t> Vector(const QByteArray& bytes) { return std::vector<std::uint8_t>(bytes.begin(), bytes.end()); }

TEST(KeptFoldersTest, TheFoldersAreTheEnvironmentsBytes) {
    const std::string home = "/home/jos\xe9";  // Latin-1, as an old system may have named it
    const KeptFolders folders = KeptFolders::Of(
        [&](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "HOME") return home;
            return std::nullopt;
        },
        [] { return std::optional<std::string>("/root"); });
    EXPECT_EQ(folders.DataHome(), home + "/.local/share");
    EXPECT_EQ(folders.ConfigHome(), home + "/.config");
}

// The places as the base directory rules give them, with the password database's home folder
// where the environment has none.
TEST(KeptFoldersTest, ThePlacesFollowTheBaseDirectoryRules) {
    using Value = std::optional<std::string>;
    const Value none;
    const struct {
        const char* name;
        Value home, data, config, userHome;
        Value wantData, wantConfig;
    } cases[] = {
        {"the home folder", "/home/ana", none, none, "/home/db", "/home/ana/.local/share", "/home/ana/.config"},
        {"absolute places", "/home/ana", "/data", "/conf", none, "/data", "/conf"},
        {"a relative data place", "/home/ana", "data", "/conf", none, "/home/ana/.local/share", "/conf"},
        {"a relative configuration place", "/home/ana", "/data", "./conf", none, "/data", "/home/ana/.config"},
        {"empty places", "/home/ana", "", "", none, "/home/ana/.local/share", "/home/ana/.config"},
        {"no HOME", none, none, none, "/home/db", "/home/db/.local/share", "/home/db/.config"},
        {"an empty HOME", "", none, none, "/home/db", "/home/db/.local/share", "/home/db/.config"},
        {"a relative HOME", "ana", none, none, "/home/db", "/home/db/.local/share", "/home/db/.config"},
        {"no home folder anywhere", none, none, none, none, none, none},
        {"an empty home folder in the database", "", none, none, "", none, none},
        {"no home folder, absolute places", none, "/data", "/conf", none, "/data", "/conf"},
        {"no home folder, one place", none, "/data", "conf", none, "/data", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KeptFolders folders = KeptFolders::Of(
            [&](const char* name) -> Value {
                const std::string variable = name;
                if (variable == "HOME") return c.home;
                if (variable == "XDG_DATA_HOME") return c.data;
                if (variable == "XDG_CONFIG_HOME") return c.config;
                return none;
            },
            [&] { return c.userHome; });
        EXPECT_EQ(folders.DataHome(), c.wantData);
        EXPECT_EQ(folders.ConfigHome(), c.wantConfig);
        EXPECT_EQ(folders.Found(), c.wantData && c.wantConfig);
    }
    // The system's own user has a home folder in the database.
    const Value own = KeptFolders::HomeOfUser();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->front(), '/');
}

// A game and statistics kept under a home folder whose name is not UTF-8 are taken up again and
// kept on there; nothing is written to a look-alike folder with U+FFFD in its name.
TEST(KeptFoldersTest, AHomeWhoseNameIsNotUtf8KeepsThePlayersOwnFiles) {
    PlayerFolders folders;
    QByteArray game;
    QByteArray statistics;
    SavedGame before;
    {
        KeptTable first(11);
        for (int i = 0; i < 20; ++i) first.Driver().MakeMove();
        game = folders.ReadData(PlayerFiles::kGame);
        statistics = folders.ReadData(PlayerFiles::kStatistics);
        before = SavedGame::Of(first.Driver().Engine());
    }
    ASSERT_FALSE(game.isEmpty());
    ASSERT_FALSE(statistics.isEmpty());
    OddlyNamedFolder home;
    ASSERT_FALSE(home.Path().empty());
    const std::string data = home.Path() + "/.local/share/dominoes/";
    ASSERT_EQ(KeptFile::Write(data + "game.sav", Vector(game)), FileTrouble::None);
    ASSERT_EQ(KeptFile::Write(data + "statistics.dat", Vector(statistics)), FileTrouble::None);
    ASSERT_EQ(KeptFile::Write(home.Path() + "/.config/dominoes/dominoes.conf", Vector("[options]\nzoom=150\n")),
              FileTrouble::None);
    const std::string lookAlike = QFile::encodeName(QFile::decodeName(home.Path().c_str())).toStdString();
    ASSERT_NE(lookAlike, home.Path());

    ScopedEnvironment environment({{"HOME", home.Path()}, {"XDG_DATA_HOME", std::nullopt}, {"XDG_CONFIG_HOME", std::nullopt}});
    {
        KeptTable again(12);
        ASSERT_EQ(again.Started(), GameKeeper::Start::Resumed);
        EXPECT_TRUE(SavedGame::Of(again.Driver().Engine()) == before);
        EXPECT_EQ(again.Keeper().Stats().Numbers().Encode(), Vector(statistics)) << "the statistics were not read";
        EXPECT_EQ(again.Keeper().Remembered().Choices().zoom, 150) << "the options were not read";
        again.Driver().MakeMove();
        const auto kept = KeptFile::Read(data + "game.sav", PlayerFiles::kMaxRead);
        ASSERT_EQ(kept.trouble, FileTrouble::None);
        EXPECT_EQ(Bytes(kept.bytes), Bytes(SavedGame::Encode(again.Keeper().SavedNow()).value()));
    }
    std::error_code error;
    EXPECT_FALSE(std::filesystem::exists(lookAlike, error)) << "a look-alike home folder was made";
}

// A relative XDG_DATA_HOME or XDG_CONFIG_HOME is not taken against the folder the program was
// started in: the files go to the places under the home folder.
TEST(KeptFoldersTest, RelativePlacesAreIgnored) {
    PlayerFolders folders;
    const QString relative = QStringLiteral("relative-place-of-a-test");
    ASSERT_FALSE(QDir::current().exists(relative));
    const std::string home = QFile::encodeName(folders.Root()).toStdString();
    ScopedEnvironment environment({{"HOME", home},
                                   {"XDG_DATA_HOME", relative.toStdString() + "/data"},
                                   {"XDG_CONFIG_HOME", relative.toStdString() + "/config"}});
    {
        KeptTable run(3);
        run.Driver().PickOne();
        run.Driver().Choose(Menu::mnuBigSix);
        run.Driver().PickOne();
    }
    EXPECT_FALSE(QDir::current().exists(relative)) << "files were kept against the working folder";
    QDir(QDir::current().filePath(relative)).removeRecursively();
    EXPECT_TRUE(QFile::exists(folders.Root() + QStringLiteral("/.local/share/dominoes/game.sav")));
    EXPECT_TRUE(QFile::exists(folders.Root() + QStringLiteral("/.config/dominoes/dominoes.conf")));
}

// With no home folder at all (none in the environment, none in the password database) the
// program plays without keeping anything, and says so once.
TEST(KeptFoldersTest, WithNoHomeFolderNothingIsKeptAndThatIsSaidOnce) {
    PlayerFolders folders;
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const KeptFolders nowhere = KeptFolders::Of([](const char*) { return std::optional<std::string>(); },
                                                [] { return std::optional<std::string>(); });
    {
        KeptTable run(3, nowhere);
        TableDriver& d = run.Driver();
        int told = 0;
        for (const ShownMessage& m : d.Messages()) told += m.text == QString::fromLatin1(SessionKeeper::kNoPlace) ? 1 : 0;
        EXPECT_EQ(told, 1);
        for (int i = 0; i < 30; ++i) d.MakeMove();
        d.Choose(Menu::mnuBigSix);
        d.Table()->ViewAction("mnuZoomIn")->trigger();
        d.PickOne();
        EXPECT_TRUE(d.View().KeepingNotice().isEmpty()) << "said once, at start";
        EXPECT_TRUE(d.Differences().isEmpty());
    }
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Nothing of the game's under the places the environment names either (the sound system
    // may keep a folder of its own there).
    EXPECT_FALSE(QDir(folders.Root()).exists(QStringLiteral("data/dominoes")));
    EXPECT_FALSE(QDir(folders.Root()).exists(QStringLiteral("config/dominoes")));
}

}  // namespace
}  // namespace dominoes
