// The coach weighs the player's plays off the window's thread: a result for a position no longer
// on the table is dropped, a hint asked for waits for its own position, and quick work never
// turns the pointer busy.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "coach/Coach.h"
#include "Game.h"
#include "TableDriver.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 7;

// A match picked, one tile played and the chances shown, their advice known.
class CoachTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.PickHand();
        ASSERT_TRUE(d.PlayAnyTile());
        ASSERT_TRUE(d.Table()->MenuAction(Menu::mnuUndo)->isEnabled());
        d.Table()->ShowChancesAction()->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Coach().Known() != nullptr; }));
    }
    const dominoes::Coach& Coach() { return *d.View().Advisor(); }
    TableDriver d{kSeed};
};

TEST_F(CoachTest, AResultForAPositionGoneIsDroppedAndTheOneOnTheTableKept) {
    const Coach::Advice after = *Coach().Known();
    // Undo puts a position on the table whose weighing starts; Redo takes it away again before
    // its result can come (both run without the event loop turning).
    d.Table()->MenuAction(Menu::mnuUndo)->trigger();
    ASSERT_TRUE(Coach().Working());
    EXPECT_EQ(Coach().Known(), nullptr);
    d.Table()->RedoAction()->trigger();
    ASSERT_NE(Coach().Known(), nullptr) << "the position back on the table is known already";

    ASSERT_TRUE(QTest::qWaitFor([this] { return !Coach().Working(); }));
    EXPECT_EQ(Coach().Dropped(), 1);
    ASSERT_NE(Coach().Known(), nullptr);
    ASSERT_EQ(Coach().Known()->size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ((*Coach().Known())[i].play, after[i].play);
        EXPECT_EQ((*Coach().Known())[i].win, after[i].win);
    }
}

TEST_F(CoachTest, AHintAskedForAPositionGoneIsNeverShown) {
    QSignalSpy hints(&d.View(), &WindowView::hintShown);
    d.Table()->MenuAction(Menu::mnuUndo)->trigger();
    d.Table()->HintAction()->trigger();
    ASSERT_EQ(hints.count(), 0) << "the hint waits for the weighing";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "no busy pointer at once";
    const QString status = d.Table()->StatusLabel()->text();
    d.Table()->RedoAction()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Coach().Working(); }));
    QTest::qWait(50);
    EXPECT_EQ(hints.count(), 0);
    EXPECT_FALSE(d.View().PlayHelper()->Hint().has_value());
    EXPECT_FALSE(d.Table()->StatusLabel()->text().startsWith(QStringLiteral("Hint"))) << status.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace dominoes
