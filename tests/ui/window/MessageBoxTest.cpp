// The message boxes as the player sees them: wide enough for the whole title on the title bar
// and the whole text, and not answered by the second press of a double-click.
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

#include "EngineText.h"
#include "TextCatalogue.h"
#include "WindowView.h"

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

}  // namespace
}  // namespace dominoes
