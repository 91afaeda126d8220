/*
 * Lets the whole table be played from the keyboard by sorting its controls into areas and
 * filtering their events. A key press reaches eventFilter, which sends Tab to MoveToArea, arrows,
 * Home and End to MoveInArea, and clicks the control itself for Return, Enter or Space; the digits
 * come in separately as shortcuts. Focus events keep lastIndex_ up to date, so an area is entered
 * again near where it was left. Around a change of the table, NoteFocus has to run before it and
 * SettleFocus after it, since the second compares the focus with the place the first stored.
 */
#include "KeyboardPlay.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <climits>
#include <cstdlib>

#include "Controls.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "pieces/TableControls.h"

namespace dominoes {

namespace {

bool IsClickKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The areas in the order Tab goes through them (a play is a cell of the field, then a tile of
// the hand: Tab goes from the one to the other); and where the focus goes when its area empties.
constexpr std::array<KeyboardPlay::Area, KeyboardPlay::kAreas> kTabOrder = {
    KeyboardPlay::Area::FaceDown, KeyboardPlay::Area::Field, KeyboardPlay::Area::Hand,
    KeyboardPlay::Area::BoneYard, KeyboardPlay::Area::Seats};
constexpr std::array<KeyboardPlay::Area, KeyboardPlay::kAreas> kFallback = {
    KeyboardPlay::Area::Field, KeyboardPlay::Area::Hand, KeyboardPlay::Area::BoneYard,
    KeyboardPlay::Area::FaceDown, KeyboardPlay::Area::Seats};

std::size_t Slot(KeyboardPlay::Area area) {
    return static_cast<std::size_t>(area);
}

}  // namespace

KeyboardPlay::KeyboardPlay(QWidget& surface, const TableControls& controls)
    : QObject(&surface), surface_(surface), controls_(controls) {
    for (const Area area : kTabOrder) {
        // The filter is installed once, here, so a control that joins an area later would get no
        // keys from this class. A control that already accepts the focus keeps its own policy.
        for (QWidget* member : Members(area)) {
            if (member->focusPolicy() == Qt::NoFocus) member->setFocusPolicy(Qt::StrongFocus);
            member->installEventFilter(this);
        }
    }
    for (int slot = 1; slot <= 9; ++slot) {
        // The digit key codes follow one another, so Key_0 + 3 is the key 3. Hand slots 10 to 28
        // have no digit and are reached with the arrows or the mouse.
        auto* key = new QShortcut(QKeySequence(Qt::Key_0 + slot), &surface);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, slot] { ClickHandSlot(slot); });
    }
}

// Hidden controls are listed too, which keeps each index tied to its control: hand slot k is at
// index k - 1 whatever is shown. lastIndex_ and handTileFocused rely on that.
std::vector<QWidget*> KeyboardPlay::Members(Area area) const {
    std::vector<QWidget*> members;
    switch (area) {
        case Area::FaceDown:
            for (int k = 1; k <= 28; ++k) members.push_back(controls_.ControlWidget(ControlId::PicD(k)));
            break;
        case Area::Hand:
            for (int k = 1; k <= 28; ++k) members.push_back(controls_.ControlWidget(ControlId::ImgP(k)));
            break;
        case Area::Field:
            members.push_back(controls_.PlayField());
            break;
        case Area::BoneYard:
            members.push_back(controls_.ControlWidget(ControlId::Of(Control::picDrawPile)));
            members.push_back(controls_.ControlWidget(ControlId::Of(Control::cmdPass)));
            break;
        case Area::Seats:
            members = controls_.SeatControls();
            break;
    }
    return members;
}

std::optional<KeyboardPlay::Place> KeyboardPlay::PlaceOf(const QWidget* widget) const {
    if (widget == nullptr) return std::nullopt;
    for (const Area area : kTabOrder) {
        const std::vector<QWidget*> members = Members(area);
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i] == widget) return Place{area, static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

std::optional<KeyboardPlay::Area> KeyboardPlay::AreaOf(const QWidget* widget) const {
    const auto place = PlaceOf(widget);
    if (!place) return std::nullopt;
    return place->area;
}

// isHidden() looks at the control's own state, so a control in a window not yet on the screen
// still counts as shown; isVisible() would turn it down.
bool KeyboardPlay::Shown(const QWidget* widget) const {
    return widget != nullptr && !widget->isHidden() && widget->isEnabled();
}

// The window remembers its focus widget even while it is not the active window, so this also works
// behind a message box or another program.
QWidget* KeyboardPlay::FocusControl() const {
    return surface_.window()->focusWidget();
}

bool KeyboardPlay::FocusIn(Area area, int near) {
    const std::vector<QWidget*> members = Members(area);
    const int count = static_cast<int>(members.size());
    // The nearest control shown, looking on both sides of `near` alike.
    for (int distance = 0; distance < count; ++distance) {
        // With near = 5 the order is 5, 6, 4, 7, 3 and so on; at equal distance the higher index
        // wins. Indexes past either end are skipped while the other side goes on.
        for (const int i : {near + distance, near - distance}) {
            if (i < 0 || i >= count || !Shown(members[static_cast<std::size_t>(i)])) continue;
            members[static_cast<std::size_t>(i)]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void KeyboardPlay::FocusFirstArea() {
    for (const Area area : kTabOrder) {
        if (FocusIn(area, 0)) return;
    }
}

// The seats do not count as part of the play: a focus there is moved away, and they are not tried
// as a target. A focus on a shown control of another area stays.
void KeyboardPlay::FocusOnThePlay() {
    QWidget* focus = FocusControl();
    const auto now = PlaceOf(focus);
    if (now && now->area != Area::Seats && Shown(focus)) return;
    for (const Area area : kFallback) {
        if (area != Area::Seats && FocusIn(area, lastIndex_[Slot(area)])) return;
    }
}

void KeyboardPlay::NoteFocus() {
    noted_ = PlaceOf(FocusControl());
}

// Qt passes the focus on by itself when the focused control is hidden or disabled, so a shown
// control in another area than the noted one counts as out of place. If hand slot 5 (index 4) was
// noted and is now gone, slots 6 and 4 are tried next, and other areas follow once the hand is
// empty. With nothing noted, a focus on any shown control of the areas is kept.
void KeyboardPlay::SettleFocus() {
    QWidget* focus = FocusControl();
    const auto now = PlaceOf(focus);
    const bool inPlace = now && Shown(focus) && (!noted_ || now->area == noted_->area);
    if (inPlace) return;
    if (noted_ && FocusIn(noted_->area, noted_->index)) return;
    if (!noted_ && now && Shown(focus)) return;
    for (const Area area : kFallback) {
        if (FocusIn(area, lastIndex_[Slot(area)])) return;
    }
}

void KeyboardPlay::MoveToArea(int step) {
    const auto from = PlaceOf(FocusControl());
    int at = 0;
    if (from) {
        for (int i = 0; i < kAreas; ++i) at = kTabOrder[static_cast<std::size_t>(i)] == from->area ? i : at;
    } else {
        // Starting outside the areas, the first step must land on an end of the order: forwards
        // from the last index wraps to 0, backwards from 0 wraps to the last.
        at = step > 0 ? kAreas - 1 : 0;
    }
    for (int tried = 1; tried <= kAreas; ++tried) {
        // In C++ the remainder of a negative number is negative or zero, so kAreas is added and
        // the remainder taken again: with five areas, -1 becomes 4.
        const Area area = kTabOrder[static_cast<std::size_t>(((at + step * tried) % kAreas + kAreas) % kAreas)];
        // Back at the starting area, no other had a control to take the focus, so it stays where
        // it is.
        if (from && area == from->area) return;
        if (FocusIn(area, lastIndex_[Slot(area)])) return;
    }
}

void KeyboardPlay::MoveInArea(const Place& from, int key) {
    const std::vector<QWidget*> members = Members(from.area);
    const int count = static_cast<int>(members.size());
    auto shown = [&](int i) { return Shown(members[static_cast<std::size_t>(i)]); };
    int to = -1;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int step = key == Qt::Key_Left ? -1 : 1;
        // Left and Right skip hidden controls and stop at the ends without wrapping; `to` stays -1
        // if none is found, and the focus does not move.
        for (int i = from.index + step; i >= 0 && i < count && to < 0; i += step) to = shown(i) ? i : -1;
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        for (int i = 0; i < count; ++i) {
            // Home keeps the first shown control found, while End lets each later one replace it.
            if (shown(i) && (to < 0 || key == Qt::Key_End)) to = i;
        }
    } else {
        // Up and Down: the nearest control of the nearest row above or below.
        const QPoint origin = members[static_cast<std::size_t>(from.index)]->geometry().center();
        const int half = members[static_cast<std::size_t>(from.index)]->height() / 2;
        long best = LONG_MAX;
        for (int i = 0; i < count; ++i) {
            if (i == from.index || !shown(i)) continue;
            const QPoint centre = members[static_cast<std::size_t>(i)]->geometry().center();
            const int dy = centre.y() - origin.y();
            // A control belongs to another row only if its centre is more than half the focused
            // control's height away. For a control 40 high, a centre 20 lower is still the same
            // row and 21 lower is the next.
            if (key == Qt::Key_Up ? dy >= -half : dy <= half) continue;
            // The weight makes the row distance decide first and the sideways distance only within
            // a row: 50 down and 30 aside scores 5000030, which beats 60 down and 0 aside at
            // 6000000.
            const long score = static_cast<long>(std::abs(dy)) * 100000L + std::abs(centre.x() - origin.x());
            if (score < best) {
                best = score;
                to = i;
            }
        }
    }
    if (to >= 0) members[static_cast<std::size_t>(to)]->setFocus(Qt::OtherFocusReason);
}

// A slot whose tile is hidden or disabled is reported with emptySlotKeyed instead of being
// clicked, so a listener can respond to the key.
void KeyboardPlay::ClickHandSlot(int slot) {
    if (!surface_.isVisible()) return;
    PictureBox* tile = controls_.PictureControl(ControlId::ImgP(slot));
    if (Shown(tile)) {
        tile->Click();
    } else {
        emit emptySlotKeyed(slot);
    }
}

// Moves the focus while its present control can still be shown: `stays` tells which controls will
// remain, and the nearest of those takes over, from the same area first and then in the fallback
// order. If none remains, or the focus is outside the areas, nothing moves.
void KeyboardPlay::HandOver(const std::function<bool(const QWidget*)>& stays) {
    const auto from = PlaceOf(FocusControl());
    if (!from) return;
    auto nearest = [&](Area area, int near) -> QWidget* {
        const std::vector<QWidget*> members = Members(area);
        const int count = static_cast<int>(members.size());
        for (int distance = 0; distance < count; ++distance) {
            for (const int i : {near + distance, near - distance}) {
                if (i < 0 || i >= count) continue;
                QWidget* member = members[static_cast<std::size_t>(i)];
                if (Shown(member) && stays(member)) return member;
            }
        }
        return nullptr;
    };
    QWidget* to = nearest(from->area, from->index);
    for (const Area area : kFallback) {
        if (to == nullptr) to = nearest(area, lastIndex_[Slot(area)]);
    }
    if (to != nullptr) to->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::FocusHandSlot(int slot) {
    PictureBox* tile = controls_.PictureControl(ControlId::ImgP(slot));
    if (Shown(tile)) tile->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::OnFocusChange(QWidget* widget, bool focused) {
    const auto place = PlaceOf(widget);
    if (!place) return;
    // Recorded on gaining the focus only, so the index is still there after the control is hidden
    // and its area is entered again.
    if (focused) lastIndex_[Slot(place->area)] = place->index;
    if (place->area == Area::Hand) emit handTileFocused(place->index + 1, focused);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        OnFocusChange(widget, event->type() == QEvent::FocusIn);
        // Focus events are just observed; returning false lets the control handle them as well.
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    // Keypad keys carry a modifier of their own; without dropping it, the keypad's Enter and
    // arrows would fail the NoModifier test below.
    const Qt::KeyboardModifiers mods = keyEvent->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    // Tab is taken before the area test, so it leaves the play field too. Shift+Tab may arrive as
    // Backtab or as Tab with Shift, and both go backwards; with Ctrl or Alt the key is not taken
    // here.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mods & ~Qt::ShiftModifier)) {
        MoveToArea(key == Qt::Key_Backtab || shift ? -1 : 1);
        return true;
    }
    const auto place = PlaceOf(widget);
    // The play field moves its own cursor and clicks its own cells.
    if (!place || place->area == Area::Field || mods != Qt::NoModifier) return false;
    if (IsClickKey(key)) {
        // A key held down clicks once: its repeats (a Space still down from the splash, say)
        // click nothing.
        if (keyEvent->isAutoRepeat()) return true;
        if (auto* box = qobject_cast<PictureBox*>(widget)) box->Click();
        if (auto* button = qobject_cast<QPushButton*>(widget)) button->click();
        return true;
    }
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            MoveInArea(*place, key);
            return true;
        default:
            return false;
    }
}

}  // namespace dominoes
