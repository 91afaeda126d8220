#pragma once

#include <vector>

#include "Controls.h"

class QLabel;
class QWidget;

namespace dominoes {

class PictureBox;
class PlayFieldView;

// The table's controls by their ids, as the table surface holds them: what the keyboard and the
// screen reader's names reach the controls through, without knowing the surface that lays them
// out. Nothing is owned here; the controls live as long as their surface.
class TableControls {
public:
    virtual ~TableControls() = default;

    // Any control by its id; none for an id out of range.
    virtual QWidget* ControlWidget(int controlId) const = 0;
    // A picture control (a tile, the bone yard); none for a control of another kind.
    virtual PictureBox* PictureControl(int controlId) const = 0;
    virtual QLabel* Label(Control control) const = 0;
    virtual PlayFieldView* PlayField() const = 0;
    // What the keyboard reaches besides the controls by id: the seats' plates and the score
    // board of a table of more than two seats (hidden at two); none where a surface has none.
    virtual std::vector<QWidget*> SeatControls() const { return {}; }
};

}  // namespace dominoes
