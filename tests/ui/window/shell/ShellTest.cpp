// The program around the table: splash and start-up, help, exit, the close boxes and the two
// hidden boxes of the computer's hand.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "Game.h"
#include "GreedyStrategy.h"
#include "shell/HelpWindow.h"
#include "shell/InterstitialWindow.h"
#include "shell/SplashWindow.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Checks the windows around the table: splash, help, interstitial and the ways out. The splash
// test wires WindowView, Game and SplashWindow by hand, because it has to look at the time before
// a table exists; the tests that need a game under way start from a TableDriver, which counts
// exits so that a test can go on after one. The fixed seed gives the same deal on every run.
constexpr std::uint32_t kSeed = 7;

TEST(ShellTest, SplashAnimatesForThreeSecondsThenTheTableOpens) {
    WindowView view;
    GreedyStrategy master;
    Game game(view, RandomSource(kSeed), master);
    view.Attach(game);
    SplashWindow splash;
    // Connected before the spy below. Qt calls slots in the order they were connected, so the
    // table has been opened by the time the spy records the signal.
    QObject::connect(&splash, &SplashWindow::finished, &view, [&] { view.OpenTable(&splash); });
    QSignalSpy finished(&splash, &SplashWindow::finished);
    splash.Start();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.geometry(), splash.screen()->availableGeometry());
    EXPECT_EQ(view.Table(), nullptr) << "nothing but the splash before its time is up";

    // The frames run 0, 1, 2, 3, 0, ... as fast as the 5 ms timer fires.
    QSet<int> frames;
    QElapsedTimer clock;
    clock.start();
    // At 5 ms a frame, a round of four takes about 20 ms, so 300 ms holds some fifteen rounds. The
    // set keeps distinct values only, so a size of 4 means every frame was seen and no fifth value
    // turned up.
    while (clock.elapsed() < 300) {
        QTest::qWait(2);
        frames.insert(splash.FrameCounter());
    }
    EXPECT_EQ(frames.size(), 4);
    EXPECT_EQ(finished.count(), 0);

    ASSERT_TRUE(finished.wait(5000));
    // The clock started after the splash did and so reads a little less than the splash's own
    // time; 2500 leaves room for that.
    EXPECT_GE(clock.elapsed(), 2500);
    EXPECT_FALSE(splash.isVisible());
    ASSERT_NE(view.Table(), nullptr);
    EXPECT_TRUE(view.Table()->isVisible());
    EXPECT_FALSE(view.Interstitial()->isVisible());
    const int framesAfter = splash.FrameCounter();
    // 30 ms would be about six ticks of the 5 ms timer, enough to show a counter that still runs.
    QTest::qWait(30);
    EXPECT_EQ(splash.FrameCounter(), framesAfter) << "closing the splash stops its timers";
}

TEST(ShellTest, HelpOpensOurHelpAtItsContents) {
    TableDriver d(kSeed);
    d.Choose(Menu::mnuHelp);
    HelpWindow* help = d.View().Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Browser()->source().fragment(), QStringLiteral("Contents"));
    const QString text = help->Browser()->document()->toPlainText();
    for (const char* topic :
         {"Classic", "Big Six", "End to End", "bone yard", "multiple of five"}) {
        EXPECT_TRUE(text.contains(QLatin1String(topic), Qt::CaseInsensitive)) << topic;
    }
    // The fragment checked above is only part of the address; the page must also hold an anchor of
    // that name for the jump to land.
    EXPECT_TRUE(
        help->Browser()->document()->toHtml().contains(QStringLiteral("name=\"Contents\"")));
    EXPECT_TRUE(d.Table()->isVisible()) << "help opens beside the game";
}

TEST(ShellTest, TheHelpTravelsInsideTheProgram) {
    // A path that starts with a colon names a Qt resource, so no help file on disk is needed.
    QFile builtIn(QStringLiteral(":/dominoes/help.html"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    EXPECT_TRUE(builtIn.readAll().contains("name=\"Contents\""));
}

TEST(ShellTest, ExitEndsTheProgramAtOnce) {
    TableDriver d(kSeed);
    d.PickOne();
    d.Choose(Menu::mnuExit);
    EXPECT_EQ(d.Exits(), 1);
    EXPECT_FALSE(d.Table()->isVisible());
    EXPECT_FALSE(d.View().Interstitial()->isVisible());
}

TEST(ShellTest, TheCloseBoxOfTheTableOrTheInterstitialEndsTheProgram) {
    {
        TableDriver d(kSeed);
        d.Table()->close();
        EXPECT_EQ(d.Exits(), 1);
    }
    {
        TableDriver d(kSeed);
        // The interstitial is hidden while a table is up, so it is shown first to have a close box
        // to press.
        d.View().Interstitial()->show();
        d.View().Interstitial()->close();
        EXPECT_EQ(d.Exits(), 1);
        EXPECT_FALSE(d.Table()->isVisible());
    }
}

TEST(ShellTest, TwoSlotsOfTheComputersHandHideABoxEach) {
    TableDriver d(kSeed);
    // Four picks bring the computer's fourth slot into view, which the clicks below need.
    for (int pick = 0; pick < 4; ++pick) d.PickOne();
    ASSERT_TRUE(d.Shown(ControlId::PicC(4)));
    const QStringList before = d.Differences();
    ASSERT_TRUE(before.isEmpty());

    // Slot 1 brings up nothing, so the counts that follow belong to slots 4 and 2 alone.
    d.Click(ControlId::PicC(1));
    EXPECT_TRUE(d.Messages().empty());
    d.Click(ControlId::PicC(4));
    ASSERT_EQ(d.Messages().size(), 1u);
    d.Click(ControlId::PicC(2));
    ASSERT_EQ(d.Messages().size(), 2u);
    for (const ShownMessage& m : d.Messages()) {
        EXPECT_FALSE(m.text.isEmpty());
        EXPECT_TRUE(m.noIcon && m.okOnly);
    }
    EXPECT_NE(d.Messages()[0].text, d.Messages()[1].text);
    EXPECT_TRUE(d.Differences().isEmpty());
    EXPECT_TRUE(d.Picking()) << "the boxes leave the game alone";
}

}  // namespace
}  // namespace dominoes
