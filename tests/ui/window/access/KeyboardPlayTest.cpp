// Playing with the keyboard alone: whole matches in every version, the areas Tab goes through,
// the play field's own cursor, and keys that make exactly the clicks of the mouse.
#include <gtest/gtest.h>

#include <QAction>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "Game.h"
#include "play/PlayHelp.h"
#include "TablePresenter.h"
#include "shell/HelpWindow.h"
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

using Area = KeyboardPlay::Area;
// Every table in these tests is built from this one seed, so two drivers deal the same tiles. The
// comparison of mouse and keys depends on that.
constexpr std::uint32_t kSeed = 7;

// Turns a list of differences into one block of text, an entry to a line, as a std::string that a
// failed assertion can stream.
std::string Joined(const QStringList& list) {
    return list.join(QLatin1Char('\n')).toStdString();
}

// Counts every mouse button event the application sees.
class MouseGuard : public QObject {
public:
    // The filter sits on the application object, so an event bound for any widget passes through
    // here before it reaches its target. It needs the application object to exist already.
    MouseGuard() { qApp->installEventFilter(this); }
    ~MouseGuard() override { qApp->removeEventFilter(this); }
    // One press can be counted more than once, since Qt may deliver it to the native window, then
    // to a widget and on to its parents. Only zero has an exact meaning, and the match test checks
    // for nothing else.
    int events = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) {
            ++events;
        }
        // The base class returns false, so a counted event still goes on to its target and the
        // guard changes nothing about the run.
        return QObject::eventFilter(watched, event);
    }
};

// One match to play: version and hand are menu paths from the menu bar down to the entry, spelled
// with their mnemonic marks, and expected is the option the table must hold once both are chosen.
struct VersionCase {
    const char* name;
    QStringList version;
    QStringList hand;
    Version expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VersionCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardMatchTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(KeyboardMatchTest, AWholeMatchIsPlayedWithKeysAlone) {
    const VersionCase& c = GetParam();
    MouseGuard mouse;
    TableDriver d(kSeed);
    KeyDriver keys(d);
    ASSERT_TRUE(keys.ChooseMenu(c.version));
    ASSERT_TRUE(keys.ChooseMenu(c.hand));
    ASSERT_TRUE(d.State().options.version == c.expected);

    // Read after the menu choices, so that a window they open is not taken for the end of the
    // match. From here on, a higher count means that the match ended and a new table was put up.
    const int tables = d.View().TableWindowsCreated();
    int moves = 0;
    // The limit of 200 keeps a match that never ends from hanging the run; the count is then
    // unchanged and the assertion after the loop fails.
    while (d.View().TableWindowsCreated() == tables && moves < 200) {
        const Position before = d.Engine().Snapshot();
        keys.MakeMove();
        ++moves;
        // While the same table is up, each move must alter the position, so a key that leads
        // nowhere fails at once instead of using up the 200 moves. After the move that ends the
        // match the first operand is false and the positions are not compared.
        ASSERT_FALSE(d.View().TableWindowsCreated() == tables && d.Engine().Snapshot() == before)
            << "move " << moves << " changed nothing";
        if (d.View().TableWindowsCreated() == tables) {
            ASSERT_TRUE(d.Differences().isEmpty()) << "after move " << moves << ":\n"
                                                   << Joined(d.Differences());
        }
    }
    ASSERT_GT(d.View().TableWindowsCreated(), tables) << "the match did not end";
    bool ended = false;
    for (const ShownMessage& m : d.Messages()) {
        // One title with this ending is enough, whereas the check on closing by key holds for
        // every box of the match.
        ended = ended || m.title.endsWith(QStringLiteral("Is Over"));
        EXPECT_TRUE(m.closedByKey) << m.title.toStdString() << " was not closed by Enter";
    }
    EXPECT_TRUE(ended) << "no box told the end of the match";
    EXPECT_EQ(mouse.events, 0);
    // The next match starts with the same version, the focus on the face-down tiles.
    EXPECT_TRUE(d.State().options.version == c.expected);
    EXPECT_EQ(keys.FocusArea(), Area::FaceDown);
}

// The three cases also differ in hand size: 5, 7 and 9 tiles. The last argument names each test
// after its case, so the names must be unique and hold only characters that GoogleTest accepts in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Versions, KeyboardMatchTest,
    ::testing::Values(
        VersionCase{"Classic", {"&Options", "Version", "&Classic"},
                    {"&Options", "&Draw", "&5 Dominoes"}, Version::Classic},
        VersionCase{"BigSix", {"&Options", "Version", "Big &Six"},
                    {"&Options", "&Draw", "&7 Dominoes"}, Version::BigSix},
        VersionCase{"EndToEnd", {"&Options", "Version", "End &to End"},
                    {"&Options", "&Draw", "&9 Dominoes"}, Version::EndToEnd}),
    [](const ::testing::TestParamInfo<VersionCase>& param) { return std::string(param.param.name); });

// After picking, with the table of seed 7.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys.PickHand();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so each test of this
        // fixture can rely on the picking being over.
        ASSERT_FALSE(d.Picking());
    }
    // Has to be declared before keys, which is built from it: members are constructed in this
    // order and destroyed in reverse.
    TableDriver d{kSeed};
    KeyDriver keys{d};
};

TEST(KeyboardAreasTest, TabGoesThroughTheAreasThatHaveAControlShown) {
    TableDriver d(kSeed);
    KeyDriver keys(d);
    // Only the face-down tiles are out at first: Tab stays among them.
    EXPECT_EQ(keys.FocusArea(), Area::FaceDown);
    keys.Press(Qt::Key_Tab);
    EXPECT_EQ(keys.FocusArea(), Area::FaceDown);
    // Enter picks the focused tile, which gives the hand its first control, so the next Tab has a
    // second area to go to.
    keys.Press(Qt::Key_Return);
    keys.Press(Qt::Key_Tab);
    EXPECT_EQ(keys.FocusArea(), Area::Hand) << "one tile picked";
    keys.Press(Qt::Key_Tab);
    EXPECT_EQ(keys.FocusArea(), Area::FaceDown);

    keys.PickHand();
    ASSERT_FALSE(d.Picking());
    // Picking over: play field, hand (a play's cell, then its tile), bone yard, and round
    // again; Shift+Tab the other way.
    const std::pair<int, Area> steps[] = {
        {Qt::Key_Tab, Area::Field},    {Qt::Key_Tab, Area::Hand},
        {Qt::Key_Tab, Area::BoneYard}, {Qt::Key_Tab, Area::Field},
        {Qt::Key_Backtab, Area::BoneYard}, {Qt::Key_Backtab, Area::Hand},
    };
    // Starting at the bone yard makes the first Tab of the list wrap round to the field. The four
    // Tabs end on the field again, from where the first Shift+Tab wraps the other way, back to the
    // bone yard.
    keys.TabTo(Area::BoneYard);
    for (const auto& [key, area] : steps) {
        // Qt reports Shift+Tab as the key Backtab with Shift still held, so both are sent
        // together.
        keys.Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(keys.FocusArea(), area);
    }
}

TEST(KeyboardAreasTest, ArrowKeysMoveAmongTheFaceDownTilesByRowAndColumn) {
    TableDriver d(kSeed);
    KeyDriver keys(d);
    ASSERT_EQ(keys.Focus(), d.Widget(ControlId::PicD(1)));
    // Each step starts where the last one ended, so their order matters. Down from 2 gives 16,
    // which shows rows of fourteen; Left gives 15 and Up returns to 1. The last Left, at tile 1,
    // stays there and does not wrap to 28.
    const std::pair<int, int> steps[] = {
        {Qt::Key_Right, 2}, {Qt::Key_Down, 16}, {Qt::Key_Left, 15}, {Qt::Key_Up, 1},
        {Qt::Key_End, 28},  {Qt::Key_Home, 1},  {Qt::Key_Left, 1},
    };
    for (const auto& [key, k] : steps) {
        keys.Press(key);
        EXPECT_EQ(keys.Focus(), d.Widget(ControlId::PicD(k))) << "expected picD" << k;
    }
    // A picked tile leaves: the focus goes to the nearest one still there.
    keys.Press(Qt::Key_Right);
    keys.Press(Qt::Key_Return);
    // Tile 2 was focused when it was picked and is now hidden. The checks below make sure that the
    // focus did not stay on it.
    EXPECT_TRUE(d.Widget(ControlId::PicD(2))->isHidden());
    EXPECT_EQ(keys.FocusArea(), Area::FaceDown);
    EXPECT_FALSE(keys.Focus()->isHidden());
}

TEST_F(KeyboardTest, TheFieldCursorMovesWithoutChangingTheGame) {
    ASSERT_TRUE(keys.TabTo(Area::Field));
    PlayFieldView* field = d.Grid();
    const Position before = d.Engine().Snapshot();
    // The opening has already laid a tile, so there is a last cell. Home brings the cursor to it,
    // and the positions below are counted from there.
    const Board::Cell last = d.State().board.LaidCells().back();
    keys.Press(Qt::Key_Home);
    EXPECT_EQ(field->KeyCursor(), last);
    keys.Press(Qt::Key_Left);
    keys.Press(Qt::Key_Left);
    keys.Press(Qt::Key_Up);
    // Rows grow downwards: two Left and one Up give column - 2 and row - 1. The Down and Right
    // that follow lead back to the same row at column - 1.
    EXPECT_EQ(field->KeyCursor(), (Board::Cell{last.column - 2, last.row - 1}));
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Right);
    EXPECT_EQ(field->KeyCursor(), (Board::Cell{last.column - 1, last.row}));

    // A page down moves the cursor and the view by as many rows.
    const int firstRow = field->FirstVisibleRow();
    const Board::Cell atPage = field->KeyCursor();
    keys.Press(Qt::Key_PageDown);
    // The length of a page is measured from the scrolled view instead of being written down, so
    // the test does not depend on how many rows the window shows.
    const int paged = field->FirstVisibleRow() - firstRow;
    EXPECT_GT(paged, 0);
    EXPECT_EQ(field->KeyCursor(), (Board::Cell{atPage.column, atPage.row + paged}));
    EXPECT_TRUE(field->CellInView(field->KeyCursor()));
    const int firstColumn = field->FirstVisibleColumn();
    keys.Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_GT(field->FirstVisibleColumn(), firstColumn);
    // The cursor stays on the board.
    for (int i = 0; i < 70; ++i) keys.Press(Qt::Key_Right);
    // Columns count from 0, so the last is kCells - 1; further presses of Right leave the cursor
    // there.
    EXPECT_EQ(field->KeyCursor().column, PlayFieldView::kCells - 1);
    EXPECT_TRUE(field->CellInView(field->KeyCursor()));

    EXPECT_TRUE(d.Engine().Snapshot() == before) << "moving the cursor changed the game";
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    EXPECT_TRUE(d.Messages().size() == 1) << "only the opening's box";
}

TEST_F(KeyboardTest, TheFieldCursorIsFramedWhileTheFieldHasTheFocus) {
    ASSERT_TRUE(keys.TabTo(Area::Field));
    PlayFieldView* field = d.Grid();
    // An empty cell well inside the view: its frame is black only while the field has the focus.
    keys.Press(Qt::Key_Home);
    const Board::Cell last = field->KeyCursor();
    const Board::Cell empty{last.column, last.row + 2};
    // The cell must hold no tile, because the dark parts of a tile's picture could be mistaken for
    // the frame.
    ASSERT_FALSE(d.State().board.IsOccupied(empty.column, empty.row));
    keys.Press(Qt::Key_Down);
    keys.Press(Qt::Key_Down);
    ASSERT_EQ(field->KeyCursor(), empty);
    // Taken only after the cursor has arrived, since moving it can scroll the view and shift the
    // cell's rectangle.
    const QRect cell = field->CellRect(empty.column, empty.row);
    // The darkest pixel across the cell's top edge.
    auto frameInk = [&] {
        // Every call renders the viewport afresh, so the same lambda can be used with the focus on
        // the field and away from it.
        const QImage shot = field->viewport()->grab().toImage();
        int darkest = 255;
        // Lightness runs from 0 for black to 255 for white. Taking the minimum over four rows of
        // pixels finds a thin frame line without knowing exactly which row it is drawn on.
        for (int y = cell.top(); y < cell.top() + 4; ++y) {
            darkest = std::min(darkest, shot.pixelColor(cell.center().x(), y).lightness());
        }
        return darkest;
    };
    // With the focus there must be a nearly black pixel, below 60; without it the same strip must
    // stay light, above 180. The wide gap leaves room for differences in shade.
    EXPECT_LT(frameInk(), 60);
    keys.Press(Qt::Key_Tab);
    ASSERT_NE(keys.FocusArea(), Area::Field);
    EXPECT_GT(frameInk(), 180);
}

// The same plays made with the mouse at one table and with the keys at another: the two games
// stay the same, click for click.
TEST(KeyboardSamePathTest, KeysMakeTheClicksOfTheMouse) {
    TableDriver mouse(kSeed);
    TableDriver typed(kSeed);
    KeyDriver keys(typed);
    mouse.PickHand();
    keys.PickHand();
    ASSERT_TRUE(mouse.Engine().Snapshot() == typed.Engine().Snapshot());
    for (int move = 0; move < 6; ++move) {
        // The plays are asked of the mouse's table alone and used for both, which holds because
        // the two positions were asserted equal before each round.
        const auto plays = mouse.Engine().LegalPlaysOf(Seat::Player);
        // With no legal play there is no cell, and plays[0] is not touched. The cell is the one to
        // click to choose the play's target, and without one both tables draw.
        const auto cell =
            plays.empty() ? std::nullopt : SpotSelection::CellChoosing(mouse.State().board, plays[0].target);
        if (cell) {
            mouse.ClickCell(cell->column, cell->row);
            mouse.Click(ControlId::ImgP(plays[0].slot));
            // The flag is false on even moves and true on odd ones, so both ways of making a play
            // with the keys are held against the same two mouse clicks.
            keys.Play(plays[0], move % 2 == 1);
        } else {
            mouse.Click(Control::picDrawPile);
            keys.Press(Qt::Key_D);
        }
        ASSERT_TRUE(mouse.Engine().Snapshot() == typed.Engine().Snapshot()) << "after move " << move;
        EXPECT_EQ(mouse.Table()->StatusLabel()->text(), typed.Table()->StatusLabel()->text());
        // A second table window means that the match is over. Checking one table is enough, as the
        // positions have just been found equal.
        if (mouse.View().TableWindowsCreated() > 1) break;
    }
    // A hand tile clicked before a cell is refused the same way; Escape closes the box.
    typed.AnswerWith(TableDriver::Answer::PressEscape);
    int slot = 1;
    while (slot < 9 && !typed.Shown(ControlId::ImgP(slot))) ++slot;
    mouse.Click(ControlId::ImgP(slot));
    keys.ClickHandSlot(slot, false);
    ASSERT_TRUE(typed.LastMessage().has_value());
    EXPECT_EQ(typed.LastMessage()->title, mouse.LastMessage()->title);
    EXPECT_TRUE(typed.LastMessage()->closedByKey);
    EXPECT_TRUE(mouse.Engine().Snapshot() == typed.Engine().Snapshot());
}

TEST_F(KeyboardTest, DAndPDrawTheBoneYardEmptyThenPass) {
    // The set has 28 tiles, so 28 draws are more than enough to empty the bone yard; the limit
    // only stops a loop in which the pile never goes away.
    for (int guard = 0; guard < 28 && d.Shown(ControlId::Of(Control::picDrawPile)); ++guard) {
        keys.Press(Qt::Key_D);
    }
    ASSERT_TRUE(d.Shown(ControlId::Of(Control::cmdPass)));
    // The focus of the bone yard area is now on the pass button, which Enter clicks.
    ASSERT_TRUE(keys.TabTo(Area::BoneYard));
    EXPECT_EQ(keys.Focus(), d.Widget(ControlId::Of(Control::cmdPass)));
    const Position before = d.Engine().Snapshot();
    keys.Press(Qt::Key_P);
    EXPECT_FALSE(d.Engine().Snapshot() == before);
    // If the pass ends the match, the state already belongs to the next table and the flag may be
    // gone, so a new table window counts as well.
    EXPECT_TRUE(d.State().Player.Passed || d.View().TableWindowsCreated() > 1);
    for (const ShownMessage& m : d.Messages()) {
        EXPECT_TRUE(m.closedByKey) << m.title.toStdString();
    }
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

TEST_F(KeyboardTest, TheFocusOnATileThatFitsShowsWhereItWouldLand) {
    const auto plays = d.Engine().LegalPlaysOf(Seat::Player);
    ASSERT_FALSE(plays.empty());
    const auto cell = SpotSelection::CellChoosing(d.State().board, plays[0].target);
    ASSERT_TRUE(cell.has_value());
    // A landing depends on both a chosen cell and a focused tile, so the cell is chosen first,
    // with the cursor and Enter, before the keyboard goes to the hand.
    keys.MoveCursorTo(*cell);
    keys.Press(Qt::Key_Return);
    ASSERT_TRUE(d.State().SpotChosen);
    ASSERT_TRUE(keys.TabTo(Area::Hand));
    keys.Press(Qt::Key_Home);
    for (int guard = 0; guard < 28 && keys.Focus() != d.Widget(ControlId::ImgP(plays[0].slot)); ++guard) {
        keys.Press(Qt::Key_Right);
    }
    // Home and then Right walk along the hand until the play's tile has the focus. If the guard
    // ran out first, this stops the test before the landing is judged.
    ASSERT_EQ(keys.Focus(), d.Widget(ControlId::ImgP(plays[0].slot)));
    // The cell compared here is where the tile would lie, which the play gives separately from the
    // cell that was clicked to choose the spot.
    EXPECT_EQ(d.Grid()->Marks().landing, plays[0].cell);
    // Away from the hand, the landing is no longer shown.
    keys.Press(Qt::Key_Tab);
    EXPECT_FALSE(d.Grid()->Marks().landing.has_value());
}

// The number key of the first tile in the hand.
constexpr int kFirstTileKey = -1;

// The check in happened gets the table after the key and a copy of the state before it, so a case
// can compare the two or look only at the result.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool(TableDriver&, const TableState& before)> happened;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Counts the hand slots that the presenter would show for a given state. It needs no window, so it
// works on a saved state as well as on the current one.
int HandSize(const TableState& s) {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += TablePresenter::Present(s).Visible(ControlId::ImgP(k)) ? 1 : 0;
    return n;
}

class ShortcutTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ShortcutTest, TheKeyDoesWhatItsEntryDoes) {
    TableDriver d(kSeed);
    KeyDriver keys(d);
    keys.PickHand();
    // Held by value, so it keeps the old table while the driver's state moves on.
    const TableState before = d.State();
    int key = GetParam().key;
    for (int k = 1; k <= 9 && key == kFirstTileKey; ++k) {
        // Replaces the placeholder with the number of the first slot that shows a tile: if slots 1
        // and 2 are empty and 3 is not, the key becomes Key_3, and the loop ends because the
        // placeholder is gone.
        if (d.Shown(ControlId::ImgP(k))) key = Qt::Key_0 + k;
    }
    keys.Press(key, GetParam().modifiers);
    EXPECT_TRUE(GetParam().happened(d, before));
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(
        KeyCase{"DrawsATile", Qt::Key_D, Qt::NoModifier,
                [](TableDriver& d, const TableState& before) {
                    return HandSize(d.State()) == HandSize(before) + 1;
                }},
        KeyCase{"PassIsRefusedWhileTheBoneYardIsOut", Qt::Key_P, Qt::NoModifier,
                [](TableDriver& d, const TableState& before) { return d.State() == before; }},
        KeyCase{"NewGameOnF2", Qt::Key_F2, Qt::NoModifier,
                [](TableDriver& d, const TableState&) {
                    // The first table makes one window and the new game a second, which must be
                    // back at picking.
                    return d.View().TableWindowsCreated() == 2 && d.Picking();
                }},
        KeyCase{"NewGameOnCtrlN", Qt::Key_N, Qt::ControlModifier,
                [](TableDriver& d, const TableState&) { return d.View().TableWindowsCreated() == 2; }},
        KeyCase{"HintOnH", Qt::Key_H, Qt::NoModifier,
                [](TableDriver& d, const TableState&) {
                    // The hint comes once the coach has weighed the plays.
                    return QTest::qWaitFor([&d] {
                        // The wait turns the event loop, so the advice can arrive, and gives false
                        // if no hint has come when its time is up.
                        return d.Table()->StatusLabel()->text().startsWith(QStringLiteral("Hint"));
                    });
                }},
        KeyCase{"HandSlotOnItsNumber", kFirstTileKey, Qt::NoModifier,
                [](TableDriver& d, const TableState&) {
                    // No cell has been chosen yet, so pressing a tile's number brings up the
                    // reminder box instead of a play.
                    return d.LastMessage() && d.LastMessage()->title == QStringLiteral("Reminder");
                }},
        KeyCase{"HelpOnF1", Qt::Key_F1, Qt::NoModifier,
                [](TableDriver& d, const TableState&) {
                    return d.View().Help() != nullptr && d.View().Help()->isVisible();
                }}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST(KeyboardHelpTest, EscapeClosesTheHelp) {
    TableDriver d(kSeed);
    KeyDriver keys(d);
    keys.Press(Qt::Key_F1);
    HelpWindow* help = d.View().Help();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // The key goes straight to the help's own native window, because the driver belongs to the
    // table. The handle exists only once the window has been created, hence the checks that it is
    // shown and active.
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// The hint leaves the keyboard on the tile it raised, so that Enter plays it; a number key for
// a hand slot that holds no tile says so on the status line and changes nothing.
TEST(KeyboardFlowTest, AHintTakesTheKeyboardToItsTileAndAnEmptySlotKeyIsTold) {
    TableDriver d(kSeed);
    KeyDriver keys(d);
    keys.PickHand();
    int raised = 0;
    for (int i = 0; i < 30 && raised == 0; ++i) {
        // The focus is put on the field before each hint, so that finding it on a tile afterwards
        // can only be the hint's doing.
        ASSERT_TRUE(keys.TabTo(Area::Field));
        ASSERT_TRUE(d.AskHint());
        raised = d.View().PlayHelper()->RaisedSlot();
        // A slot of 0 means that the hint raised no tile, so a move is made and the next position
        // is tried, up to 30 times.
        if (raised == 0) d.MakeMove();
    }
    ASSERT_NE(raised, 0) << "no hint raised a tile";
    EXPECT_EQ(QApplication::focusWidget(), d.Widget(ControlId::ImgP(raised)));
    EXPECT_EQ(keys.FocusArea(), Area::Hand);

    int empty = 0;
    // Searches down from 9 for a slot without a tile: with 9 and 8 filled and 7 bare, it gives 7.
    // The result stays 0 if all nine are filled, which the next line rules out.
    for (int slot = 9; slot >= 1 && empty == 0; --slot) empty = d.Shown(ControlId::ImgP(slot)) ? 0 : slot;
    ASSERT_NE(empty, 0);
    const Position before = d.Engine().Snapshot();
    // Qt's digit keys are consecutive, so Key_0 plus 7 is Key_7.
    keys.Press(Qt::Key_0 + empty);
    EXPECT_EQ(d.Table()->StatusLabel()->text(),
              QStringLiteral("Your hand holds no domino at place %1.").arg(empty));
    EXPECT_TRUE(d.Engine().Snapshot() == before);
}

}  // namespace
}  // namespace dominoes
