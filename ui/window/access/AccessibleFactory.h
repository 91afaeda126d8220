#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace dominoes {

// Gives the table's own controls their screen reader interfaces: the picture controls as
// buttons, the play field as a table of cells. Installed once for the whole program.
class AccessibleFactory {
public:
    static void Install();

private:
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};

}  // namespace dominoes
