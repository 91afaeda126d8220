// What a screen reader is told without the focus moving: each status line comes as a
// notification that appears, the same line again included, and the announcer never takes the
// focus. (That a reader hears each line once is checked through AT-SPI on the real program.)
#include "Announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "TableDriver.h"
#include "TableWindow.h"

namespace dominoes {
namespace {

TEST(AnnouncerTest, EachStatusLineIsANotificationThatAppearsOnce) {
    TableDriver d(7);
    TableWindow* table = d.Table();
    Announcer* announcer = table->StatusAnnouncer();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);

    const int before = announcer->Told();
    const QString line = QStringLiteral("You drew 2-2. Your turn.");
    for (int times = 1; times <= 2; ++times) {
        table->SetStatus(line);  // the same line again is told again
        EXPECT_EQ(announcer->Told(), before + times);
        EXPECT_EQ(face->text(QAccessible::Name), line);
        EXPECT_TRUE(announcer->isVisible());
    }
    EXPECT_EQ(table->StatusLabel()->text(), line);
    table->SetStatus(QString());
    EXPECT_EQ(announcer->Told(), before + 2) << "nothing is announced for an empty line";
    EXPECT_NE(QApplication::focusWidget(), announcer);
}

}  // namespace
}  // namespace dominoes
