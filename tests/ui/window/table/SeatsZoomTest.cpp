// The tables of three and four seats zoomed, in high contrast and in every language: a match
// played far enough for a long layout keeps, after every click, every laid tile wholly in the
// field's view with Fit Layout on, and no two controls running into each other; the seats'
// plates hold their words at the size of the table's text.
#include <gtest/gtest.h>

#include <QApplication>

#include "Overlaps.h"
#include "Seats.h"
#include "TableDriver.h"
#include "TableState.h"
#include "pieces/PlayFieldView.h"
#include "pieces/ScoreBoard.h"
#include "pieces/SeatHand.h"
#include "pieces/SeatPlate.h"
#include "play/WindowView.h"
#include "table/PlayersMenu.h"
#include "table/SeatsTable.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/SeatWords.h"
#include "words/Translations.h"

namespace dominoes {
namespace {

struct TableCase {
    const char* name;
    Seating seating;
    Menu size;  // the most tiles a hand may hold there: the longest layouts
    std::uint32_t seed;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

void SeatTable(TableDriver& d, const TableCase& c) {
    d.Table()->Players()->Action(c.seating)->trigger();
    d.Choose(c.size);
    d.Choose(Menu::mnuNew);
}

// A table window of 1366 x 768, also each new one a match's end brings.
void KeepSize(TableDriver& d) {
    if (d.Table()->size() == QSize(1366, 768) && d.Table()->isVisible()) return;
    d.Table()->showNormal();
    d.Table()->resize(1366, 768);
    QApplication::processEvents();
}

// The seats' pieces of the table, named, for the overlaps.
std::vector<std::pair<QString, QWidget*>> SeatPieces(const TableDriver& d) {
    std::vector<std::pair<QString, QWidget*>> pieces;
    const SeatsTable& seats = *d.Surface()->SeatsView();
    for (const Seat seat : d.State().SeatsInPlay()) {
        pieces.emplace_back(QStringLiteral("plate of ") + SeatWords::Name(seat), seats.Plate(seat));
        if (seat != Seat::Player) pieces.emplace_back(QStringLiteral("hand of ") + SeatWords::Name(seat), seats.Hand(seat));
    }
    pieces.emplace_back(QStringLiteral("score board"), seats.Board());
    return pieces;
}

std::vector<Board::Cell> OutOfView(TableDriver& d) {
    std::vector<Board::Cell> out;
    PlayFieldView* field = d.Grid();
    if (field == nullptr || field->isHidden()) return out;
    field->FinishFollowing();
    for (const Board::Cell& cell : d.State().board.LaidCells()) {
        if (!field->CellInView(cell)) out.push_back(cell);
    }
    return out;
}

// Every plate of the table draws its lines at the size of the table's text, or nearly: never
// shrunk to fit by more than a step of the font.
void ExpectPlatesFit(const TableDriver& d, const std::string& when) {
    const SeatsTable& seats = *d.Surface()->SeatsView();
    for (const Seat seat : d.State().SeatsInPlay()) {
        const SeatPlate* plate = seats.Plate(seat);
        const int set = plate->font().pixelSize();
        EXPECT_GE(plate->DrawnPixels(), set * 8 / 10)
            << when << ": the plate of " << SeatWords::Name(seat).toStdString() << " shrinks \""
            << plate->Lines().join(QStringLiteral(" / ")).toStdString() << "\" from " << set << " px to "
            << plate->DrawnPixels();
    }
}

class SeatsZoomTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(SeatsZoomTest, LongLayoutsStayInViewAndNothingOverlapsZoomedAndInHighContrast) {
    const TableCase& c = GetParam();
    struct Look {
        const char* name;
        int zoom;
        bool highContrast;
    };
    // A match at each look, one after the other at the same table.
    const Look looks[] = {{"100 %", 100, false}, {"200 %", 200, false}, {"200 %, high contrast", 200, true},
                          {"100 %, high contrast", 100, true}};
    TableDriver d(c.seed);
    ASSERT_TRUE(d.Grid()->FitsLayout()) << "on by default";
    SeatTable(d, c);
    for (const Look& look : looks) {
        d.View().Options().Change(&WindowChoices::zoom, look.zoom);
        d.View().Options().Change(&WindowChoices::highContrast, look.highContrast);
        KeepSize(d);
        const int tables = d.View().TableWindowsCreated();
        std::size_t longest = 0;
        for (int move = 0; move < 400 && d.View().TableWindowsCreated() == tables; ++move) {
            d.MakeMove();
            if (d.View().TableWindowsCreated() != tables) break;
            KeepSize(d);
            const std::string when = std::string(look.name) + ", move " + std::to_string(move);
            longest = std::max(longest, d.State().board.LaidCells().size());
            const std::vector<Board::Cell> out = OutOfView(d);
            ASSERT_TRUE(out.empty()) << when << ": " << out.size() << " tiles out of view, first at "
                                     << out.front().column << "," << out.front().row;
            const QStringList overlaps = Overlaps(d, SeatPieces(d));
            ASSERT_TRUE(overlaps.isEmpty()) << when << ": " << overlaps.join(QStringLiteral(", ")).toStdString();
            ExpectPlatesFit(d, when);
        }
        EXPECT_GT(d.View().TableWindowsCreated(), tables) << look.name << ": the match ends";
        EXPECT_GE(longest, 12U) << look.name << ": a long layout";
        KeepSize(d);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatsZoomTest,
                         ::testing::Values(TableCase{"Partners", Seating::Partners, Menu::mnu7Doms, 7},
                                           TableCase{"Three", Seating::Three, Menu::mnu9Doms, 7}),
                         [](const ::testing::TestParamInfo<TableCase>& param) { return param.param.name; });

// The plates in each language with the most they say: the seat, its team ("your partner",
// "other team"), a count and a pass, framed thick as the seat to play.
class SeatPlateWordsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SeatPlateWordsTest, EveryPlateHoldsItsWordsAtTheTablesTextSize) {
    const QString language = QString::fromLatin1(GetParam());
    for (const TableCase& c : {TableCase{"Partners", Seating::Partners, Menu::mnu7Doms, 7},
                               TableCase{"Three", Seating::Three, Menu::mnu9Doms, 7}}) {
        TableDriver d(c.seed);
        d.View().Options().Change(&WindowChoices::language, language);
        ASSERT_EQ(Translations::Spoken(), language);
        SeatTable(d, c);
        KeepSize(d);
        const SeatsTable& seats = *d.Surface()->SeatsView();
        for (const int zoom : {100, 200}) {
            d.View().Options().Change(&WindowChoices::zoom, zoom);
            KeepSize(d);
            // The longest lines a plate may carry, on every plate of the table.
            for (const Seat seat : d.State().SeatsInPlay()) {
                SeatPlate* plate = seats.Plate(seat);
                QStringList longest{SeatWords::Name(seat)};
                if (const QString team = SeatWords::Team(c.seating, seat); !team.isEmpty()) longest << team;
                longest << SeatWords::Tiles(9) << SeatWords::Passed();
                plate->SetLines(longest);
                plate->SetTurn(true);
            }
            ExpectPlatesFit(d, std::string(c.name) + " in " + GetParam() + " at " + std::to_string(zoom) + " %");
            d.Choose(Menu::mnuNew);  // the plates filled again
            KeepSize(d);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SeatPlateWordsTest, ::testing::Values("en", "es", "pt_BR", "fr", "de"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
}  // namespace dominoes
