// What the window version keeps between runs: the options, the game in progress (after every
// click, taken up again at the next start), and its refusal of a saved game it cannot trust.
// Each run is a KeptTable on folders of the test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <functional>
#include <random>

#include "words/EngineText.h"
#include "FileEnvelope.h"
#include "KeptTable.h"
#include "PlayerFolders.h"
#include "SavedGame.h"
#include "keep/Settings.h"
#include "Versions.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/Translations.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

int FaceDownShown(TableDriver& d) {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += d.Shown(ControlId::PicD(k)) ? 1 : 0;
    return n;
}

TEST(KeepTest, OptionsChosenComeBackAtTheNextStart) {
    PlayerFolders folders;
    {
        KeptTable run(7);
        TableDriver& d = run.Driver();
        d.Choose(Menu::mnuBigSix);
        d.Choose(Menu::mnuMaster);
        d.Choose(Menu::mnu9Doms);
        // The window's own options, chosen from their menus as the player would.
        d.Table()->AnimateAction()->trigger();
        d.Table()->ShowPlayableAction()->trigger();
        d.Table()->ShowChancesAction()->trigger();
        d.Table()->ViewAction("mnuHighContrast")->trigger();
        d.Table()->ViewAction("mnuZoomIn")->trigger();
        d.Table()->ViewAction("mnuZoomIn")->trigger();
        d.Table()->LanguageAction(QStringLiteral("fr"))->trigger();
        d.Table()->StyleAction(TableStyle::Felt)->trigger();
        EXPECT_TRUE(run.Keeper().Remembered().FileName().startsWith(folders.ConfigHome()))
            << run.Keeper().Remembered().FileName().toStdString();
    }
    KeptTable again(8);
    TableDriver& d = again.Driver();
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuBigSix)->isChecked());
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuMaster)->isChecked());
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnu9Doms)->isChecked());
    EXPECT_FALSE(d.Table()->MenuAction(Menu::mnuClassic)->isChecked());
    // In the language chosen.
    EXPECT_EQ(Translations::Spoken(), QStringLiteral("fr"));
    EXPECT_EQ(d.Surface()->Label(Control::lblPick5)->text(), EngineText::Of(TextId::PickNine));
    EXPECT_NE(d.Surface()->Label(Control::lblPick5)->text(), QString::fromLatin1(kPrompt9.data()));
    EXPECT_EQ(d.PickHand(), 9) << "the hand size in force is the one remembered";
    const Settings& s = again.Keeper().Remembered();
    EXPECT_FALSE(s.Choices().animateMoves);
    EXPECT_TRUE(s.Choices().showPlayable);
    EXPECT_TRUE(s.Choices().showChances);
    EXPECT_TRUE(s.Choices().highContrast);
    EXPECT_GT(s.Choices().zoom, Settings::kDefaultZoom);
    EXPECT_EQ(s.Choices().language, QStringLiteral("fr"));
    EXPECT_EQ(s.Choices().style, TableStyle::Felt);
    // ... and they are in force in the window.
    auto inForce = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(d.Table()->AnimateAction()->isChecked());
        EXPECT_TRUE(d.Table()->ShowPlayableAction()->isChecked());
        EXPECT_TRUE(d.Table()->ShowChancesAction()->isChecked());
        EXPECT_TRUE(d.Table()->ViewAction("mnuHighContrast")->isChecked());
        EXPECT_EQ(d.Table()->ZoomPercent(), s.Choices().zoom);
        EXPECT_TRUE(d.Table()->LanguageAction(QStringLiteral("fr"))->isChecked());
        EXPECT_TRUE(d.Table()->StyleAction(TableStyle::Felt)->isChecked());
        EXPECT_EQ(d.Surface()->Style(), TableStyle::Felt);
    };
    inForce("at start");
    // A rebuild keeps them as ever, through the engine's snapshots.
    d.Choose(Menu::mnuNew);
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuBigSix)->isChecked());
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuMaster)->isChecked());
    inForce("after a rebuild");
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
}

TEST(KeepTest, StoredSettingsOutOfRangeGiveTheDefaults) {
    PlayerFolders folders;
    {
        QSettings raw(Settings().FileName(), QSettings::IniFormat);
        raw.setValue(QStringLiteral("options/version"), 9);
        raw.setValue(QStringLiteral("options/skill"), QStringLiteral("lots"));
        raw.setValue(QStringLiteral("options/handSize"), -1);
        raw.setValue(QStringLiteral("options/zoom"), 20);
        raw.setValue(QStringLiteral("options/animateMoves"), QStringLiteral("perhaps"));
        raw.setValue(QStringLiteral("options/tableStyle"), QStringLiteral("plaid"));
        raw.setValue(QStringLiteral("window/geometry"), QStringLiteral("nowhere"));
    }
    const Settings s;
    EXPECT_EQ(s.GameOptions(), Options{});
    EXPECT_EQ(s.Choices().zoom, Settings::kDefaultZoom);
    EXPECT_TRUE(s.Choices().animateMoves);
    EXPECT_FALSE(s.Choices().showPlayable);
    EXPECT_FALSE(s.Choices().showChances);
    EXPECT_FALSE(s.TablePlace().has_value());
    EXPECT_TRUE(s.Choices().language.isEmpty());
    EXPECT_EQ(s.Choices().style, TableStyle::Classic);
    {
        WindowChoices tooLarge;
        tooLarge.zoom = 400;
        Settings().SetChoices(tooLarge);
    }
    EXPECT_EQ(Settings().Choices().zoom, Settings::kMaxZoom);
}

// Each table style is kept by its name and comes back; the file names it in plain words.
TEST(KeepTest, TableStylesAreKeptByName) {
    PlayerFolders folders;
    const std::pair<TableStyle, const char*> named[] = {
        {TableStyle::Felt, "felt"}, {TableStyle::Dark, "dark"}, {TableStyle::Classic, "classic"}};
    for (const auto& [style, name] : named) {
        WindowChoices choices = Settings().Choices();
        choices.style = style;
        Settings().SetChoices(choices);
        EXPECT_EQ(Settings().Choices().style, style) << name;
        QFile file(Settings().FileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(QByteArray("tableStyle=") + name)) << name;
    }
}

// The stored version is one of the table of versions: each comes back, and the numbers just
// outside the table give the default.
TEST(KeepTest, StoredVersionsAreThoseOfTheTableOfVersions) {
    PlayerFolders folders;
    for (const VersionInfo& v : Versions::All()) {
        Options options;
        options.version = v.version;
        Settings().SetGameOptions(options);
        EXPECT_EQ(Settings().GameOptions().version, v.version) << v.key;
    }
    for (const int number : {0, kVersionCount + 1}) {
        QSettings(Settings().FileName(), QSettings::IniFormat).setValue(QStringLiteral("options/version"), number);
        EXPECT_EQ(Settings().GameOptions().version, Options{}.version) << number;
    }
}

// A game saved after some clicks comes back as it was, undo history included, and plays on as
// the same game left running does.
TEST(KeepTest, AGameSavedAfterClicksComesBackExactlyAndPlaysOnTheSame) {
    for (const int moves : {3, 25}) {
        SCOPED_TRACE(moves);
        PlayerFolders folders;
        KeptTable first(11);
        first.Driver().Choose(Menu::mnuBigSix);
        for (int i = 0; i < moves; ++i) first.Driver().MakeMove();
        first.Driver().Choose(Menu::mnuUndo);
        const SavedGame before = SavedGame::Of(first.Driver().Engine());

        KeptTable second(99);
        ASSERT_EQ(second.Started(), GameKeeper::Start::Resumed);
        TableDriver& d = second.Driver();
        EXPECT_TRUE(SavedGame::Of(d.Engine()) == before);
        EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
        EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuBigSix)->isChecked());
        EXPECT_EQ(d.Table()->RedoAction()->isEnabled(), !before.undone.empty());

        for (int i = 0; i < 40; ++i) {
            first.Driver().MakeMove();
            d.MakeMove();
            ASSERT_TRUE(first.Driver().Engine().Snapshot() == d.Engine().Snapshot()) << "move " << i;
        }
        EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
    }
}

TEST(KeepTest, NewAfterAResumedGameStartsAfresh) {
    PlayerFolders folders;
    {
        KeptTable first(5);
        for (int i = 0; i < 12; ++i) first.Driver().MakeMove();
    }
    KeptTable second(6);
    ASSERT_EQ(second.Started(), GameKeeper::Start::Resumed);
    second.Driver().Choose(Menu::mnuNew);
    EXPECT_EQ(FaceDownShown(second.Driver()), 28);
    EXPECT_EQ(second.Driver().State().Player.TotalScore, 0);
    EXPECT_FALSE(SavedGame::Of(second.Driver().Engine()).InProgress());
    KeptTable third(6);
    EXPECT_EQ(third.Started(), GameKeeper::Start::NewDeal);
}

// A table with nothing played is not taken up again: the next start deals its own game. A
// start with a seed deals that seed's game and leaves the saved one until the player plays.
TEST(KeepTest, AnUntouchedDealOrASeededStartIsANewDeal) {
    PlayerFolders folders;
    {
        KeptTable first(5);
        first.Driver().Choose(Menu::mnuE2E);
    }
    KeptTable second(6);
    EXPECT_EQ(second.Started(), GameKeeper::Start::NewDeal);
    EXPECT_EQ(FaceDownShown(second.Driver()), 28);
    EXPECT_TRUE(second.Driver().State().Checked(Menu::mnuE2E));

    second.Driver().PickOne();
    const QByteArray saved = folders.ReadData(PlayerFiles::kGame);
    KeptTable seeded(6, false);
    EXPECT_EQ(seeded.Started(), GameKeeper::Start::NewDeal);
    EXPECT_EQ(FaceDownShown(seeded.Driver()), 28);
    EXPECT_EQ(folders.ReadData(PlayerFiles::kGame), saved);
}

// Damaged files of every kind: one plain sentence, the file kept aside as ".bad", a new deal.
TEST(KeepTest, ASavedGameThatCannotBeTrustedIsSetAsideWithAMessage) {
    PlayerFolders folders;
    QByteArray good;
    SavedGame sound;
    {
        KeptTable run(3);
        for (int i = 0; i < 10; ++i) run.Driver().MakeMove();
        good = folders.ReadData(PlayerFiles::kGame);
        sound = SavedGame::Of(run.Driver().Engine());
    }
    ASSERT_GT(good.size(), 100);
    const auto tampered = [&](const std::function<void(SavedGame&)>& change) {
        SavedGame game = sound;
        change(game);
        return Bytes(SavedGame::Encode(game).value());
    };
    QByteArray newer = good;
    newer[12] = static_cast<char>(SavedGame::kFormat + 1);  // the format number, after the mark and the kind
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut in the header", good.left(12)},
        {"cut in the middle", good.left(good.size() / 2)},
        {"cut one byte short", good.left(good.size() - 1)},
        {"random bytes", QByteArray(700, '\x5a')},
        {"a newer format", newer},
        {"a tile in two places", tampered([](SavedGame& g) {
             TableState& t = g.position.table;
             t.Player.Hand[28] = t.OpenEnds[1]->Of();
         })},
        {"huge numbers", tampered([](SavedGame& g) { g.position.table.Computer.CountPoints = 2000000000; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folders.WriteData(PlayerFiles::kGame, c.bytes);
        QFile::remove(folders.DataFile(PlayerFiles::kGame + QStringLiteral(".bad")));
        KeptTable run(4);
        EXPECT_EQ(run.Started(), GameKeeper::Start::Damaged);
        const auto message = run.Driver().LastMessage();
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->text, QString::fromLatin1(SessionKeeper::kGameNotRestored));
        EXPECT_TRUE(message->okOnly);
        EXPECT_EQ(folders.ReadData(PlayerFiles::kGame + QStringLiteral(".bad")), c.bytes);
        EXPECT_FALSE(QFile::exists(folders.DataFile(PlayerFiles::kGame)));
        EXPECT_EQ(FaceDownShown(run.Driver()), 28);
        EXPECT_TRUE(run.Driver().Differences().isEmpty());
        // The new game is kept as soon as it is played.
        run.Driver().PickOne();
        EXPECT_TRUE(QFile::exists(folders.DataFile(PlayerFiles::kGame)));
    }
}

}  // namespace
}  // namespace dominoes
