// The splash can be skipped: a click on it or a key ends its wait at once, and the table opens
// once only, whatever comes after.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>

#include "Game.h"
#include "GreedyStrategy.h"
#include "shell/SplashWindow.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

struct Skip {
    const char* name;
    std::function<void(QWindow*)> act;
};

const Skip kSkips[] = {
    {"LeftClick", [](QWindow* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, 40)); }},
    {"RightClick", [](QWindow* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(5, 5)); }},
    {"Space", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Space); }},
    {"Escape", [](QWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
};

// The splash of the program's start, wired to the table as the program wires it. Clicks and
// keys go through the window system, as the player's do.
class SplashStart : public ::testing::TestWithParam<Skip> {
protected:
    SplashStart() : game_(view_, RandomSource(7), master_), finished_(&splash_, &SplashWindow::finished) {
        view_.Attach(game_);
        QObject::connect(&splash_, &SplashWindow::finished, &view_,
                         [this] { view_.OpenTable(&splash_); });
        splash_.Start();
    }

    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash_));
        QTest::qWait(50);
        ASSERT_EQ(finished_.count(), 0) << "the splash waits while nobody acts";
        ASSERT_EQ(view_.Table(), nullptr);
    }

    QWindow* Window() { return splash_.windowHandle(); }

    WindowView view_;
    GreedyStrategy master_;
    Game game_;
    SplashWindow splash_;
    QSignalSpy finished_;
};

TEST_P(SplashStart, EndsTheWaitAtOnceAndOpensTheTableOnce) {
    GetParam().act(Window());
    EXPECT_EQ(finished_.count(), 1) << "the wait ends during the click or key itself";
    EXPECT_FALSE(splash_.isVisible());
    TableWindow* table = view_.Table();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());

    const int frame = splash_.FrameCounter();
    GetParam().act(Window());
    QTest::qWait(30);
    EXPECT_EQ(splash_.FrameCounter(), frame) << "the animation stops with the wait";
    EXPECT_EQ(finished_.count(), 1) << "a second one changes nothing";
    EXPECT_EQ(view_.Table(), table);
}

INSTANTIATE_TEST_SUITE_P(ClickOrKey, SplashStart, ::testing::ValuesIn(kSkips),
                         [](const ::testing::TestParamInfo<Skip>& param) {
                             return std::string(param.param.name);
                         });

using SplashSkipped = SplashStart;

TEST_F(SplashSkipped, TheThreeSecondsRunningOutLaterOpenNothingMore) {
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_EQ(finished_.count(), 1);
    TableWindow* table = view_.Table();
    QTest::qWait(SplashWindow::kShowTimeMs + 300);
    EXPECT_EQ(finished_.count(), 1);
    EXPECT_EQ(view_.Table(), table);
}

}  // namespace
}  // namespace dominoes
