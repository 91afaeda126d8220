/*
 * Builds one checkable entry for each table in Seats::All() and pairs it with its seating in
 * entries_, which Show and Action search. A click emits the seating and stores nothing, so Show
 * has to follow to set the mark by the game's choice.
 */
#include "PlayersMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <array>

#include "Seats.h"

namespace dominoes {

PlayersMenu::PlayersMenu(QMenu* options, QObject* parent) : QObject(parent) {
    QMenu* menu = options->addMenu(tr("Pla&yers"));
    menu->setObjectName(QStringLiteral("mnuPlayers"));
    auto* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // Matched to Seats::All() by position, so the two must keep the same order; the assertion
    // below compares only their lengths.
    const std::array<QString, 4> captions = {tr("&Two"), tr("T&hree"), tr("&Four"), tr("&Partners")};
    static_assert(Seats::All().size() == std::tuple_size_v<decltype(captions)>, "a caption for every table");
    for (std::size_t i = 0; i < Seats::All().size(); ++i) {
        const SeatingInfo& info = Seats::All()[i];
        QAction* action = menu->addAction(captions[i]);
        action->setObjectName(QString::fromLatin1(info.scriptName.data(), static_cast<int>(info.scriptName.size())));
        action->setCheckable(true);
        group->addAction(action);
        entries_.emplace_back(info.seating, action);
        const Seating seating = info.seating;
        // The game owns the check marks: a click is passed on and the marks are shown again.
        connect(action, &QAction::triggered, this, [this, seating] { emit chosen(seating); });
    }
}

void PlayersMenu::Show(Seating checked) {
    for (const auto& [seating, action] : entries_) {
        // Qt has already moved the mark to a clicked entry, so this moves it back when the game
        // keeps another table.
        if (action->isChecked() != (seating == checked)) action->setChecked(seating == checked);
    }
}

QAction* PlayersMenu::Action(Seating seating) const {
    for (const auto& [shown, action] : entries_) {
        if (shown == seating) return action;
    }
    return nullptr;
}

}  // namespace dominoes
