/*
 * A control passes when it is visible, enabled and either no modal widget is active or its window
 * is that widget.
 */
#include "AccessiblePress.h"

#include <QApplication>
#include <QWidget>

namespace dominoes {

bool AccessiblePress::Reachable(const QWidget* control) {
    if (control == nullptr || !control->isVisible() || !control->isEnabled()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == control->window();
}

}  // namespace dominoes
