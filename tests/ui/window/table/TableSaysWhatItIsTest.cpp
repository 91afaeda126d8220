// The table says what it is: the version, skill and hand size in force beside the status line,
// and what an option chosen during a game changes and when; Ctrl+Q ends the program; a key held
// down clicks once.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "KeyDriver.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableWindow.h"
#include "words/OptionWords.h"

namespace dominoes {
namespace {

QString Status(const TableDriver& d) { return d.Table()->StatusLabel()->text(); }

TEST(TableSaysWhatItIsTest, TheVersionSkillAndHandSizeAreOnTheTable) {
    TableDriver d(3);
    EXPECT_EQ(d.Table()->TableLabel()->text(), QStringLiteral("Classic · Beginner · 5 dominoes"));
    d.Choose(Menu::mnuBigSix);
    d.Choose(Menu::mnuMaster);
    d.Choose(Menu::mnu7Doms);
    EXPECT_EQ(d.Table()->TableLabel()->text(), QStringLiteral("Big Six · Master · 7 dominoes"));
    EXPECT_EQ(d.Table()->TableLabel()->accessibleName(), d.Table()->TableLabel()->text());
}

TEST(TableSaysWhatItIsTest, AnOptionChosenDuringAGameSaysWhatItChangesAndWhen) {
    const struct Case {
        const char* name;
        Menu entry;
        const char* said;
    } cases[] = {
        {"version", Menu::mnuE2E, "End to End from now on."},
        {"skill", Menu::mnuMaster, "The computer plays as Master from its next turn."},
        {"hand size", Menu::mnu9Doms, "9 dominoes a hand from the next deal."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableDriver d(3);
        d.PickHand();
        d.Choose(c.entry);
        EXPECT_EQ(Status(d), QString::fromUtf8(c.said));
    }
    // Picking, the hand size is read at the next pick; with scores, the version keeps them.
    TableDriver picking(3);
    picking.Choose(Menu::mnu7Doms);
    EXPECT_EQ(Status(picking), QStringLiteral("7 dominoes a hand, from this pick on."));
    Options before;
    Options after = before;
    after.version = Version::BigSix;
    EXPECT_EQ(OptionWords::ChangeNotice(before, after, false, true),
              QStringLiteral("Big Six from now on; the game's scores carry on."));
    EXPECT_TRUE(OptionWords::ChangeNotice(before, before, false, true).isEmpty());
}

TEST(TableSaysWhatItIsTest, CtrlQEndsTheProgram) {
    TableDriver d(3);
    QTest::keyClick(d.Table(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(d.Exits(), 1);
}

TEST(TableSaysWhatItIsTest, AKeyHeldDownPicksOnce) {
    TableDriver d(3);
    KeyDriver keys(d);
    QWidget* tile = keys.Focus();
    ASSERT_NE(tile, nullptr);
    const int shownBefore = [&] {
        int n = 0;
        for (int k = 1; k <= 28; ++k) n += d.Shown(ControlId::PicD(k)) ? 1 : 0;
        return n;
    }();
    // A press that repeats, as a key held down (from the splash, say) gives the table.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(tile, &held);
    int shown = 0;
    for (int k = 1; k <= 28; ++k) shown += d.Shown(ControlId::PicD(k)) ? 1 : 0;
    EXPECT_EQ(shown, shownBefore) << "a repeat picks nothing";
    QTest::keyClick(keys.Focus(), Qt::Key_Space);
    shown = 0;
    for (int k = 1; k <= 28; ++k) shown += d.Shown(ControlId::PicD(k)) ? 1 : 0;
    EXPECT_EQ(shown, shownBefore - 2) << "a press picks one tile, and the computer takes one";
}

}  // namespace
}  // namespace dominoes
