#pragma once

#include <QString>

#include "pieces/TableStyle.h"
#include "pieces/VolumeLevels.h"
#include "pieces/ZoomLevels.h"

namespace dominoes {

// The window's own options, which the game knows nothing of, as one value: the computer's tile
// travels to its cell, the playable tiles of the hand stay marked, the tiles that fit show the
// chance to win the game they give, high-contrast tiles, the tile size in percent (75 to 300)
// of the size that fits the screen, the play field kept fitted to the whole layout, the
// language ("" for the system's), the table's style, and the table's sounds on or off at a
// volume (a step of VolumeLevels). One value is in force (WindowOptions); the settings read
// and write it whole.
struct WindowChoices {
    bool animateMoves = true;
    bool showPlayable = false;
    bool showChances = false;
    bool highContrast = false;
    int zoom = ZoomLevels::kActual;
    bool fitLayout = true;
    // Routine news (the computer's pass, the bone yard emptied, the rule of a blocked match)
    // told on the status line instead of in message boxes.
    bool quietTable = false;
    QString language;
    TableStyle style = TableStyle::Classic;
    bool sound = true;
    int volume = VolumeLevels::kMedium;

    bool operator==(const WindowChoices&) const = default;
};

}  // namespace dominoes
