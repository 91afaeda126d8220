/*
 * Adds a checkable sound entry and a submenu of volume levels, and turns their clicks into
 * soundChosen and volumeChosen. Show copies the options to the check marks through setChecked,
 * which does not raise triggered, so it sends nothing back.
 */
#include "SoundMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "pieces/VolumeLevels.h"

namespace dominoes {

SoundMenu::SoundMenu(QMenu* options, QObject* parent) : QObject(parent) {
    options->addSeparator();
    sound_ = options->addAction(tr("&Sound"));
    sound_->setObjectName(QStringLiteral("mnuSound"));
    sound_->setCheckable(true);
    // triggered carries the state after the click, so soundChosen gets true when the click turned
    // the sound on.
    connect(sound_, &QAction::triggered, this, &SoundMenu::soundChosen);
    QMenu* volume = options->addMenu(tr("Sound &Volume"));
    volume->setObjectName(QStringLiteral("mnuSoundVolume"));
    auto* group = new QActionGroup(volume);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // Paired by position with VolumeLevels::All(), so the levels must run from quiet to loud like
    // the captions.
    const QString captions[] = {tr("&Quiet"), tr("&Medium"), tr("&Loud")};
    static_assert(std::size(captions) == VolumeLevels::All().size());
    for (std::size_t i = 0; i < VolumeLevels::All().size(); ++i) {
        const int percent = VolumeLevels::All()[i];
        QAction* action = volume->addAction(captions[i]);
        action->setObjectName(QStringLiteral("mnuVolume%1").arg(percent));
        action->setCheckable(true);
        action->setData(percent);
        group->addAction(action);
        volumes_.push_back(action);
        connect(action, &QAction::triggered, this, [this, percent] { emit volumeChosen(percent); });
    }
}

void SoundMenu::Show(const WindowChoices& choices) {
    sound_->setChecked(choices.sound);
    // A volume that is not one of the levels leaves all of them unchecked.
    for (QAction* action : volumes_) action->setChecked(action->data().toInt() == choices.volume);
}

QAction* SoundMenu::VolumeAction(int percent) const {
    for (QAction* action : volumes_) {
        if (action->data().toInt() == percent) return action;
    }
    return nullptr;
}

}  // namespace dominoes
