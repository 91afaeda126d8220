/*
 * Holds one sound effect per sound, created only once there is a device and a file for it. Play
 * goes through Prepare, which on its first call starts watching the audio outputs and runs
 * FindDevice; each later change of outputs runs FindDevice again. A slot of effects_ stays null
 * while its sound has no file or no device has been found, and Play passes over it.
 */
#include "SoundBank.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "AudioHush.h"
#include "DataFolders.h"

namespace dominoes {

namespace {
// The enum's values serve as indices into effects_, so they must stay below kCount.
std::size_t IndexOf(Sound sound) {
    return static_cast<std::size_t>(sound);
}
}  // namespace

SoundBank::SoundBank(QObject* parent) : SoundBank(DefaultSearchDirs(), parent) {}

SoundBank::SoundBank(QStringList searchDirs, QObject* parent)
    : QObject(parent), dirs_(std::move(searchDirs)) {}

// The effects are this object's children and go with it.
SoundBank::~SoundBank() = default;

QStringList SoundBank::DefaultSearchDirs() {
    return DataFolders::Search(QStringLiteral("sounds"));
}

QString SoundBank::FileOf(Sound sound) const {
    const QString name = QString::fromLatin1(soundgen::SoundName::File(sound));
    for (const QString& dir : dirs_) {
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

void SoundBank::FindDevice() {
    const AudioHush hush;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    hasDevice_ = !device.isNull();
    // Effects already made are kept while there is no device, and are moved to the next one found.
    if (!hasDevice_) return;
    for (const Sound sound : soundgen::SoundName::All()) {
        QSoundEffect*& effect = effects_[IndexOf(sound)];
        if (effect != nullptr) {
            // The sounds go where the system now sends sound; told of the same device again, a
            // sound playing is left alone.
            if (effect->audioDevice() != device) effect->setAudioDevice(device);
            continue;
        }
        const QString file = FileOf(sound);
        // The slot stays null, so the file is looked for again at the next device change.
        if (file.isEmpty()) continue;
        effect = new QSoundEffect(device, this);
        effect->setSource(QUrl::fromLocalFile(file));
    }
}

void SoundBank::Prepare() {
    // The watcher doubles as the mark that preparing was done.
    if (devices_ != nullptr) return;
    {
        const AudioHush hush;
        devices_ = new QMediaDevices(this);
    }
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &SoundBank::FindDevice);
    FindDevice();
}

void SoundBank::Play(Sound sound, int volumePercent) {
    Prepare();
    if (!hasDevice_) return;
    QSoundEffect* effect = effects_[IndexOf(sound)];
    if (effect == nullptr) return;
    const AudioHush hush;
    effect->setVolume(static_cast<float>(std::clamp(volumePercent, 0, 100)) / 100.0f);
    effect->play();
}

}  // namespace dominoes
