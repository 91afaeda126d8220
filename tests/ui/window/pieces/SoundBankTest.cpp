// The player of the table's sounds on the audio device: each sound read from the first folder
// that holds its file, the build tree holding them all beside the program, and, without an audio
// device, every sound silent and nothing said (in a process of its own, in which Qt Multimedia
// first meets the missing device).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "pieces/SoundBank.h"

namespace dominoes {
namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("RIFF");
}

TEST(SoundBankTest, EachSoundIsReadFromTheFirstFolderThatHoldsIt) {
    QTemporaryDir first;
    QTemporaryDir second;
    Touch(first.filePath(QStringLiteral("laid.wav")));
    Touch(second.filePath(QStringLiteral("laid.wav")));
    Touch(second.filePath(QStringLiteral("pass.wav")));
    // A folder by a sound's name is no sound.
    ASSERT_TRUE(QDir(first.path()).mkdir(QStringLiteral("draw.wav")));
    const SoundBank bank({first.path(), second.path(), QStringLiteral("/nonexistent")});
    EXPECT_EQ(bank.FileOf(Sound::kPlayerLaid), first.filePath(QStringLiteral("laid.wav")));
    EXPECT_EQ(bank.FileOf(Sound::kPass), second.filePath(QStringLiteral("pass.wav")));
    EXPECT_TRUE(bank.FileOf(Sound::kDraw).isEmpty());
    EXPECT_TRUE(bank.FileOf(Sound::kShuffle).isEmpty());
}

// The build writes every sound beside the program (the tests run from the same folder).
TEST(SoundBankTest, TheBuildTreeHoldsEverySoundBesideTheProgram) {
    const SoundBank bank;
    ASSERT_FALSE(bank.DefaultSearchDirs().isEmpty());
    EXPECT_EQ(bank.DefaultSearchDirs().first(), QCoreApplication::applicationDirPath());
    for (const Sound sound : soundgen::SoundName::All()) {
        const QString file = bank.FileOf(sound);
        EXPECT_EQ(QFileInfo(file).dir(), QDir(QCoreApplication::applicationDirPath()))
            << soundgen::SoundName::File(sound);
        EXPECT_GT(QFileInfo(file).size(), 44) << soundgen::SoundName::File(sound);
    }
}

// Run only by the test below, in a process of its own: every sound asked for, some from files
// that are not there, on a machine whose sound server cannot be reached.
TEST(SoundBankWithoutDevice, PlaysEverySound) {
    if (!qEnvironmentVariableIsSet("DOMINOES_SOUND_CHILD")) GTEST_SKIP() << "run by SoundBankTest";
    QTemporaryDir empty;
    SoundBank missing({empty.path()});
    SoundBank bank;
    for (const Sound sound : soundgen::SoundName::All()) {
        bank.Play(sound, 50);
        missing.Play(sound, 100);
    }
    // Whatever would come of it in the background has come.
    QTest::qWait(300);
    for (const Sound sound : soundgen::SoundName::All()) bank.Play(sound, 25);
    EXPECT_FALSE(bank.HasDevice());
    EXPECT_FALSE(missing.HasDevice());
}

TEST(SoundBankTest, WithoutAnAudioDeviceEverySoundIsSilentAndNothingIsSaid) {
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DOMINOES_SOUND_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No sound server answers there, on any machine; and a runtime folder of its own, so that Qt
    // has nothing else to say.
    env.insert(QStringLiteral("PULSE_SERVER"),
               QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SoundBankWithoutDevice.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    EXPECT_TRUE(err.trimmed().isEmpty()) << err.toStdString();
}

}  // namespace
}  // namespace dominoes
