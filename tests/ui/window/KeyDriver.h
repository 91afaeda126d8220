#pragma once

#include <QKeySequence>
#include <QStringList>
#include <optional>

#include "Board.h"
#include "access/KeyboardPlay.h"
#include "LegalPlay.h"

class QWidget;

namespace dominoes {

class TableDriver;

// Plays the real table window with the keyboard alone. Keys go through the window system as a
// player's do: to the control with the focus, or to the menu that is open; message boxes are
// answered with Enter. The moves are chosen from the game's legal plays.
class KeyDriver {
public:
    explicit KeyDriver(TableDriver& table);

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The control of the table window with the keyboard focus, and its area.
    QWidget* Focus() const;
    std::optional<KeyboardPlay::Area> FocusArea() const;
    // Tab until the focus is in the area; false when it never gets there.
    bool TabTo(KeyboardPlay::Area area);
    // Chooses a menu entry by its captions, from the menu bar down: Alt and the access key of the
    // menu, then the arrow keys and Enter.
    bool ChooseMenu(const QStringList& captions);

    // Picks face-down tiles with Enter until picking is over or the table is dealt again.
    void PickHand();
    // The play field's cursor to a cell: Home, then the arrow keys.
    void MoveCursorTo(Board::Cell cell);
    // A hand slot clicked: its number key, or (`byTab`) Tab to the hand, arrows and Enter.
    void ClickHandSlot(int slot, bool byTab);
    // The two steps of a play: the cell that chooses the laid tile, then the tile.
    bool Play(const LegalPlay& play, bool byTab);
    // The player's move: picking, a Big Six opening, the first legal play, else D, else P.
    void MakeMove();

private:
    TableDriver& d_;
    int plays_ = 0;
};

}  // namespace dominoes
