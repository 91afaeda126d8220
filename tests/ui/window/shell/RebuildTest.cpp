// New game and a new deal replace the table window inside the click that asked for them, with
// the interstitial window shown meanwhile.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

#include "shell/InterstitialWindow.h"
#include "pieces/PlayFieldView.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Counts the times a window is shown, and whether a table window was visible at that moment.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(WindowView& view) : view_(view) {}
    int shows = 0;
    int shownWithoutTable = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
            if (view_.Table() == nullptr || !view_.Table()->isVisible()) ++shownWithoutTable;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    WindowView& view_;
};

int ShownFaceDown(const TableDriver& d) {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += d.Widget(ControlId::PicD(k))->isHidden() ? 0 : 1;
    return n;
}

TEST(RebuildTest, NewReplacesTheTableWindowAndKeepsTheOptionsInForce) {
    TableDriver d(7);
    d.PickHand();
    d.Choose(Menu::mnuExpert);
    d.Choose(Menu::mnuBigSix);
    d.Choose(Menu::mnu9Doms);
    QPointer<TableWindow> old = d.Table();
    ShowCounter counter(d.View());
    d.View().Interstitial()->installEventFilter(&counter);

    d.Choose(Menu::mnuNew);

    EXPECT_EQ(d.View().TableWindowsCreated(), 2);
    ASSERT_NE(d.Table(), nullptr);
    EXPECT_NE(d.Table(), old.data());
    ASSERT_FALSE(old.isNull()) << "the old window is deleted only after its handler returns";
    EXPECT_FALSE(old->isVisible());
    EXPECT_EQ(counter.shows, 1);
    EXPECT_EQ(counter.shownWithoutTable, 1);
    EXPECT_FALSE(d.View().Interstitial()->isVisible());
    EXPECT_TRUE(d.Table()->isVisible());

    EXPECT_EQ(ShownFaceDown(d), 28);
    EXPECT_EQ(d.Surface()->Label(Control::lblPick5)->text(), QString::fromLatin1(kPrompt9.data()));
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuExpert)->isChecked());
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuBigSix)->isChecked());
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnu9Doms)->isChecked());
    EXPECT_FALSE(d.Table()->MenuAction(Menu::mnuClassic)->isChecked());
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

// The player closes the interstitial while the table is being dealt again.
class CloseWhenShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST(RebuildTest, ClosingTheInterstitialDuringARebuildEndsTheProgramWithNoWindowLeft) {
    TableDriver d(7);
    CloseWhenShown closer;
    d.View().Interstitial()->installEventFilter(&closer);
    d.Choose(Menu::mnuNew);
    EXPECT_EQ(d.Exits(), 1);
    EXPECT_FALSE(d.View().Interstitial()->isVisible());
    ASSERT_NE(d.Table(), nullptr);
    EXPECT_FALSE(d.Table()->isVisible());
}

// With this seed the first hands hold no double, so the last pick deals again: the table
// window is replaced while the click on the face-down tile is still being handled.
TEST(RebuildTest, ADealWithoutDoublesIsDealtAgainInsideThePick) {
    TableDriver d(20);
    QPointer<TableWindow> first = d.Table();
    d.PickHand();
    ASSERT_FALSE(d.Messages().empty());
    EXPECT_EQ(d.Messages().front().title, QStringLiteral("Sorry!"));
    EXPECT_TRUE(d.Messages().front().tableUpToDate);
    EXPECT_EQ(d.View().TableWindowsCreated(), 2);
    EXPECT_NE(d.Table(), first.data());
    EXPECT_EQ(ShownFaceDown(d), 28);
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();

    // The new table plays on.
    d.PickHand();
    EXPECT_FALSE(d.Grid()->isHidden());
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
}

}  // namespace
}  // namespace dominoes
