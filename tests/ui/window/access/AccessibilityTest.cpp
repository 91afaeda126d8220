// What a screen reader finds in the table window: Qt's accessibility tree walked at several
// moments of a match, the names of the tiles and cells read against the game, the play field as
// a table, the status line and the cell under the keyboard cursor. (The offscreen platform has
// no accessibility bridge, so the events sent to a reader are checked by the AT-SPI test.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "pieces/FieldMarks.h"
#include "Game.h"
#include "TileTexts.h"
#include "TablePresenter.h"
#include "KeyDriver.h"
#include "pieces/PlayFieldView.h"
#include "SpotSelection.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// The words a reader should say, written out here apart from the program's own.
constexpr std::array<const char*, 7> kPips = {"blank", "one", "two", "three", "four", "five", "six"};

QString Said(char first, char second) {
    const auto a = QString::fromLatin1(kPips[static_cast<std::size_t>(first - '0')]);
    const auto b = QString::fromLatin1(kPips[static_cast<std::size_t>(second - '0')]);
    return first == second ? QStringLiteral("double ") + a : a + QLatin1Char(' ') + b;
}

QString HandTileName(const ShortText& tile) {
    QString words = Said(tile.at(0), tile.at(1));
    words[0] = words[0].toUpper();
    return words;
}

// A cell's name, with how many of its tile's ends are open.
QString CellName(int column, int row, const ShortText& picture, int open = 0) {
    const QString at = QStringLiteral("Column %1, row %2: ").arg(column).arg(row);
    if (picture.empty()) return at + QStringLiteral("empty");
    const bool lying = picture.at(2) == 'h';
    static const std::array<QString, 5> kEnds = {
        QString(), QStringLiteral(", open on one end"), QStringLiteral(", open on both ends"),
        QStringLiteral(", open on 3 ends"), QStringLiteral(", open on 4 ends")};
    return at + Said(picture.at(0), picture.at(1)) +
           (lying ? QStringLiteral(", lying") : QStringLiteral(", upright")) +
           kEnds[static_cast<std::size_t>(std::clamp(open, 0, 4))];
}

// The name of a cell of the driver's play field, with its tile's open ends as the field counts
// them.
QString CellNameOn(const TableDriver& d, Board::Cell cell) {
    return CellName(cell.column, cell.row, PictureAt(d.State().board, cell.column, cell.row),
                    d.Grid()->OpenSidesAt(cell.column, cell.row));
}

bool Interactive(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::MenuItem:
        case QAccessible::Cell:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::Link:
        case QAccessible::PageTab:
        case QAccessible::Table:
            return true;
        default:
            return false;
    }
}

void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out, int depth = 0) {
    if (node == nullptr || depth > 20) return;
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), out, depth + 1);
}

// The table of seed 7 as a screen reader sees it.
class AccessibilityTest : public ::testing::Test {
protected:
    std::vector<QAccessibleInterface*> Tree() const {
        std::vector<QAccessibleInterface*> nodes;
        Walk(QAccessible::queryAccessibleInterface(d.Table()), nodes);
        return nodes;
    }
    QString NameOf(QObject* object) const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface != nullptr ? iface->text(QAccessible::Name) : QString();
    }
    // Every shown control a reader can act on has a name.
    void ExpectEveryInteractiveElementNamed(const char* moment) const {
        QStringList unnamed;
        for (QAccessibleInterface* node : Tree()) {
            if (node->state().invisible || !Interactive(node->role())) continue;
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed << QStringLiteral("role %1 %2")
                               .arg(node->role())
                               .arg(node->object() ? node->object()->objectName() : QString());
            }
        }
        EXPECT_TRUE(unnamed.isEmpty()) << moment << ": " << unnamed.join(", ").toStdString();
    }
    void ExpectHandAndFieldNamed() const {
        const TableState& s = d.State();
        for (int k = 1; k <= 28; ++k) {
            if (!TablePresenter::Present(s).Visible(ControlId::ImgP(k))) continue;
            QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(d.Widget(ControlId::ImgP(k)));
            EXPECT_EQ(tile->text(QAccessible::Name), HandTileName(text::HandEntry(s.Player.Hand[k]))) << "imgP" << k;
            EXPECT_EQ(tile->role(), QAccessible::Button);
            EXPECT_TRUE(tile->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.Grid());
        ASSERT_EQ(field->role(), QAccessible::Table);
        QAccessibleTableInterface* table = field->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowCount(), 56);
        EXPECT_EQ(table->columnCount(), 56);
        for (const Board::Cell& cell : s.board.LaidCells()) {
            QAccessibleInterface* shown = table->cellAt(cell.row, cell.column);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->role(), QAccessible::Cell);
            EXPECT_EQ(shown->text(QAccessible::Name),
                      CellNameOn(d, cell));
            // The same cell as a child of the field, by row and column.
            EXPECT_EQ(field->child(cell.row * 56 + cell.column), shown);
            EXPECT_EQ(field->indexOfChild(shown), cell.row * 56 + cell.column);
        }
        EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Column 0, row 0: empty"));
        EXPECT_EQ(NameOf(d.Widget(ControlId::Of(Control::picDrawPile))),
                  QStringLiteral("Bone yard, %1 left").arg(s.BoneYardCount()));
    }

    TableDriver d{7};
};

TEST_F(AccessibilityTest, WhilePickingTheFaceDownTilesAreNumberedButtons) {
    ExpectEveryInteractiveElementNamed("picking");
    for (int k = 1; k <= 28; ++k) {
        QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(d.Widget(ControlId::PicD(k)));
        EXPECT_EQ(tile->text(QAccessible::Name), QStringLiteral("Face-down domino %1").arg(k));
        EXPECT_EQ(tile->role(), QAccessible::Button);
    }
    // A press of the screen reader is a click.
    QAccessibleInterface* first = QAccessible::queryAccessibleInterface(d.Widget(ControlId::PicD(1)));
    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.Widget(ControlId::PicD(1))->isHidden());
    EXPECT_TRUE(d.Differences().isEmpty());
}

TEST_F(AccessibilityTest, MidMatchTheHandAndTheLaidTilesAreNamedAfterTheGame) {
    d.PickHand();
    ExpectEveryInteractiveElementNamed("after picking");
    ExpectHandAndFieldNamed();
    ASSERT_TRUE(d.PlayAnyTile());
    ExpectEveryInteractiveElementNamed("mid-match");
    ExpectHandAndFieldNamed();
    const TableState& s = d.State();
    EXPECT_EQ(NameOf(d.Surface()->Label(Control::lblYMS)),
              QStringLiteral("Your match score %1").arg(s.Player.MatchScore));
    EXPECT_EQ(NameOf(d.Surface()->Label(Control::lblCTS)),
              QStringLiteral("Computer's total score %1").arg(s.Computer.TotalScore));
}

TEST_F(AccessibilityTest, TheStatusLineIsToldAfterTheComputersMove) {
    d.PickHand();
    QLabel* status = d.Table()->StatusLabel();
    for (int moves = 0; moves < 40; ++moves) {
        const std::size_t laid = d.State().board.LaidCells().size();
        d.MakeMove();
        if (d.State().board.LaidCells().size() >= laid + 2) break;
    }
    const QString name = NameOf(status);
    ASSERT_TRUE(name.startsWith(QStringLiteral("Computer")) || name.contains(QStringLiteral(" Computer ")))
        << name.toStdString();
    const Board::Cell computer = d.State().board.LaidCells().back();
    const ShortText tile = PictureAt(d.State().board, computer.column, computer.row);
    EXPECT_TRUE(name.contains(QStringLiteral("%1-%2").arg(tile.at(0)).arg(tile.at(1))) ||
                name.contains(QStringLiteral("%1-%2").arg(tile.at(1)).arg(tile.at(0))))
        << name.toStdString();
    EXPECT_EQ(name, status->text());
}

TEST_F(AccessibilityTest, ARefusalIsToldOnTheStatusLine) {
    d.PickHand();
    const Board::Cell centre = d.State().board.LaidCells().front();
    d.ClickCell(centre.column, centre.row);
    const QString name = NameOf(d.Table()->StatusLabel());
    EXPECT_EQ(name, QStringLiteral("Try another location! Your turn.")) << name.toStdString();
    // The next click that is not refused says no more of it.
    d.Click(Control::picDrawPile);
    EXPECT_FALSE(NameOf(d.Table()->StatusLabel()).contains(QStringLiteral("another location")));
}

TEST_F(AccessibilityTest, TheFieldCursorTellsTheCellItIsOn) {
    KeyDriver keys(d);
    keys.PickHand();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.Grid());
    // Every tile a play can go against is said to be open.
    for (const LegalPlay& play : d.Engine().LegalPlaysOf(Seat::Player)) {
        EXPECT_TRUE(field->tableInterface()->cellAt(play.target.row, play.target.column)
                        ->text(QAccessible::Name).contains(QStringLiteral(", open on ")));
    }
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::Field));
    keys.Press(Qt::Key_Home);
    keys.Press(Qt::Key_Right);
    const Board::Cell at = d.Grid()->KeyCursor();
    const QString expected = CellNameOn(d, at);
    // The field keeps the focus: no cell is focused or selected, the field's description is the
    // cell.
    EXPECT_TRUE(field->focusChild() == nullptr || field->focusChild()->role() != QAccessible::Cell);
    EXPECT_EQ(field->text(QAccessible::Description), expected);
    QAccessibleInterface* cell = field->tableInterface()->cellAt(at.row, at.column);
    EXPECT_FALSE(cell->state().focused);
    EXPECT_FALSE(cell->tableCellInterface()->isSelected());
    EXPECT_TRUE(field->tableInterface()->selectedCells().isEmpty());
    // Its focus action brings the cursor, its press action clicks the cell as the mouse does.
    QAccessibleInterface* below = field->tableInterface()->cellAt(at.row + 1, at.column);
    below->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(d.Grid()->KeyCursor(), (Board::Cell{at.column, at.row + 1}));
    const auto plays = d.Engine().LegalPlaysOf(Seat::Player);
    ASSERT_FALSE(plays.empty());
    const auto choose = SpotSelection::CellChoosing(d.State().board, plays[0].target);
    ASSERT_TRUE(choose.has_value());
    field->tableInterface()->cellAt(choose->row, choose->column)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.State().SpotChosen);
    EXPECT_EQ(d.State().board.Column(), choose->column);
    EXPECT_EQ(d.State().board.Row(), choose->row);
}

// Each key that moves the cursor tells one thing, the field's description changing to the cell
// moved to (no cell takes the focus, or a reader would read its whole row: the Orca check hears
// that). Entering the field tells the cursor's cell and where the last tile laid is, as the
// description read with the focus; Home goes to that tile.
TEST_F(AccessibilityTest, EachMoveOfTheFieldCursorTellsItsOwnCellAlone) {
    KeyDriver keys(d);
    keys.PickHand();
    ASSERT_GE(d.State().board.LaidCells().size(), 2u) << "the opening and the answer to it";
    d.Table()->show();
    QApplication::setActiveWindow(d.Table());
    QSignalSpy told(d.Grid(), &PlayFieldView::cursorTold);
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::Field));
    ASSERT_TRUE(d.Grid()->hasFocus());
    const Board::Cell last = d.State().board.LaidCells().back();
    const Board::Cell entered = d.Grid()->KeyCursor();
    const QString enteredCell = d.Grid()->CellWords(entered.column, entered.row);
    const QString expectEntered =
        entered == last ? enteredCell + QStringLiteral(", the last tile laid.")
                        : enteredCell + QStringLiteral(". Last tile laid: column %1, row %2.").arg(last.column).arg(last.row);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(d.Grid());
    EXPECT_EQ(field->text(QAccessible::Description), expectEntered);
    EXPECT_EQ(told.count(), 0) << "the entry is told with the focus, not again";
    struct Move {
        int key;
        int dc;
        int dr;
    };
    const std::array<Move, 5> moves = {{{Qt::Key_Right, 1, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0},
                                        {Qt::Key_Up, 0, -1}, {Qt::Key_Up, 0, -1}}};
    for (const Move& move : moves) {
        const Board::Cell from = d.Grid()->KeyCursor();
        keys.Press(move.key);
        const Board::Cell to{from.column + move.dc, from.row + move.dr};
        ASSERT_EQ(d.Grid()->KeyCursor(), to);
        ASSERT_EQ(told.count(), 1) << "key " << move.key;
        const QString cell = CellNameOn(d, to);
        EXPECT_EQ(told.takeFirst().at(0).toString(), cell);
        EXPECT_EQ(field->text(QAccessible::Description), cell);
    }
    keys.Press(Qt::Key_Home);
    EXPECT_EQ(d.Grid()->KeyCursor(), last) << "Home goes to the last tile laid";
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.takeFirst().at(0).toString(),
              CellNameOn(d, last));
}

TEST_F(AccessibilityTest, AfterAMatchEndTheNewTableIsNamedToo) {
    const int tables = d.View().TableWindowsCreated();
    for (int moves = 0; moves < 300 && d.View().TableWindowsCreated() == tables; ++moves) d.MakeMove();
    ASSERT_GT(d.View().TableWindowsCreated(), tables);
    ExpectEveryInteractiveElementNamed("after the match end");
    d.PickHand();
    ExpectEveryInteractiveElementNamed("next match");
    ExpectHandAndFieldNamed();
    EXPECT_EQ(NameOf(d.Surface()->Label(Control::lblYTS)),
              QStringLiteral("Your total score %1").arg(d.State().Player.TotalScore));
    EXPECT_EQ(NameOf(d.Surface()->Label(Control::lblCTS)),
              QStringLiteral("Computer's total score %1").arg(d.State().Computer.TotalScore));
}

// With a cell chosen, a hand tile that fits tells a screen reader where it would land, the
// very cell the field previews; a tile that does not fit tells nothing of the kind.
TEST(LandingDescriptionTest, AFittingHandTileSaysWhereItWouldLand) {
    TableDriver d(7);
    d.PickHand();
    for (int round = 0; round < 20; ++round) {
        const std::vector<Board::Cell> open = d.OpenCells();
        ASSERT_FALSE(open.empty());
        for (const Board::Cell& cell : open) {
            d.ClickCell(cell.column, cell.row);
            if (!d.State().SpotChosen) continue;
            for (int k = 1; k <= 9; ++k) {
                QWidget* tile = d.Widget(ControlId::ImgP(k));
                if (!d.Shown(ControlId::ImgP(k))) continue;
                tile->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                const auto landing = d.Grid()->Marks().landing;
                const QString description = tile->accessibleDescription();
                if (landing) {
                    EXPECT_TRUE(description.endsWith(QStringLiteral("lands at column %1, row %2")
                                                         .arg(landing->column)
                                                         .arg(landing->row)))
                        << description.toStdString();
                    return;
                }
                EXPECT_FALSE(description.contains(QStringLiteral("lands at"))) << description.toStdString();
            }
        }
        d.MakeMove();
    }
    FAIL() << "no tile fitted a chosen cell";
}

}  // namespace
}  // namespace dominoes
