// Where the kept files live: the folders are found from the environment's bytes and the files
// are read and written at those bytes, so a home folder whose name is not UTF-8 keeps the
// player's own game and statistics.
#include <gtest/gtest.h>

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
    const KeptFolders folders = KeptFolders::Of([&](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "HOME") return home;
        return std::nullopt;
    });
    EXPECT_EQ(folders.DataHome(), home + "/.local/share");
    EXPECT_EQ(folders.ConfigHome(), home + "/.config");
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

}  // namespace
}  // namespace dominoes
