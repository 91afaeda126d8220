// View, Table Style: the classic white table, the green felt and the dark table. The style is
// a window option like the others: chosen from radio items, kept, and in force in every new
// table window; every caption reads on its background; the felt field has no grid lines; and
// each style's table is kept as screenshots for a look by eye.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <optional>

#include "TableDriver.h"
#include "TableState.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "pieces/TilePictures.h"
#include "play/WindowView.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 7;

const char* NameOf(TableStyle style) {
    switch (style) {
        case TableStyle::Felt:
            return "felt";
        case TableStyle::Dark:
            return "dark";
        case TableStyle::Classic:
            break;
    }
    return "classic";
}

// The checked entries of View, Table Style.
std::vector<TableStyle> Checked(const TableWindow& table) {
    std::vector<TableStyle> checked;
    for (const TableStyle style : kTableStyles) {
        if (table.StyleAction(style)->isChecked()) checked.push_back(style);
    }
    return checked;
}

TEST(TableStyleTest, ThreeRadioItemsClassicByDefaultAndAChoiceStaysWithEveryTable) {
    TableDriver d(kSeed);
    QMenu* menu = d.Table()->findChild<QMenu*>(QStringLiteral("mnuTableStyle"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Table &Style"));
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&Classic"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("&Felt"));
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("&Dark"));
    EXPECT_EQ(Checked(*d.Table()), std::vector<TableStyle>{TableStyle::Classic});
    EXPECT_EQ(d.Surface()->Style(), TableStyle::Classic);

    d.PickHand();
    const TableState before = d.State();
    d.Table()->StyleAction(TableStyle::Felt)->trigger();
    EXPECT_EQ(d.View().Options().Choices().style, TableStyle::Felt);
    EXPECT_EQ(Checked(*d.Table()), std::vector<TableStyle>{TableStyle::Felt});
    EXPECT_EQ(d.Surface()->Style(), TableStyle::Felt);
    EXPECT_EQ(d.View().Pictures().Style(), TableStyle::Felt);
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
    EXPECT_EQ(d.State().board.LaidCells(), before.board.LaidCells()) << "a style changes no game";

    d.Choose(Menu::mnuNew);
    ASSERT_EQ(d.View().TableWindowsCreated(), 2);
    EXPECT_EQ(Checked(*d.Table()), std::vector<TableStyle>{TableStyle::Felt});
    EXPECT_EQ(d.Surface()->Style(), TableStyle::Felt);

    d.Table()->StyleAction(TableStyle::Dark)->trigger();
    EXPECT_EQ(Checked(*d.Table()), std::vector<TableStyle>{TableStyle::Dark});
    d.Table()->StyleAction(TableStyle::Classic)->trigger();
    EXPECT_EQ(d.Surface()->Style(), TableStyle::Classic);
    EXPECT_EQ(d.View().Pictures().Style(), TableStyle::Classic);
}

// The relative luminance of a colour and the contrast of two, as the accessibility guidelines
// reckon them.
double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Every caption of the table, headings and scores included, reads on what lies behind it: the
// label's own panel or the table.
TEST(TableStyleTest, EveryCaptionReadsOnItsBackgroundInEveryStyle) {
    TableDriver d(kSeed);
    for (const TableStyle style : kTableStyles) {
        SCOPED_TRACE(NameOf(style));
        d.View().Options().Change(&WindowChoices::style, style);
        TableSurface* surface = d.Surface();
        for (int id = 0; id < ControlId::kNamed; ++id) {
            auto* label = qobject_cast<QLabel*>(surface->ControlWidget(id));
            if (label == nullptr) continue;
            const QColor behind = label->autoFillBackground() ? label->palette().color(QPalette::Window)
                                                              : surface->palette().color(QPalette::Window);
            EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), behind), 4.5)
                << label->objectName().toStdString();
        }
        // The marks and the field's own colour set the tiles apart from the cloth.
        const TableLook& look = TableLook::Of(style);
        EXPECT_GE(Contrast(look.markInk, look.markHalo), 4.5);
        EXPECT_EQ(surface->PlayField()->viewport()->palette().color(QPalette::Base), look.field);
    }
    d.View().Options().Change(&WindowChoices::style, TableStyle::Classic);
}

// The status line and the message boxes over the table take a dressed table's colours, and
// keep the desktop's on the classic one; every line of the status bar reads on it.
TEST(TableStyleTest, TheStatusLineAndTheMessageBoxesWearTheTablesColours) {
    TableDriver d(kSeed);
    d.PickHand();
    QPalette boxColours;
    d.WhileBoxUp([&boxColours](const ShownMessage&) {
        if (QWidget* box = QApplication::activeModalWidget()) boxColours = box->palette();
    });
    for (const TableStyle style : kTableStyles) {
        SCOPED_TRACE(NameOf(style));
        d.View().Options().Change(&WindowChoices::style, style);
        const TableLook& look = TableLook::Of(style);
        QStatusBar* bar = d.Table()->statusBar();
        const QColor page = look.tableDress ? look.page : QApplication::palette().color(QPalette::Window);
        EXPECT_EQ(bar->palette().color(QPalette::Window), page);
        EXPECT_EQ(bar->autoFillBackground(), look.tableDress);
        for (const char* name : {"lblStatus", "lblKeeping", "lblTable"}) {
            auto* line = d.Table()->findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(line, nullptr) << name;
            EXPECT_GE(Contrast(line->palette().color(QPalette::WindowText), page), 4.5) << name;
        }
        // A tile of the hand clicked before a cell brings up the reminder.
        boxColours = QPalette();
        int k = 1;
        while (!d.Shown(ControlId::ImgP(k))) ++k;
        d.Click(ControlId::ImgP(k));
        ASSERT_TRUE(d.LastMessage().has_value());
        EXPECT_EQ(boxColours.color(QPalette::Window), page);
        EXPECT_GE(Contrast(boxColours.color(QPalette::WindowText), page), 4.5);
        EXPECT_GE(Contrast(boxColours.color(QPalette::ButtonText), boxColours.color(QPalette::Button)), 4.5);
    }
    d.View().Options().Change(&WindowChoices::style, TableStyle::Classic);
}

// A block of three by three empty cells in view, with no tile beside it either: none when the
// view shows none.
std::optional<Board::Cell> EmptyBlock(const PlayFieldView& field) {
    const int first = field.FirstVisibleColumn();
    const int top = field.FirstVisibleRow();
    const int columns = static_cast<int>(field.viewport()->width() / field.CellWidth());
    const int rows = static_cast<int>(field.viewport()->height() / field.CellHeight());
    for (int row = top; row + 3 <= top + rows; ++row) {
        for (int column = first; column + 3 <= first + columns; ++column) {
            bool empty = true;
            for (int dy = -1; dy <= 3 && empty; ++dy) {
                for (int dx = -1; dx <= 3 && empty; ++dx) {
                    empty = !field.FaceAt(column + dx, row + dy).has_value();
                }
            }
            if (empty) return Board::Cell{column, row};
        }
    }
    return std::nullopt;
}

// The lines between the cells of an empty block: grid lines in the classic and dark tables,
// the plain cloth of the field in felt.
TEST(TableStyleTest, TheFeltFieldHasNoGridLines) {
    TableDriver d(kSeed);
    d.PickHand();
    for (const TableStyle style : kTableStyles) {
        SCOPED_TRACE(NameOf(style));
        d.View().Options().Change(&WindowChoices::style, style);
        QCoreApplication::processEvents();
        PlayFieldView* field = d.Grid();
        const std::optional<Board::Cell> block = EmptyBlock(*field);
        ASSERT_TRUE(block.has_value());
        const QImage shot = field->viewport()->grab().toImage();
        const QRect area = field->CellRect(block->column, block->row)
                               .united(field->CellRect(block->column + 2, block->row + 2));
        const TableLook& look = TableLook::Of(style);
        const int x = field->CellRect(block->column + 1, block->row).left();
        int line = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) line += shot.pixelColor(x, y) == look.gridLine.value_or(look.field);
        EXPECT_EQ(line, area.height());
        int plain = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int column = area.left(); column <= area.right(); ++column) {
                plain += shot.pixelColor(column, y) == look.field;
            }
        }
        if (look.gridLine) {
            EXPECT_LT(plain, area.width() * area.height());
        } else {
            EXPECT_EQ(plain, area.width() * area.height());
        }
    }
    d.View().Options().Change(&WindowChoices::style, TableStyle::Classic);
}

// The table of each style in English and in German at 1366 x 768 and 1920 x 1080, while picking
// and a few moves into a match, kept as test output for a look by eye; and once more in high contrast with the
// playable tiles marked and their chances written on them.
class TableStyleShots : public testing::TestWithParam<TableStyle> {};

TEST_P(TableStyleShots, ScreenshotsOfTheTable) {
    const TableStyle style = GetParam();
    QDir().mkpath(QStringLiteral("test-output"));
    for (const char* language : {"en", "de"}) {
        TableDriver d(kSeed);
        d.View().Options().Change(&WindowChoices::style, style);
        d.View().Options().Change(&WindowChoices::language,
                                  QString::fromLatin1(language) == QStringLiteral("en") ? QString()
                                                                                        : QString::fromLatin1(language));
        // What the player sees first, the face-down tiles to pick from, then the table a few
        // moves into the match.
        for (const char* moment : {"picking", "playing"}) {
            if (QString::fromLatin1(moment) == QStringLiteral("playing")) {
                d.PickHand();
                for (int i = 0; i < 6; ++i) d.MakeMove();
            }
            for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
                d.Table()->showNormal();
                d.Table()->resize(size);
                QTest::qWait(50);
                const QString file = QStringLiteral("test-output/table_%1_%2_%3_%4x%5.png")
                                         .arg(QString::fromLatin1(NameOf(style)), QString::fromLatin1(language),
                                              QString::fromLatin1(moment))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(d.Table()->grab().save(file)) << file.toStdString();
            }
        }
        if (QString::fromLatin1(language) == QStringLiteral("en")) {
            d.View().Options().Change(&WindowChoices::highContrast, true);
            d.View().Options().Change(&WindowChoices::showPlayable, true);
            d.View().Options().Change(&WindowChoices::showChances, true);
            d.Table()->resize(1366, 768);
            // The chances come from the coach, off the window's thread.
            const bool written = QTest::qWaitFor([&] {
                for (int k = 1; k <= 28; ++k) {
                    if (!d.Picture(ControlId::ImgP(k))->Caption().isEmpty()) return true;
                }
                return false;
            }, 30000);
            EXPECT_TRUE(written) << "no chance is written on a tile";
            QTest::qWait(50);
            const QString file =
                QStringLiteral("test-output/table_%1_high_contrast_1366x768.png").arg(QString::fromLatin1(NameOf(style)));
            EXPECT_TRUE(d.Table()->grab().save(file)) << file.toStdString();
            d.View().Options().Change(&WindowChoices::highContrast, false);
            d.View().Options().Change(&WindowChoices::showPlayable, false);
            d.View().Options().Change(&WindowChoices::showChances, false);
        }
        d.View().Options().Change(&WindowChoices::language, QString());
        d.View().Options().Change(&WindowChoices::style, TableStyle::Classic);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, TableStyleShots, testing::ValuesIn(kTableStyles),
                         [](const testing::TestParamInfo<TableStyle>& param) {
                             return std::string(NameOf(param.param));
                         });

}  // namespace
}  // namespace dominoes
