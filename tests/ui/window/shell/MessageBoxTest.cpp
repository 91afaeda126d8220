// The message boxes as the player sees them: wide enough for the whole title on the title bar
// and the whole text, not answered by the second press of a double-click, and, once answered,
// the keyboard back where it was before the click that brought them (or, on a new table, on its
// first control).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include <functional>

#include "Controls.h"
#include "words/EngineText.h"
#include "KeyDriver.h"
#include "pieces/PlayFieldView.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "TextCatalogue.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

bool IsTitle(TextId id) { return TextCatalogue::Name(id).starts_with("Title"); }

// The title's width on a title bar: the widest of the fonts a title bar may be drawn in, bold.
int TitleWidth(const QString& title) {
    int widest = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont),
                       QApplication::font("QMdiSubWindowTitleBar"), QApplication::font()}) {
        font.setBold(true);
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(title));
    }
    return widest;
}

// Room for three buttons beside the title, each about as wide as the bar is high.
int ButtonsMargin() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return 3 * (QFontMetrics(font).height() + 8);
}

struct Measured {
    int width = 0;
    QString labelText;
    bool textFits = false;
};

TEST(MessageBoxTest, EveryBoxIsWideEnoughForItsWholeTitleAndText) {
    std::vector<TextId> titles;
    std::vector<TextId> texts;
    for (int i = 0; i < static_cast<int>(TextId::kCount); ++i) {
        const auto id = static_cast<TextId>(i);
        if (IsTitle(id)) {
            titles.push_back(id);
        } else if (!titles.empty()) {
            texts.push_back(id);  // the message texts follow the titles
        }
    }
    ASSERT_FALSE(titles.empty());
    ASSERT_FALSE(texts.empty());

    WindowView view;
    Measured seen;
    view.SetMessageHook([&seen](QMessageBox& box) {
        seen.width = box.width();
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.labelText = label != nullptr ? label->text() : QString();
        seen.textFits =
            label != nullptr && box.rect().contains(label->geometry()) &&
            (label->wordWrap()
                 ? label->height() >= label->heightForWidth(label->width())
                 : label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()));
        box.button(QMessageBox::Ok)->click();
    });
    // Every title with every text: a superset of the pairs the game shows, numbers at their widest.
    for (TextId title : titles) {
        for (TextId textId : texts) {
            const Text text{textId, 1000};
            seen = Measured{};
            view.ShowMessage(Message{title, text});
            const QString titleWords = EngineText::Of(title);
            const std::string pair =
                std::string(TextCatalogue::Name(title)) + " / " + std::string(TextCatalogue::Name(textId));
            EXPECT_GE(seen.width, TitleWidth(titleWords) + ButtonsMargin()) << pair;
            EXPECT_EQ(seen.labelText, EngineText::Of(text)) << pair;
            EXPECT_TRUE(seen.textFits) << pair;
        }
    }
}

TEST(MessageBoxTest, TheSecondPressOfADoubleClickDoesNotAnswerABoxThatCameUpUnderIt) {
    WindowView view;
    bool stillUp = false;
    int boxes = 0;
    view.SetMessageHook([&](QMessageBox& box) {
        ++boxes;
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        // The rest of a double-click whose first click brought the box up under the mouse.
        QTest::mouseDClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        QTest::mouseRelease(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        stillUp = box.isVisible();
        ok->click();
    });
    view.ShowMessage(Message{TextId::TitleIllegalMove, Text{TextId::TryAnotherLocation, 0}});
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(stillUp) << "the box was answered before the player saw it";
}

using Area = KeyboardPlay::Area;

// The player's turn after picking by keys, the match opened.
void Ready(TableDriver& d, KeyDriver& keys) {
    keys.PickHand();
    if (d.State().board.LaidCells().empty()) keys.MakeMove();
}

struct FocusCase {
    const char* name;
    // Brings the focus to a control and presses the key whose click brings a box up; gives the
    // control that is to have the focus once the box is answered.
    std::function<QWidget*(TableDriver&, KeyDriver&)> press;
    const char* title;  // the box expected
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class BoxFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(BoxFocusTest, TheFocusComesBackWhereItWasOnceTheBoxIsAnswered) {
    const FocusCase& c = GetParam();
    TableDriver d(7);
    KeyDriver keys(d);
    Ready(d, keys);
    // The box takes the keyboard, as a window manager gives it to a window that comes up.
    QString focusWhileUp;  // the window that had the keyboard
    d.WhileBoxUp([&](const ShownMessage&) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        QApplication::setActiveWindow(box);
        box->button(QMessageBox::Ok)->setFocus(Qt::ActiveWindowFocusReason);
        if (QWidget* focus = QApplication::focusWidget()) focusWhileUp = focus->window()->objectName();
    });
    QWidget* expected = c.press(d, keys);
    ASSERT_NE(expected, nullptr);
    ASSERT_TRUE(d.LastMessage().has_value());
    EXPECT_EQ(d.LastMessage()->title, QString::fromUtf8(c.title));
    EXPECT_TRUE(d.LastMessage()->closedByKey);
    EXPECT_EQ(focusWhileUp, QStringLiteral("messageBox"));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), d.Table());
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName().toStdString()
                                                   : std::string("no focus"));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, BoxFocusTest,
    ::testing::Values(
        FocusCase{"FieldOnATileLaid",
                  [](TableDriver& d, KeyDriver& keys) -> QWidget* {
                      // Home goes to the last tile laid, which is no place for another.
                      if (!keys.TabTo(Area::Field)) return nullptr;
                      keys.Press(Qt::Key_Home);
                      keys.Press(Qt::Key_Return);
                      return d.Grid();
                  },
                  "Illegal Move"},
        FocusCase{"HandTileBeforeACell",
                  [](TableDriver& /*d*/, KeyDriver& keys) -> QWidget* {
                      if (!keys.TabTo(Area::Hand)) return nullptr;
                      keys.Press(Qt::Key_Right);
                      QWidget* tile = keys.Focus();
                      keys.Press(Qt::Key_Return);
                      return keys.FocusArea() == Area::Hand ? tile : nullptr;
                  },
                  "Reminder"},
        FocusCase{"BoneYardOnItsLastTile",
                  [](TableDriver& d, KeyDriver& keys) -> QWidget* {
                      if (!keys.TabTo(Area::BoneYard)) return nullptr;
                      for (int guard = 0; guard < 28 && d.State().BoneYardCount() > 1; ++guard) {
                          keys.Press(Qt::Key_Return);
                      }
                      keys.Press(Qt::Key_Return);
                      // The bone yard gives its place to the pass button.
                      return d.Widget(ControlId::Of(Control::cmdPass));
                  },
                  "Draw Pile Is Empty"}),
    [](const ::testing::TestParamInfo<FocusCase>& param) { return std::string(param.param.name); });

// The click that ends a match deals a new table: once its boxes are answered, the keyboard is on
// the new table's first face-down tile.
TEST(BoxFocusTest, AfterANewDealTheFocusIsOnTheFirstFaceDownTile) {
    TableDriver d(7);
    KeyDriver keys(d);
    Ready(d, keys);
    const int tables = d.View().TableWindowsCreated();
    for (int guard = 0; guard < 200 && d.View().TableWindowsCreated() == tables; ++guard) keys.MakeMove();
    ASSERT_GT(d.View().TableWindowsCreated(), tables);
    ASSERT_TRUE(d.Picking());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), d.Table());
    EXPECT_EQ(QApplication::focusWidget(), d.Widget(ControlId::PicD(1)));
}

}  // namespace
}  // namespace dominoes
