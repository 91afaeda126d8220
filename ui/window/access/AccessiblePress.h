#pragma once

class QWidget;

namespace dominoes {

// Whether a screen reader's press reaches a control now: as a mouse click would, only while the
// control is shown and enabled and no modal box is up over its window. The picture controls
// and the play field's cells ask it before they click.
class AccessiblePress {
public:
    static bool Reachable(const QWidget* control);
};

}  // namespace dominoes
