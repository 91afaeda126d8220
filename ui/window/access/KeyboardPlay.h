#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace dominoes {

class TableControls;

// The keyboard on the table. Tab and Shift+Tab go from area to area: the face-down tiles, the
// play field, the hand, the bone yard (or the pass button in its place), and at a table of more
// than two seats the seats' plates and the score board, which a screen reader reads. Inside an area the
// arrow keys move (Left and Right in slot order, Up and Down to the row above or below), Home
// and End go to its first and last control, and Enter or Space click the control with the focus.
// The keys 1 to 9 click the tiles of hand slots 1 to 9 from anywhere on the table (a key for an
// empty slot is reported, to be told to the player). Every click
// is the control's own click, the one the mouse makes. The play field moves its own cursor.
class KeyboardPlay : public QObject {
    Q_OBJECT

public:
    enum class Area { FaceDown, Hand, Field, BoneYard, Seats };
    static constexpr int kAreas = 5;

    // The keys work on `surface` (the table's face, which owns this) and reach its controls
    // through `controls`.
    KeyboardPlay(QWidget& surface, const TableControls& controls);

    // The controls of an area, in order, shown or not.
    std::vector<QWidget*> Members(Area area) const;
    std::optional<Area> AreaOf(const QWidget* widget) const;
    // The control of the table window that has the keyboard focus, or would have it once the
    // window is active.
    QWidget* FocusControl() const;

    // Around a click: where the focus is before it; after it (controls may have been hidden),
    // the focus goes back into the same area, to the nearest control still shown, and when the
    // area is empty to the play field, the hand, the bone yard or the face-down tiles.
    void NoteFocus();
    void SettleFocus();
    // The focus on the first control of the first area that has one shown.
    void FocusFirstArea();
    // Unless the focus is on a control shown of the face-down tiles, the field, the hand or the
    // bone yard, it goes to the field, else the hand, the bone yard or the face-down tiles (a
    // table taken up: the player works there, not on the seats' plates).
    void FocusOnThePlay();
    // The focus on the tile of a hand slot, when it is shown.
    void FocusHandSlot(int slot);
    // The control with the focus is about to go out of sight: the focus goes before it does to
    // the nearest control of its area that `stays` (else of the areas where a settled focus
    // would go), so that it is not handed on from each hidden control to the next.
    void HandOver(const std::function<bool(const QWidget*)>& stays);

signals:
    // A tile of the hand got or lost the keyboard focus.
    void handTileFocused(int slot, bool focused);
    // A number key was pressed for a hand slot that holds no tile.
    void emptySlotKeyed(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Place {
        Area area;
        int index;
    };
    std::optional<Place> PlaceOf(const QWidget* widget) const;
    bool Shown(const QWidget* widget) const;
    bool FocusIn(Area area, int near);
    void MoveToArea(int step);
    void MoveInArea(const Place& from, int key);
    void ClickHandSlot(int slot);
    void OnFocusChange(QWidget* widget, bool focused);

    QWidget& surface_;
    const TableControls& controls_;
    std::optional<Place> noted_;
    std::array<int, kAreas> lastIndex_{};
};

}  // namespace dominoes
