/*
 * Builds a submenu with one checkable entry for each language code and keeps the code in the
 * entry's data, where Show and Action find it by comparing strings. A click only emits the code.
 * No choice is stored here, so the mark is right once Show is called with the choice in force.
 */
#include "LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "words/Translations.h"

namespace dominoes {

LanguageMenu::LanguageMenu(QMenu* options, QObject* parent) : QObject(parent) {
    options->addSeparator();
    // Its captions were the table window's first, and keep their translations there.
    QMenu* language = options->addMenu(QCoreApplication::translate("dominoes::TableWindow", "&Language"));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(language);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // The system's language first, then each language by its own name.
    QStringList choices{QString()};
    choices << Translations::Languages();
    for (const QString& choice : choices) {
        QAction* action = language->addAction(choice.isEmpty()
                                                  ? QCoreApplication::translate("dominoes::TableWindow", "&System Language")
                                                  : Translations::NativeName(choice));
        action->setObjectName(QStringLiteral("mnuLanguage_") +
                              (choice.isEmpty() ? QStringLiteral("system") : choice));
        action->setCheckable(true);
        action->setData(choice);
        group->addAction(action);
        entries_.push_back(action);
        // The code is captured by value: the loop's reference points into a list that is gone once
        // the constructor returns.
        connect(action, &QAction::triggered, this, [this, choice] { emit chosen(choice); });
    }
}

void LanguageMenu::Show(const QString& choice) {
    // setChecked does not raise triggered, so showing a choice never comes back as chosen. A code
    // no entry carries leaves them all unchecked.
    for (QAction* action : entries_) action->setChecked(action->data().toString() == choice);
}

QAction* LanguageMenu::Action(const QString& choice) const {
    for (QAction* action : entries_) {
        if (action->data().toString() == choice) return action;
    }
    return nullptr;
}

}  // namespace dominoes
