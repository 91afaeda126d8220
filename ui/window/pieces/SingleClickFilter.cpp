/*
 * Swallows the double-click events of the watched control by returning true, and leaves every
 * other event to the base class.
 */
#include "SingleClickFilter.h"

#include <QEvent>

namespace dominoes {

void SingleClickFilter::Install(QObject* control) {
    control->installEventFilter(new SingleClickFilter(control));
}

bool SingleClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace dominoes
