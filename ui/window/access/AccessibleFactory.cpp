#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "Announcer.h"

#include "pieces/PictureBox.h"
#include "PictureBoxAccessible.h"
#include "PlayFieldAccessible.h"
#include "pieces/PlayFieldView.h"
#include "pieces/ScoreBoard.h"
#include "pieces/SeatPlate.h"

namespace dominoes {

void AccessibleFactory::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFactory::Create);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* AccessibleFactory::Create(const QString& /*className*/, QObject* object) {
    // Asked first with the object's own class, so a cast finds it at once.
    if (auto* box = qobject_cast<PictureBox*>(object)) return new PictureBoxAccessible(box);
    if (auto* field = qobject_cast<PlayFieldView*>(object)) return new PlayFieldAccessible(field);
    // A seat's plate and the score board are read as text: their names say what they show.
    if (auto* plate = qobject_cast<SeatPlate*>(object)) return new QAccessibleWidget(plate, QAccessible::StaticText);
    if (auto* board = qobject_cast<ScoreBoard*>(object)) return new QAccessibleWidget(board, QAccessible::StaticText);
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace dominoes
