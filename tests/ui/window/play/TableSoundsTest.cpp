// The table's sounds: each event of a game played through the window asks for its sound once,
// in order, and nothing else asks (the cursor, the focus, the pointer, Undo, a table window
// made again); with Sound off nothing is asked; the volume chosen reaches the player of sounds;
// the sounds of one click come one after another.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <climits>
#include <map>
#include <vector>

#include "Game.h"
#include "KeyDriver.h"
#include "TableDriver.h"
#include "pieces/PictureBox.h"
#include "pieces/SoundPlayer.h"
#include "pieces/VolumeLevels.h"
#include "play/TableSounds.h"
#include "play/WindowView.h"
#include "table/SoundMenu.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 7;

// Counts the sounds asked for, each with its volume and the time it was asked.
class CountingPlayer : public SoundPlayer {
  public:
    struct Request {
        Sound sound;
        int volume;
        qint64 at;
    };

    CountingPlayer() { clock.start(); }
    void Play(Sound sound, int volumePercent) override {
        requests.push_back({sound, volumePercent, clock.elapsed()});
    }
    std::vector<Sound> Sounds() const {
        std::vector<Sound> sounds;
        for (const Request& r : requests) sounds.push_back(r.sound);
        return sounds;
    }

    QElapsedTimer clock;
    std::vector<Request> requests;
};

// The sound each event of the game stands for, as the test hears the events itself.
class EventSounds : public GameListener {
  public:
    void OnTileLaid(const TileLaid& e) override {
        sounds.push_back(e.seat == Seat::Player ? Sound::kPlayerLaid : Sound::kComputerLaid);
    }
    void OnDraw(Seat, int) override { sounds.push_back(Sound::kDraw); }
    void OnPass(Seat) override { sounds.push_back(Sound::kPass); }
    void OnMatchEnded(const MatchEnded& e) override {
        if (e.winner)
            sounds.push_back(*e.winner == Seat::Player ? Sound::kMatchWon : Sound::kMatchLost);
    }
    void OnGameEnded(const GameEnded& e) override {
        ++games;
        if (e.winner)
            sounds.push_back(*e.winner == Seat::Player ? Sound::kGameWon : Sound::kGameLost);
    }
    void OnNewDeal(DealReason reason) override {
        if (reason != DealReason::Start) sounds.push_back(Sound::kShuffle);
    }

    std::vector<Sound> sounds;
    int games = 0;
};

// A table whose sounds go to a counting player, each as soon as the event loop turns (no gaps
// between the sounds of a click) unless told otherwise.
class SoundTable {
  public:
    explicit SoundTable(std::uint32_t seed = kSeed, bool spaced = false)
        : d(seed, [this, spaced](WindowView& view, Game&) {
              view.Sounds().UsePlayer(player);
              if (!spaced) view.Sounds().SetSpacing({0, 0});
              view.AddListener(events);
          }) {}

    // The sounds asked for so far, once the event loop has turned.
    std::vector<Sound> Heard() {
        QCoreApplication::processEvents();
        return player.Sounds();
    }
    void Move() {
        d.MakeMove();
        QCoreApplication::processEvents();
    }
    QAction* Volume(int percent) const { return d.Table()->Sounds()->VolumeAction(percent); }

    CountingPlayer player;
    EventSounds events;
    TableDriver d;
};

std::string Names(const std::vector<Sound>& sounds) {
    std::string out;
    for (const Sound s : sounds) out += std::string(soundgen::SoundName::File(s)) + ' ';
    return out;
}

TEST(TableSoundsTest, EachEventOfAWholeGameAsksForItsSoundOnceInOrder) {
    // A deal whose game holds a pass, which few games do.
    SoundTable t(3);
    t.d.Choose(Menu::mnu9Doms);
    bool undone = false;
    for (int i = 0; i < 3000 && t.events.games == 0; ++i) {
        t.Move();
        // A move taken back and made again: the undo is silent, the redo heard as a move.
        if (i >= 12 && !undone && t.d.Engine().CanUndo()) {
            undone = true;
            t.d.Choose(Menu::mnuUndo);
            t.d.Table()->RedoAction()->trigger();
        }
    }
    EXPECT_TRUE(undone);
    ASSERT_EQ(t.events.games, 1);
    EXPECT_EQ(t.Heard(), t.events.sounds)
        << "heard:    " << Names(t.Heard()) << "\nexpected: " << Names(t.events.sounds);
    // The game held every kind of event but one of its two ends.
    std::map<Sound, int> counts;
    for (const Sound s : t.Heard()) ++counts[s];
    for (const Sound s : {Sound::kPlayerLaid, Sound::kComputerLaid, Sound::kDraw, Sound::kPass,
                          Sound::kShuffle, Sound::kMatchWon, Sound::kMatchLost}) {
        EXPECT_GT(counts[s], 0) << soundgen::SoundName::File(s);
    }
    EXPECT_EQ(counts[Sound::kGameWon] + counts[Sound::kGameLost], 1);
    for (const CountingPlayer::Request& r : t.player.requests)
        EXPECT_EQ(r.volume, VolumeLevels::kMedium);
}

// Picks the hand and waits for every sound of it: the table is ready for the player's moves.
void ReadyToPlay(SoundTable& t) {
    for (int i = 0; i < 10 && t.d.Picking(); ++i) t.Move();
    ASSERT_FALSE(t.d.Picking());
    t.Heard();
}

TEST(TableSoundsTest, TheCursorTheFocusThePointerAndNewTableWindowsAskForNothing) {
    SoundTable t;
    ReadyToPlay(t);
    const std::size_t before = t.Heard().size();
    KeyDriver keys(t.d);
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::Field));
    keys.MoveCursorTo({20, 20});
    for (const int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) keys.Press(key);
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::Hand));
    keys.Press(Qt::Key_Right);
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::BoneYard));
    for (int k = 1; k <= 3; ++k) {
        if (PictureBox* tile = t.d.Picture(ControlId::ImgP(k))) QTest::mouseMove(tile);
    }
    // Options that show the table otherwise, and a table window made again in another language.
    t.d.Table()->ShowPlayableAction()->trigger();
    t.d.Table()->ViewAction("mnuZoomIn")->trigger();
    t.d.Table()->ViewAction("mnuHighContrast")->trigger();
    t.d.Table()->LanguageAction(QStringLiteral("de"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(t.d.Table(), nullptr);
    t.d.Table()->LanguageAction(QString())->trigger();
    EXPECT_EQ(t.Heard().size(), before) << Names(t.Heard());
}

TEST(TableSoundsTest, WithSoundOffNothingIsAsked) {
    SoundTable t;
    QAction* sound = t.d.Table()->Sounds()->SoundAction();
    ASSERT_TRUE(sound->isChecked()) << "on by default";
    sound->trigger();
    EXPECT_FALSE(t.d.View().Options().Choices().sound);
    EXPECT_FALSE(t.d.Table()->Sounds()->SoundAction()->isChecked());
    for (int i = 0; i < 60; ++i) t.Move();
    t.d.Choose(Menu::mnuNew);
    t.Move();
    EXPECT_GT(t.events.sounds.size(), 10u);
    EXPECT_TRUE(t.Heard().empty()) << Names(t.Heard());
}

// Each step of the volume from the menu: the player's click at that volume at once, then every
// sound of the game at it. Turning Sound on plays the click too; turning it off plays nothing.
TEST(TableSoundsTest, TheVolumeChosenReachesThePlayerOfSounds) {
    SoundTable t;
    ReadyToPlay(t);
    for (const int percent : {VolumeLevels::kLoud, VolumeLevels::kQuiet, VolumeLevels::kMedium}) {
        SCOPED_TRACE(percent);
        t.player.requests.clear();
        t.Volume(percent)->trigger();
        EXPECT_EQ(t.d.View().Options().Choices().volume, percent);
        EXPECT_TRUE(t.Volume(percent)->isChecked());
        ASSERT_EQ(t.Heard(), std::vector<Sound>{Sound::kPlayerLaid});
        for (int i = 0; i < 10 && t.player.requests.size() < 3; ++i) t.Move();
        ASSERT_GE(t.player.requests.size(), 3u);
        for (const CountingPlayer::Request& r : t.player.requests) EXPECT_EQ(r.volume, percent);
    }
    t.player.requests.clear();
    t.Volume(VolumeLevels::kMedium)->trigger();
    t.d.Table()->Sounds()->SoundAction()->trigger();
    t.Volume(VolumeLevels::kLoud)->trigger();
    EXPECT_TRUE(t.Heard().empty()) << "the same volume again, Sound off, a volume while off";
    t.d.Table()->Sounds()->SoundAction()->trigger();
    ASSERT_EQ(t.Heard().size(), 1u);
    EXPECT_EQ(t.player.requests[0].sound, Sound::kPlayerLaid);
    EXPECT_EQ(t.player.requests[0].volume, VolumeLevels::kLoud);
}

// A volume that is no step (written by hand in the settings) is the nearest step.
TEST(TableSoundsTest, AVolumeBetweenTheStepsIsTheNearestStep) {
    SoundTable t;
    const std::pair<int, int> cases[] = {{70, 50}, {75, 50}, {76, 100},     {37, 25},      {38, 50},
                                         {0, 25},  {-9, 25}, {INT_MIN, 25}, {INT_MAX, 100}};
    for (const auto& [asked, step] : cases) {
        t.d.View().Options().Change(&WindowChoices::volume, asked);
        EXPECT_EQ(t.d.View().Options().Choices().volume, step) << asked;
        EXPECT_TRUE(t.Volume(step)->isChecked()) << asked;
    }
}

// Moves until a click of the player's has the computer lay a tile in answer, with the sounds
// spaced as in the program; true when one did. `before` is the clock when that click began.
bool LayUntilTheComputerAnswers(SoundTable& t, qint64& before) {
    for (int i = 0; i < 80; ++i) {
        t.d.View().Sounds().SetSpacing({0, 0});
        while (t.d.Picking()) t.Move();
        t.Heard();
        t.d.View().Sounds().SetSpacing({});
        const std::size_t heard = t.events.sounds.size();
        before = t.player.clock.elapsed();
        if (!t.d.PlayAnyTile()) {
            t.d.MakeMove();
        }
        const std::vector<Sound> click(t.events.sounds.begin() + static_cast<std::ptrdiff_t>(heard),
                                       t.events.sounds.end());
        if (click == std::vector<Sound>{Sound::kPlayerLaid, Sound::kComputerLaid}) return true;
        // Whatever this click asked for comes before the next one is tried.
        QTest::qWait(600);
    }
    return false;
}

TEST(TableSoundsTest, TheComputersTileIsHeardAGapAfterThePlayers) {
    SoundTable t(kSeed, true);
    qint64 before = 0;
    ASSERT_TRUE(LayUntilTheComputerAnswers(t, before));
    const std::size_t heard = t.player.requests.size();
    QCoreApplication::processEvents();
    // The player's tile at once, the computer's not yet.
    ASSERT_EQ(t.player.requests.size(), heard + 1);
    EXPECT_EQ(t.player.requests.back().sound, Sound::kPlayerLaid);
    QTRY_COMPARE(t.player.requests.size(), heard + 2);
    EXPECT_EQ(t.player.requests.back().sound, Sound::kComputerLaid);
    EXPECT_GE(t.player.requests.back().at - before, TableSounds::Spacing{}.gapMs);
}

// The computer's tile, travelling to its cell, is heard as it lands; taken back before that,
// or with Sound turned off meanwhile, it is not heard at all.
TEST(TableSoundsTest, TheComputersTileIsHeardAsItLandsUnlessTakenBackOrSilencedMeanwhile) {
    SoundTable t(kSeed, true);
    t.d.View().Options().Change(&WindowChoices::animateMoves, true);
    qint64 before = 0;
    ASSERT_TRUE(LayUntilTheComputerAnswers(t, before));
    const std::size_t earlier = t.player.requests.size();
    QTRY_COMPARE(t.player.requests.size(), earlier + 2);
    EXPECT_EQ(t.player.requests.back().sound, Sound::kComputerLaid);
    EXPECT_GE(t.player.requests.back().at - before, TableSounds::Spacing{}.travelMs);

    using Quieten = void (*)(SoundTable&);
    const Quieten ways[] = {
        [](SoundTable& table) { table.d.Choose(Menu::mnuUndo); },
        [](SoundTable& table) { table.d.Table()->Sounds()->SoundAction()->trigger(); },
    };
    for (const Quieten quieten : ways) {
        if (!t.d.View().Options().Choices().sound) t.d.Table()->Sounds()->SoundAction()->trigger();
        QTest::qWait(600);
        ASSERT_TRUE(LayUntilTheComputerAnswers(t, before));
        QCoreApplication::processEvents();
        const std::size_t heard = t.player.requests.size();
        quieten(t);
        QTest::qWait(600);
        EXPECT_EQ(t.player.requests.size(), heard) << Names(t.player.Sounds());
    }
}

}  // namespace
}  // namespace dominoes
