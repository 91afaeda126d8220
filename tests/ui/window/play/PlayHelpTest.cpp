// The help the table window gives the player: the last moves framed, the status line, where a
// tile would go, hints, undo and redo, and the computer's tile travelling to its cell.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Game.h"
#include "TileTexts.h"
#include "MasterPlayer.h"
#include "PlayAdvice.h"
#include "SeatViewBuilder.h"
#include "words/StatusNarrator.h"
#include "words/TileWords.h"
#include "pieces/MoveAnimation.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "SpotSelection.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Checks the help around a match in play: marks on the field and hand, the status line, hints,
// winning chances, undo and redo, and the travelling tile. The fixture picks a hand first, and
// each test then brings the table to the position it needs, through PlayUntilTheComputerLays() or
// PlayUntilChoice() where a particular one is wanted. Expected values come from the engine's legal
// plays or from the advice computed afresh in Ranking(), and are compared with what the widgets
// show. A match that ends replaces the table window, so helpers and tests watch
// TableWindowsCreated() before trusting cells or counts taken earlier.
std::string Joined(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

QString Status(const TableDriver& d) { return d.Table()->StatusLabel()->text(); }

// What the window shows of the table: every hand picture, every caption and the cells.
QStringList Shown(const TableDriver& d) {
    // The order is fixed, controls by id and then cells as laid, so two lists are equal only when
    // the same things are shown in the same places. The cells come from the game state but their
    // pictures from the grid, which lets a tile missing on the field show up as a difference.
    QStringList shown;
    for (int id = 0; id < ControlId::kCount; ++id) {
        const QWidget* w = d.Widget(id);
        shown << QStringLiteral("%1:%2").arg(id).arg(w->isHidden() ? 0 : 1);
        if (const auto* label = qobject_cast<const QLabel*>(w)) shown << label->text();
        if (const auto* box = qobject_cast<const PictureBox*>(w)) shown << Named(box->Picture());
    }
    for (const Board::Cell& cell : d.State().board.LaidCells()) {
        shown << Named(d.Grid()->FaceAt(cell.column, cell.row));
    }
    return shown;
}

// A match in play through the window, picked with seed 7.
class PlayHelpTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the picking
    // being over.
    void SetUp() override {
        d.PickHand();
        ASSERT_FALSE(d.Picking());
    }
    // Plays until the computer lays a tile in answer; false when the match ended first.
    bool PlayUntilTheComputerLays() {
        for (int moves = 0; moves < 60; ++moves) {
            // Taken before the move, because a move that ends the match builds a new table window
            // and the tile count would then belong to another board.
            const int tables = d.View().TableWindowsCreated();
            const std::size_t laid = d.State().board.LaidCells().size();
            const bool played = d.PlayAnyTile();
            if (d.View().TableWindowsCreated() != tables) return false;
            // With no tile to play, the general move takes the turn onward, and the next round
            // measures from the new position.
            if (!played) {
                d.MakeMove();
                continue;
            }
            // Two more tiles means the player's and the computer's: from 3 laid tiles the board
            // must reach 5. If only one was added, the computer did not answer with a tile and the
            // search goes on.
            if (d.State().board.LaidCells().size() >= laid + 2) return true;
        }
        return false;
    }
    // GoogleTest makes a new fixture object for each test, so each one starts from a new table
    // with this seed.
    TableDriver d{7};
};

// Outside the fixture on purpose of its subject: SetUp() would already have finished the picking
// this prompt belongs to.
TEST(PlayHelpStartTest, TheStatusLineSaysWhatToDoFromTheStart) {
    TableDriver d{7};
    EXPECT_EQ(Status(d), QStringLiteral("Pick your dominoes face down."));
}

TEST_F(PlayHelpTest, TheComputersTileIsFramedAndNamedOnTheStatusLine) {
    ASSERT_TRUE(PlayUntilTheComputerLays());
    const auto& laid = d.State().board.LaidCells();
    // The cells are listed in the order they were laid. As the helper returned after both sides
    // had laid, the last is the computer's and the one before it the player's.
    const Board::Cell computer = laid.back();
    const Board::Cell mine = laid[laid.size() - 2];
    const FieldMarks& marks = d.Grid()->Marks();
    EXPECT_EQ(marks.computerLast, computer);
    EXPECT_EQ(marks.playerLast, mine);
    EXPECT_TRUE(d.Grid()->CellInView(computer));
    // "Computer laid 6-4." and the player's turn; the tile is named with its pips.
    const ShortText picture = PictureAt(d.State().board, computer.column, computer.row);
    // The picture text holds the pips as digit characters, so subtracting '0' gives the number:
    // '6' - '0' is 6.
    const QString a = QString::number(picture.at(0) - '0');
    const QString b = QString::number(picture.at(1) - '0');
    const QString status = Status(d);
    // Either order of the two ends is accepted, since a tile can lie on the field turned the other
    // way round from how it is named.
    EXPECT_TRUE(status.contains(QStringLiteral("Computer ")) &&
                (status.contains(a + "-" + b) || status.contains(b + "-" + a)))
        << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral("Your turn."))) << status.toStdString();
}

TEST_F(PlayHelpTest, AHintIsALegalPlayMadeByOneClickOnTheRaisedTile) {
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const int tables = d.View().TableWindowsCreated();
        ASSERT_TRUE(d.AskHint());
        const PlayHelp* help = d.View().PlayHelper();
        // Without a playable tile there is no hint to follow. The status line has to say so, and a
        // general move brings the next position.
        if (!help->Hint()) {
            EXPECT_TRUE(Status(d).startsWith(QStringLiteral("Hint: no domino"))) << Status(d).toStdString();
            d.MakeMove();
            continue;
        }
        const LegalPlay hint = *help->Hint();
        // The raised tile, the chosen laid tile and the landing cell make a legal play.
        EXPECT_EQ(d.Picture(ControlId::ImgP(hint.slot))->CurrentMark(), PictureBox::Mark::Raised);
        const FieldMarks& marks = d.Grid()->Marks();
        // Asserted first because the next line dereferences it. The landing below is compared as
        // an optional, so an empty one simply fails.
        ASSERT_TRUE(marks.target.has_value());
        EXPECT_EQ(*marks.target, hint.target);
        EXPECT_EQ(marks.landing, hint.cell);
        EXPECT_TRUE(d.State().SpotChosen);
        bool legal = false;
        // The hint has to equal an engine play in full, not just name a tile that fits somewhere.
        for (const LegalPlay& p : d.Engine().LegalPlaysOf(Seat::Player)) legal = legal || p == hint;
        EXPECT_TRUE(legal);
        // One click on the raised tile makes exactly that play.
        const Tile tile = *d.State().Player.Hand[static_cast<std::size_t>(hint.slot)];
        d.Click(ControlId::ImgP(hint.slot));
        // After the match ends the state describes a new board, where the hinted cell means
        // nothing.
        if (d.View().TableWindowsCreated() != tables) return;  // the match ended with it
        const std::optional<Face> there = d.State().board.FaceAt(hint.cell.column, hint.cell.row);
        ASSERT_TRUE(there);
        EXPECT_EQ(there->Of(), tile);
        EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    }
}

// The plays a click can make, ranked as the coach ranks them: the Master's chance to win the
// game, best first, equal chances in the engine's order.
std::vector<ai::PlayAdvice::Entry> Ranking(const TableDriver& d) {
    // Drops the plays whose target cannot be chosen by clicking a cell, since a hint has to be
    // playable with the mouse.
    std::vector<ai::PlayAdvice::Entry> ranked;
    for (const ai::PlayAdvice::Entry& e : ai::PlayAdvice::For(d.State(), Seat::Player, ai::MasterPlayer())) {
        if (SpotSelection::CellChoosing(d.State().board, e.play.target)) ranked.push_back(e);
    }
    // The sort has to be stable: a plain sort could swap plays with equal chances, and the
    // expected hint order would no longer be fixed.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.win > b.win; });
    return ranked;
}

// Rounds to the nearest whole percent: 0.617 becomes 61.7 and then "62 %".
QString Percent(double win) { return QStringLiteral("%1 %").arg(std::lround(win * 100)); }

// Moves until the player has at least `plays` plays to choose from; false if none came.
bool PlayUntilChoice(TableDriver& d, std::size_t plays) {
    const int tables = d.View().TableWindowsCreated();
    for (int moves = 0; moves < 40; ++moves) {
        // Tested before the ranking, so that a new match, which starts without a hand, is never
        // taken for the position sought.
        if (d.View().TableWindowsCreated() != tables) return false;
        // Checked before moving, so a position that already offers enough plays is left as it is.
        if (Ranking(d).size() >= plays) return true;
        d.MakeMove();
    }
    return false;
}

TEST_F(PlayHelpTest, TheHintFollowsTheMastersRankingAndComesRoundToTheBest) {
    ASSERT_TRUE(PlayUntilChoice(d, 2));
    const std::vector<ai::PlayAdvice::Entry> ranked = Ranking(d);
    // Asking for a hint chooses a spot and so changes the table state. That is why the end of the
    // test compares the player's view and the laid cells with this snapshot rather than the whole
    // state.
    const Position before = d.Engine().Snapshot();
    // Asks once more than there are plays, to see the hints start over: with three plays the
    // expected indexes are 0, 1, 2, 0.
    for (std::size_t ask = 0; ask <= ranked.size(); ++ask) {
        SCOPED_TRACE(ask);
        const ai::PlayAdvice::Entry& expected = ranked[ask % ranked.size()];
        ASSERT_TRUE(d.AskHint());
        ASSERT_TRUE(d.View().PlayHelper()->Hint().has_value());
        EXPECT_EQ(*d.View().PlayHelper()->Hint(), expected.play);
        EXPECT_EQ(d.Picture(ControlId::ImgP(expected.play.slot))->CurrentMark(), PictureBox::Mark::Raised);
        // "Hint: lay 6-4 against 3-3, 62 % to win the game (best)." for the first only.
        const QString target = TileWords::Short(d.State().OpenEnds[static_cast<std::size_t>(expected.play.entry)]->face);
        const QString said = QStringLiteral("Hint: lay %1 against %2, %3 to win the game")
                                 .arg(TileWords::Short(expected.play.tile), target, Percent(expected.win));
        EXPECT_TRUE(Status(d).startsWith(said)) << Status(d).toStdString() << " / " << said.toStdString();
        // The word belongs to index 0 of the ranking, so it must return when the round starts
        // again and be absent in between.
        EXPECT_EQ(Status(d).contains(QStringLiteral("(best)")), ask % ranked.size() == 0) << Status(d).toStdString();
    }
    // Only the laid tile was chosen: the position is the one the hints started from.
    EXPECT_TRUE(SeatViewBuilder::Build(d.State(), Seat::Player) == SeatViewBuilder::Build(before.table, Seat::Player));
    EXPECT_EQ(d.State().board.LaidCells(), before.table.board.LaidCells());
}

TEST_F(PlayHelpTest, ShowChancesWritesAndSaysTheChanceOfEachTileThatFits) {
    ASSERT_TRUE(PlayUntilChoice(d, 1));
    EXPECT_FALSE(d.View().Options().Choices().showChances) << "off by default";
    for (int k = 1; k <= 28; ++k) EXPECT_TRUE(d.Picture(ControlId::ImgP(k))->Caption().isEmpty()) << k;
    const TableState before = d.State();
    std::map<int, double> best;
    // emplace() keeps the value already stored for a key. If slot 4 comes first with 0.62 and
    // later with 0.40, it stays at 0.62.
    for (const ai::PlayAdvice::Entry& e : Ranking(d)) best.emplace(e.play.slot, e.win);  // the first is its best

    d.Table()->ShowChancesAction()->trigger();
    ASSERT_TRUE(d.View().Options().Choices().showChances);
    // The chances are not taken as ready when the action returns. qWaitFor() keeps handling events
    // until they are known or its time runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.View().Advisor()->Known() != nullptr; }));
    for (int k = 1; k <= 28; ++k) {
        SCOPED_TRACE(k);
        const PictureBox* box = d.Picture(ControlId::ImgP(k));
        const auto chance = best.find(k);
        // A slot without a clickable play, empty or not, must have neither a caption nor a chance
        // in its accessible description.
        if (chance == best.end()) {
            EXPECT_TRUE(box->Caption().isEmpty());
            EXPECT_FALSE(box->accessibleDescription().contains(QStringLiteral("to win")));
            continue;
        }
        EXPECT_EQ(box->Caption(), Percent(chance->second));
        EXPECT_TRUE(box->accessibleDescription().contains(Percent(chance->second) + QStringLiteral(" to win the game")))
            << box->accessibleDescription().toStdString();
    }
    EXPECT_EQ(d.State(), before) << "the chances change nothing in the game";

    // The same action switches the option off again, and the captions have to go with it.
    d.Table()->ShowChancesAction()->trigger();
    for (int k = 1; k <= 28; ++k) EXPECT_TRUE(d.Picture(ControlId::ImgP(k))->Caption().isEmpty()) << k;
}

TEST_F(PlayHelpTest, ChoosingACellMarksTheTilesThatFitAndPointingShowsTheLanding) {
    const auto plays = d.Engine().LegalPlaysOf(Seat::Player);
    ASSERT_FALSE(plays.empty());
    const LegalPlay play = plays.front();
    // The cell to click is worked out from the target and need not be the landing cell, which is
    // play.cell and is checked at the end.
    const auto cell = SpotSelection::CellChoosing(d.State().board, play.target);
    ASSERT_TRUE(cell.has_value());
    EXPECT_FALSE(d.Grid()->Marks().chosen.has_value()) << "no cell is chosen yet";
    d.ClickCell(cell->column, cell->row);
    EXPECT_EQ(d.Grid()->Marks().chosen, *cell);
    EXPECT_EQ(d.Grid()->Marks().target, play.target);
    EXPECT_EQ(d.Picture(ControlId::ImgP(play.slot))->CurrentMark(), PictureBox::Mark::Playable);
    EXPECT_EQ(Status(d), QStringLiteral("Choose a domino of your hand for this end."));
    QTest::mouseMove(d.Widget(ControlId::ImgP(play.slot)));
    // Emitting the signal directly makes the landing check independent of whether the pointer move
    // above reaches the widget as a hover.
    emit d.Surface()->playerTileHovered(play.slot, true);
    EXPECT_EQ(d.Grid()->Marks().landing, play.cell);
}

TEST_F(PlayHelpTest, UndoPutsBackWhatTheWindowShowedAndRedoMakesTheMoveAgain) {
    const QStringList before = Shown(d);
    const QString statusBefore = Status(d);
    ASSERT_TRUE(d.PlayAnyTile());
    const QStringList after = Shown(d);
    // Without a visible change, the comparisons after undo and redo would hold even if neither did
    // anything.
    ASSERT_NE(after, before);
    QAction* undo = d.Table()->MenuAction(Menu::mnuUndo);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    // PlayAnyTile() covers the computer's answer too, so a single undo has to take back the whole
    // exchange.
    EXPECT_EQ(Shown(d), before);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    EXPECT_FALSE(d.Table()->MenuAction(Menu::mnuUndo)->isEnabled());
    ASSERT_TRUE(d.Table()->RedoAction()->isEnabled());
    d.Table()->RedoAction()->trigger();
    EXPECT_EQ(Shown(d), after);
    EXPECT_FALSE(d.Table()->RedoAction()->isEnabled());
}

TEST_F(PlayHelpTest, ShowPlayableMarksEveryTileThatCanBePlayed) {
    d.Table()->ShowPlayableAction()->trigger();
    ASSERT_TRUE(d.View().Options().Choices().showPlayable);
    // A tile may fit in several places, and the set keeps its slot once.
    std::set<int> playable;
    for (const LegalPlay& p : d.Engine().LegalPlaysOf(Seat::Player)) playable.insert(p.slot);
    for (int k = 1; k <= 28; ++k) {
        const auto mark = d.Picture(ControlId::ImgP(k))->CurrentMark();
        // Compares two truths, so it fails both for a playable tile left unmarked and for a marked
        // tile that cannot be played.
        EXPECT_EQ(mark == PictureBox::Mark::Playable, playable.count(k) == 1) << k;
    }
}

TEST_F(PlayHelpTest, TheComputersTileTravelsAndAClickLandsItAtOnce) {
    d.View().Options().Change(&WindowChoices::animateMoves, true);
    ASSERT_TRUE(d.Table()->AnimateAction()->isChecked());
    const int tables = d.View().TableWindowsCreated();
    const std::size_t laid = d.State().board.LaidCells().size();
    ASSERT_TRUE(d.PlayAnyTile());
    // Only an answer laid on the same table gives a tile to animate. The window count is tested
    // first, as the tile count of a new board could not be compared.
    if (d.View().TableWindowsCreated() != tables || d.State().board.LaidCells().size() < laid + 2) {
        GTEST_SKIP() << "the computer did not lay a tile in answer";
    }
    MoveAnimation* animation = d.Surface()->Animation();
    ASSERT_TRUE(animation->Running());
    // The game state already holds the computer's tile while its picture is still on the way, so
    // the last laid cell names the journey's end.
    const Board::Cell computer = d.State().board.LaidCells().back();
    EXPECT_EQ(d.Grid()->Marks().travelling, computer);
    // A click during the journey lands the tile first, then counts.
    d.Click(Control::picDrawPile);
    EXPECT_FALSE(animation->Running());
    EXPECT_FALSE(d.Grid()->Marks().travelling.has_value());
}

}  // namespace
}  // namespace dominoes
