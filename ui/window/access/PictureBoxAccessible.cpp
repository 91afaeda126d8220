#include "PictureBoxAccessible.h"

#include "AccessiblePress.h"
#include "pieces/PictureBox.h"

namespace dominoes {

PictureBoxAccessible::PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

PictureBox* PictureBoxAccessible::Box() const {
    return static_cast<PictureBox*>(widget());
}

bool PictureBoxAccessible::Pressable() const {
    return widget()->focusPolicy() != Qt::NoFocus;
}

QAccessible::Role PictureBoxAccessible::role() const {
    return Pressable() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList PictureBoxAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Pressable() && widget()->isEnabled()) names.prepend(pressAction());
    return names;
}

void PictureBoxAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction() || !Pressable()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The click runs from the event loop, as a mouse click does: it may open a message box, and
    // the screen reader's call must not wait for that box to close.
    QMetaObject::invokeMethod(
        Box(),
        [box = Box()] {
            if (AccessiblePress::Reachable(box)) box->Click();
        },
        Qt::QueuedConnection);
}

QStringList PictureBoxAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace dominoes
