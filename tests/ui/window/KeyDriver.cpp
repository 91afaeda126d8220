/*
 * Turns moves and menu choices into single key presses on the real table window. Everything passes
 * through Press, and the methods read the focus, the cursor or the open menu again after a press
 * to decide on the next one. MakeMove picks tiles, opens, plays or draws according to the table's
 * state, and each loop has a bound so that a key without effect cannot hang a test.
 */
#include "KeyDriver.h"
#include "TablePresenter.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "Game.h"
#include "pieces/PlayFieldView.h"
#include "SpotSelection.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {

namespace {

QString Plain(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

}  // namespace

KeyDriver::KeyDriver(TableDriver& table) : d_(table) {
    d_.AnswerWith(TableDriver::Answer::PressEnter);
}

void KeyDriver::Press(int key, Qt::KeyboardModifiers modifiers) {
    // A key comes from the event loop, after whatever the window system has told before it.
    QCoreApplication::processEvents();
    // An open menu takes the keys before the table does, so it is looked for first.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, static_cast<Qt::Key>(key), modifiers);
        return;
    }
    if (d_.Table() == nullptr) return;
    // The key goes to the window and not to a widget, which leaves Qt to find the control with the
    // focus.
    QTest::keyClick(d_.Table()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

QWidget* KeyDriver::Focus() const {
    return d_.Table() != nullptr ? d_.Table()->focusWidget() : nullptr;
}

std::optional<KeyboardPlay::Area> KeyDriver::FocusArea() const {
    if (d_.Surface() == nullptr) return std::nullopt;
    return d_.Surface()->Keys()->AreaOf(Focus());
}

bool KeyDriver::TabTo(KeyboardPlay::Area area) {
    // Without a focus area the optional is empty and differs from every area, so Tab is still
    // pressed.
    for (int tries = 0; tries <= KeyboardPlay::kAreas && FocusArea() != area; ++tries) {
        Press(Qt::Key_Tab);
    }
    return FocusArea() == area;
}

bool KeyDriver::ChooseMenu(const QStringList& captions) {
    if (captions.isEmpty() || d_.Table() == nullptr) return false;
    const qsizetype access = captions.front().indexOf(QLatin1Char('&'));
    if (access < 0) return false;
    // The letter after the mark is the access key: "&Game" would give Alt and G.
    Press(captions.front().at(access + 1).toUpper().unicode(), Qt::AltModifier);
    for (qsizetype i = 1; i < captions.size(); ++i) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return false;
        const int entries = static_cast<int>(menu->actions().size());
        // The entry is compared before each Down, so one that is already active needs no key. One
        // step more than there are entries allows for a menu that opens with nothing active.
        for (int step = 0; step <= entries; ++step) {
            if (menu->activeAction() != nullptr &&
                Plain(menu->activeAction()->text()) == Plain(captions[i])) {
                break;
            }
            Press(Qt::Key_Down);
        }
        // The loop ends both on a match and when its steps run out, so the active entry is
        // compared again before it is chosen.
        if (menu->activeAction() == nullptr ||
            Plain(menu->activeAction()->text()) != Plain(captions[i])) {
            return false;
        }
        // Right opens the submenu for the next caption; Return chooses the last one.
        Press(i + 1 < captions.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    return QApplication::activePopupWidget() == nullptr;
}

void KeyDriver::PickHand() {
    // The count is taken before any key, since a new deal during picking shows up as another table
    // window and must end the loop.
    const int tables = d_.View().TableWindowsCreated();
    if (!TabTo(KeyboardPlay::Area::FaceDown)) return;
    for (int picks = 0; picks < 28 && d_.Picking() && d_.View().TableWindowsCreated() == tables;
         ++picks) {
        Press(Qt::Key_Return);
    }
}

void KeyDriver::MoveCursorTo(Board::Cell cell) {
    if (!TabTo(KeyboardPlay::Area::Field)) return;
    Press(Qt::Key_Home);
    PlayFieldView* field = d_.Grid();
    // The column is settled before the row: from column 27, row 28 to column 28, row 27 the keys
    // are Right, then Up.
    for (int guard = 0; guard < 120 && !(field->KeyCursor() == cell); ++guard) {
        const Board::Cell at = field->KeyCursor();
        if (at.column < cell.column) {
            Press(Qt::Key_Right);
        } else if (at.column > cell.column) {
            Press(Qt::Key_Left);
        } else {
            Press(at.row < cell.row ? Qt::Key_Down : Qt::Key_Up);
        }
    }
}

void KeyDriver::ClickHandSlot(int slot, bool byTab) {
    // A number key reaches slots 1 to 9 only, so slot 10 and above go through Tab even when
    // `byTab` is false.
    if (!byTab && slot <= 9) {
        Press(Qt::Key_0 + slot);
        return;
    }
    if (!TabTo(KeyboardPlay::Area::Hand)) return;
    Press(Qt::Key_Home);
    const QWidget* target = d_.Widget(ControlId::ImgP(slot));
    for (int guard = 0; guard < 28 && Focus() != target; ++guard) Press(Qt::Key_Right);
    Press(Qt::Key_Return);
}

// True means that the keys were pressed, not that the game took the play; false comes before any
// key.
bool KeyDriver::Play(const LegalPlay& play, bool byTab) {
    const auto cell = SpotSelection::CellChoosing(d_.State().board, play.target);
    if (!cell) return false;
    MoveCursorTo(*cell);
    Press(Qt::Key_Return);
    ClickHandSlot(play.slot, byTab);
    return true;
}

void KeyDriver::MakeMove() {
    if (d_.Picking()) {
        PickHand();
        return;
    }
    const TableState& s = d_.State();
    if (s.board.LaidCells().empty()) {
        // A Big Six match that the player opens: one tile, with one key.
        for (int k = 1; k <= 9; ++k) {
            if (d_.Shown(ControlId::ImgP(k))) {
                ClickHandSlot(k, false);
                return;
            }
        }
    }
    // A play whose target no cell can choose is passed over for the next one. The counter rises
    // with each attempt: 0 uses the number key, 1 uses Tab.
    for (const LegalPlay& play : d_.Engine().LegalPlaysOf(Seat::Player)) {
        // Every other play goes through the hand with Tab and the arrow keys.
        if (Play(play, (plays_++ % 2) == 1)) return;
    }
    Press(TablePresenter::Present(s).Visible(Control::picDrawPile) ? Qt::Key_D : Qt::Key_P);
}

}  // namespace dominoes
