// The sound options are kept with the window's other options: chosen from the menu, written
// under [options], and in force again at the next start; a stored value that cannot be right
// gives the default, a volume between the steps the nearest step.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <vector>

#include "KeptTable.h"
#include "PlayerFolders.h"
#include "keep/Settings.h"
#include "pieces/SoundPlayer.h"
#include "pieces/VolumeLevels.h"
#include "play/WindowView.h"
#include "table/SoundMenu.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

// Records the volume of each sound asked for, so an empty list means that Play was not called at
// all.
class Volumes : public SoundPlayer {
  public:
    void Play(Sound, int volumePercent) override { heard.push_back(volumePercent); }
    std::vector<int> heard;
};

// The volumes of the sounds asked for while the player makes `moves` moves; `volumes` hears
// them (and outlives the run).
std::vector<int> HeardOver(KeptTable& run, Volumes& volumes, int moves) {
    run.Driver().View().Sounds().UsePlayer(volumes);
    run.Driver().View().Sounds().SetSpacing({0, 0});
    for (int i = 0; i < moves; ++i) {
        run.Driver().MakeMove();
        // Queued events are handled after each move, so sounds asked for through the event loop
        // are in the list before the next move.
        QCoreApplication::processEvents();
    }
    return volumes.heard;
}

TEST(SoundOptionsTest, TheSoundOptionsChosenComeBackAtTheNextStart) {
    PlayerFolders folders;
    {
        // Declared before the run, and so destroyed after it: the run's sounds refer to this
        // object.
        Volumes volumes;
        KeptTable run(7);
        run.Driver().Table()->Sounds()->VolumeAction(VolumeLevels::kLoud)->trigger();
        EXPECT_FALSE(HeardOver(run, volumes, 12).empty());
    }
    {
        Volumes volumes;
        KeptTable run(8);
        const SoundMenu* menu = run.Driver().Table()->Sounds();
        EXPECT_TRUE(menu->SoundAction()->isChecked());
        EXPECT_TRUE(menu->VolumeAction(VolumeLevels::kLoud)->isChecked());
        EXPECT_FALSE(menu->VolumeAction(VolumeLevels::kMedium)->isChecked());
        const std::vector<int> heard = HeardOver(run, volumes, 12);
        ASSERT_FALSE(heard.empty());
        // The same number of loud volumes is expected, so one sound at another level fails. Two
        // empty lists would be equal, which is why the list is first asserted not to be empty.
        EXPECT_EQ(heard, std::vector<int>(heard.size(), VolumeLevels::kLoud));
        // Sound was on in this run, so one trigger turns it off for the third run.
        run.Driver().Table()->Sounds()->SoundAction()->trigger();
    }
    QFile file(Settings().FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[options]")) << text.toStdString();
    // The line breaks on both sides make the whole line match: "soundVolume" cannot pass for
    // "sound", nor 1000 for 100.
    EXPECT_TRUE(text.contains("\nsound=false\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nsoundVolume=100\n")) << text.toStdString();
    Volumes volumes;
    KeptTable run(9);
    EXPECT_FALSE(run.Driver().Table()->Sounds()->SoundAction()->isChecked());
    EXPECT_TRUE(HeardOver(run, volumes, 12).empty());
}

TEST(SoundOptionsTest, StoredSoundOptionsThatCannotBeRightGiveTheDefaultsOrTheNearestStep) {
    PlayerFolders folders;
    struct Stored {
        const char* sound;
        const char* volume;
        bool on;
        int step;
    };
    // Each option is judged by itself: "false" beside "101" keeps the sound off while the volume
    // falls back to the default. The range comes before the rounding: 101 gives medium although
    // loud, 100, is nearer, while 90 is in range and goes up to 100. A stored 0 is valid and gives
    // the quiet step.
    const Stored cases[] = {
        {"perhaps", "lots", true, VolumeLevels::kMedium},
        {"false", "101", false, VolumeLevels::kMedium},
        {"true", "-1", true, VolumeLevels::kMedium},
        {"false", "70", false, VolumeLevels::kMedium},
        {"true", "90", true, VolumeLevels::kLoud},
        {"true", "0", true, VolumeLevels::kQuiet},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + " " + c.volume);
        {
            // The block ends before the choices are read, because QSettings writes its pending
            // changes at the latest when it is destroyed.
            QSettings raw(Settings().FileName(), QSettings::IniFormat);
            raw.setValue(QStringLiteral("options/sound"), QString::fromLatin1(c.sound));
            raw.setValue(QStringLiteral("options/soundVolume"), QString::fromLatin1(c.volume));
        }
        const WindowChoices choices = Settings().Choices();
        EXPECT_EQ(choices.sound, c.on);
        EXPECT_EQ(choices.volume, c.step);
    }
}

}  // namespace
}  // namespace dominoes
