#pragma once

#include <QRect>
#include <QSize>

#include "Options.h"

namespace dominoes {

// The design of the table at three and four seats, in twips, as a game table seen from your
// chair: your hand in one row along the bottom with your plate before it; the seat across the
// table as a row of face-down tiles at the top, its plate under them; Left and Right as columns
// of face-down tiles at the sides, each under its plate; the play field in the middle; the
// score board in the top left corner and the bone yard (or the pass button) in the top right.
// While the hands are picked, the face-down tiles and the prompt lie where the field will.
//
// The controls the two-seat table shares with it (the face-down tiles, your hand, the field, the
// bone yard, the pass button, their captions and the prompt) are placed by their control ids;
// those it does not show (the computer's hand, the two-seat score panel) have no place here.
class SeatsGeometry {
public:
    enum class Part { ScoreBoard, Plate, Hand };

    static QSize ExtentTwips();
    // Whether the table shows the control at all.
    static bool Shows(int controlId);
    // A shared control's place; a hand whose last tile shown is at `reach` is spaced closer
    // where its row would not hold it otherwise. Null for a control not shown.
    static QRect Twips(int controlId, int reach);
    // The place of a seat's plate or hand, or of the score board (any seat).
    static QRect PartTwips(Part part, Seat seat);
};

}  // namespace dominoes
