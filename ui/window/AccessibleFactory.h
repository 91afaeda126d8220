#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace dominoes {

// Gives the table's own controls their screen reader interfaces: the picture controls as
// buttons, the play field as a table of cells. Installed once for the whole program.
class AccessibleFactory {
public:
    static void Install();
    // Whether a screen reader's press reaches a control now: as a mouse click would, only while
    // no modal box is up over its window.
    static bool Reachable(const QWidget* control);

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};

}  // namespace dominoes
