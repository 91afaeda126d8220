#pragma once

#include <QObject>

namespace dominoes {

// Makes a double-click on a control one click. Qt turns the second press of a double-click into
// a double-click event, which a widget takes for a new press by default: a button would click
// twice. This filter drops that event, so the release after it finds the control not pressed
// and does nothing either. Install it on a control that is not ours to subclass; it deletes
// itself with the control when given the control as its parent.
class SingleClickFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Installs a filter on `control`, owned by it.
    static void Install(QObject* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace dominoes
