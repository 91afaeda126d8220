// Game, Review Match...: the last finished match played again in its own window, move by move,
// with the Master's opinion of each of the player's plays. Driven with the mouse and the keys,
// read as a screen reader reads it, and kept as a picture at 1366 x 768.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <set>

#include "Game.h"
#include "coach/MatchRecorder.h"
#include "words/NumberText.h"
#include "PlainPlayer.h"
#include "pieces/PlayFieldView.h"
#include "ReviewPositions.h"
#include "coach/ReviewWindow.h"
#include "words/NumberText.h"
#include "SpotSelection.h"
#include "TableDriver.h"
#include "table/TableWindow.h"
#include "TestTable.h"
#include "pieces/TilePictures.h"
#include "TileText.h"
#include "play/WindowView.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 4242;
// Enough to weigh the plays quickly; the Master's own budget is timed in the bench.
const ai::SearchSettings kQuick{6000, 64, 600, 10};

// The words a reader should say for a tile, written out here apart from the program's own.
constexpr std::array<const char*, 7> kPips = {"blank", "one", "two", "three", "four", "five", "six"};
QString Said(Tile tile) {
    const QString high = QString::fromLatin1(kPips[static_cast<std::size_t>(tile.High())]);
    const QString low = QString::fromLatin1(kPips[static_cast<std::size_t>(tile.Low())]);
    return tile.High() == tile.Low() ? QStringLiteral("double ") + high : high + QLatin1Char(' ') + low;
}

void FinishAMatch(TableDriver& d) {
    for (int i = 0; i < 4000 && !d.View().Recorder()->LastFinished(); ++i) d.MakeMove();
    ASSERT_TRUE(d.View().Recorder()->LastFinished().has_value());
}

// A driver at 9 tiles whose first match is over, its review quick to weigh.
std::unique_ptr<TableDriver> AfterAMatch() {
    auto d = std::make_unique<TableDriver>(kSeed);
    d->View().SetReviewSettings(kQuick);
    d->Choose(Menu::mnu9Doms);
    d->Choose(Menu::mnuNew);
    FinishAMatch(*d);
    return d;
}

ReviewWindow* Open(TableDriver& d) {
    d.Table()->ReviewAction()->trigger();
    return d.View().Review();
}

bool WaitWeighed(const ReviewWindow* w) {
    return QTest::qWaitFor([w] { return w->Weighed(); }, 60000);
}

QPushButton* Button(ReviewWindow* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}
QLabel* Label(ReviewWindow* w, const char* name) {
    return w->findChild<QLabel*>(QString::fromLatin1(name));
}

void Key(ReviewWindow* w, Qt::Key key) {
    QCoreApplication::processEvents();
    QTest::keyClick(w->windowHandle(), key);
}

// The summary line agrees with the verdicts shown on the moves: the plays weighed, those that
// were the Master's choice, the marks in the move list and the chance lost.
void ExpectSummaryAgreesWithTheMarks(ReviewWindow* w) {
    int plays = 0, matched = 0, mistakes = 0, blunders = 0;
    double lost = 0;
    for (int i = 0; i < w->Moves(); ++i) {
        const QString line = w->MoveList()->item(i)->text();
        const auto verdict = w->VerdictOf(i);
        EXPECT_EQ(line.contains(QStringLiteral("(blunder)")),
                  verdict && verdict->Marked() == ai::PlayVerdict::Mark::Blunder);
        EXPECT_EQ(line.contains(QStringLiteral("(mistake)")),
                  verdict && verdict->Marked() == ai::PlayVerdict::Mark::Mistake);
        if (!verdict) continue;
        ++plays;
        matched += verdict->Matched() ? 1 : 0;
        mistakes += verdict->Marked() == ai::PlayVerdict::Mark::Mistake ? 1 : 0;
        blunders += verdict->Marked() == ai::PlayVerdict::Mark::Blunder ? 1 : 0;
        lost += (verdict->best - verdict->made) * 100;
    }
    const ai::VerdictSummary& s = w->Summary();
    EXPECT_EQ(s.plays, plays);
    EXPECT_EQ(s.matched, matched);
    EXPECT_EQ(s.mistakes, mistakes);
    EXPECT_EQ(s.blunders, blunders);
    EXPECT_NEAR(s.lost, lost, 1e-6);
    const double share = plays == 0 ? 1.0 : static_cast<double>(matched) / plays;
    EXPECT_EQ(Label(w, "lblSummary")->text(),
              QStringLiteral("Your plays that were the Master's choice: %1 of %2 (%3). Chance lost "
                             "in all, in points: %4.")
                  .arg(matched)
                  .arg(plays)
                  .arg(NumberText::Percent(share))
                  .arg(std::lround(lost)));
}

// The review shows the move it is at: its words, the board as it stood after it (its tile
// laid, the next play's cell still empty), both hands face up and the bone yard count.
void ExpectShowsMove(ReviewWindow* w, const MatchRecord& record, int i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(w->At(), i);
    const RecordedMove& move = record.moves[static_cast<std::size_t>(i)];
    const TableState& after = *move.after;
    EXPECT_EQ(Label(w, "lblMove")->text(),
              QStringLiteral("Move %1 of %2: ").arg(i + 1).arg(w->Moves()) + w->Describe(i));
    EXPECT_EQ(Label(w, "lblMove")->accessibleName(), Label(w, "lblMove")->text());
    EXPECT_EQ(w->MoveList()->currentRow(), i);
    if (const auto* laid = std::get_if<TileLaid>(&move.event)) {
        const auto face = after.board.FaceAt(laid->cell.column, laid->cell.row);
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(Named(w->Field()->FaceAt(laid->cell.column, laid->cell.row)),
                  QString::fromLatin1(text::PictureName(*face).view()));
        EXPECT_TRUE(w->Describe(i).contains(Said(laid->tile))) << w->Describe(i).toStdString();
    }
    for (std::size_t next = static_cast<std::size_t>(i) + 1; next < record.moves.size(); ++next) {
        if (const auto* later = std::get_if<TileLaid>(&record.moves[next].event)) {
            EXPECT_TRUE(Named(w->Field()->FaceAt(later->cell.column, later->cell.row)).isEmpty());
            break;
        }
    }
    for (const Seat seat : {Seat::Player, Seat::Computer}) {
        const QString hand = Label(w, seat == Seat::Player ? "lblPlayerHand" : "lblComputerHand")->accessibleName();
        int held = 0;
        for (const auto& tile : after.Of(seat).Hand) {
            if (!tile) continue;
            ++held;
            EXPECT_TRUE(hand.contains(Said(*tile))) << hand.toStdString();
        }
        EXPECT_EQ(held, after.TilesHeld(seat));
        if (held == 0) {
            EXPECT_TRUE(hand.contains(QStringLiteral("no tiles")));
        }
    }
    EXPECT_EQ(Label(w, "lblBoneYard")->text(),
              QStringLiteral("Bone yard: %1 left").arg(after.BoneYardCount()));
}

TEST(ReviewWindowTest, TheMenuEntryIsEnabledOnceAMatchHasEnded) {
    TableDriver d(kSeed);
    d.View().SetReviewSettings(kQuick);
    QAction* review = d.Table()->ReviewAction();
    EXPECT_EQ(review->objectName(), QStringLiteral("mnuReviewMatch"));
    EXPECT_TRUE(review->text().contains(QLatin1Char('&')));
    EXPECT_FALSE(review->isEnabled());
    d.PickHand();
    for (int i = 0; i < 3; ++i) d.MakeMove();
    EXPECT_FALSE(d.Table()->ReviewAction()->isEnabled());
    // Nothing opens while the entry is off.
    d.View().ShowReview();
    EXPECT_EQ(d.View().Review(), nullptr);
    FinishAMatch(d);
    EXPECT_TRUE(d.Table()->ReviewAction()->isEnabled());
    ReviewWindow* w = Open(d);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isModal());
    // The table plays on while the review is open; the entry stays on through the next match.
    for (int i = 0; i < 3; ++i) d.MakeMove();
    EXPECT_TRUE(d.Table()->ReviewAction()->isEnabled());
    EXPECT_EQ(d.View().Review(), w);
}

TEST(ReviewWindowTest, ShowsEveryMoveInOrderWithBothHandsByButtonsAndKeys) {
    auto d = AfterAMatch();
    const MatchRecord record = *d->View().Recorder()->LastFinished();
    ReviewWindow* w = Open(*d);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Moves(), static_cast<int>(record.moves.size()));
    ASSERT_EQ(w->MoveList()->count(), w->Moves());
    bool drew = false;
    for (int i = 0; i < w->Moves(); ++i) {
        EXPECT_TRUE(w->MoveList()->item(i)->text().startsWith(QStringLiteral("%1. %2").arg(i + 1).arg(w->Describe(i))));
        drew = drew || std::holds_alternative<Outcome::Drew>(record.moves[static_cast<std::size_t>(i)].event);
    }
    EXPECT_TRUE(drew) << "the match should hold a draw";
    EXPECT_TRUE(w->Describe(w->Moves() - 1).startsWith(QStringLiteral("The match ends")));

    // Next, button by button, to the end, every move shown; Next and Last are off at the end.
    ExpectShowsMove(w, record, 0);
    EXPECT_FALSE(Button(w, "cmdFirst")->isEnabled());
    EXPECT_FALSE(Button(w, "cmdPrevious")->isEnabled());
    for (int i = 1; i < w->Moves(); ++i) {
        QTest::mouseClick(Button(w, "cmdNext"), Qt::LeftButton);
        ExpectShowsMove(w, record, i);
    }
    EXPECT_FALSE(Button(w, "cmdNext")->isEnabled());
    EXPECT_FALSE(Button(w, "cmdLast")->isEnabled());
    QTest::mouseClick(Button(w, "cmdPrevious"), Qt::LeftButton);
    ExpectShowsMove(w, record, w->Moves() - 2);
    QTest::mouseClick(Button(w, "cmdFirst"), Qt::LeftButton);
    ExpectShowsMove(w, record, 0);
    QTest::mouseClick(Button(w, "cmdLast"), Qt::LeftButton);
    ExpectShowsMove(w, record, w->Moves() - 1);

    // The keys, with the focus on the move list and on a button.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->MoveList()->setFocus();
    Key(w, Qt::Key_Home);
    ExpectShowsMove(w, record, 0);
    Key(w, Qt::Key_Right);
    ExpectShowsMove(w, record, 1);
    Key(w, Qt::Key_Right);
    ExpectShowsMove(w, record, 2);
    Key(w, Qt::Key_Left);
    ExpectShowsMove(w, record, 1);
    Button(w, "cmdClose")->setFocus();
    Key(w, Qt::Key_End);
    ExpectShowsMove(w, record, w->Moves() - 1);
    Key(w, Qt::Key_Left);
    ExpectShowsMove(w, record, w->Moves() - 2);
    // Past either end the keys change nothing.
    Key(w, Qt::Key_End);
    Key(w, Qt::Key_Right);
    ExpectShowsMove(w, record, w->Moves() - 1);
    // A line of the list chosen shows its move.
    w->MoveList()->setCurrentRow(3);
    ExpectShowsMove(w, record, 3);
}

// A position where the 6-3 wins the game and the 6-1 throws it away: the 6-1 is played, the
// match played out, and the review marks it a blunder and names the 6-3.
// At a table of more seats the review names the seat of every move and shows every other
// seat's hand by its name, face up, as it stood after the move.
TEST(ReviewWindowTest, AtATableOfMoreSeatsEveryMoveAndHandIsTheSeats) {
    for (const Seating seating : {Seating::Partners, Seating::Three}) {
        SCOPED_TRACE(static_cast<int>(seating));
        TableDriver d(kSeed);
        d.View().SetReviewSettings(kQuick);
        d.Engine().Click(Command::ChoosePlayers(seating));
        d.Choose(Menu::mnuNew);
        FinishAMatch(d);
        ReviewWindow* w = Open(d);
        ASSERT_NE(w, nullptr);
        const MatchRecord& record = *d.View().Recorder()->LastFinished();
        std::set<Seat> named;
        for (int i = 0; i < w->Moves(); ++i) {
            const RecordedMove& move = record.moves[static_cast<std::size_t>(i)];
            const QString said = w->Describe(i);
            EXPECT_FALSE(said.contains(QStringLiteral("computer"))) << said.toStdString();
            std::optional<Seat> seat;
            if (const auto* laid = std::get_if<TileLaid>(&move.event)) seat = laid->seat;
            if (const auto* passed = std::get_if<Outcome::Passed>(&move.event)) seat = passed->seat;
            if (const auto* drew = std::get_if<Outcome::Drew>(&move.event)) seat = drew->seat;
            if (!seat || *seat == Seat::Player) continue;
            const QString name = QString::fromLatin1(Seats::Name(*seat).data());
            EXPECT_TRUE(said.startsWith(name)) << said.toStdString();
            named.insert(*seat);
        }
        EXPECT_GE(named.size(), 2u) << "the other seats moved";
        w->Show(w->Moves() - 1);
        const TableState& after = *record.moves.back().after;
        const std::vector<std::pair<const char*, Seat>> hands =
            seating == Seating::Partners
                ? std::vector<std::pair<const char*, Seat>>{{"lblComputerHand", Seat::Right},
                                                            {"lblAcrossHand", Seat::Across},
                                                            {"lblLeftHand", Seat::Left}}
                : std::vector<std::pair<const char*, Seat>>{{"lblComputerHand", Seat::Right},
                                                            {"lblLeftHand", Seat::Left}};
        EXPECT_EQ(Label(w, "lblAcrossHand") != nullptr, seating == Seating::Partners);
        for (const auto& [label, seat] : hands) {
            ASSERT_NE(Label(w, label), nullptr) << label;
            const QString hand = Label(w, label)->accessibleName();
            EXPECT_TRUE(hand.startsWith(QString::fromLatin1(Seats::Name(seat).data()))) << hand.toStdString();
            for (const auto& tile : after.Of(seat).Hand) {
                if (tile) {
                    EXPECT_TRUE(hand.contains(Said(*tile))) << hand.toStdString();
                }
            }
        }
    }
}

TEST(ReviewWindowTest, AKnownBlunderIsMarkedAndTheMastersPlayNamed) {
    testing::TestTable t;
    testing::ReviewPositions::ArrangeFivesThatWinTheGame(t);
    MatchRecorder recorder(t.game());
    const LegalPlay losing = testing::ReviewPositions::PlayOf(t.game(), "61.ico");
    const auto cell = SpotSelection::CellChoosing(t.state().board, losing.target);
    ASSERT_TRUE(cell.has_value());
    ClickCell(t.game(), cell->column, cell->row);
    ClickPlayerTile(t.game(), losing.slot);
    for (int i = 0; i < 200 && !recorder.LastFinished(); ++i) testing::PlainPlayer::Move(t.game());
    ASSERT_TRUE(recorder.LastFinished().has_value());
    const MatchRecord record = *recorder.LastFinished();
    const auto* first = std::get_if<TileLaid>(&record.moves.front().event);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->tile, T("61.ico"));

    TilePictures pictures;
    ReviewWindow w(record, pictures, kQuick);
    w.show();
    ASSERT_TRUE(WaitWeighed(&w));
    const auto verdict = w.VerdictOf(0);
    ASSERT_TRUE(verdict.has_value());
    EXPECT_EQ(verdict->Marked(), ai::PlayVerdict::Mark::Blunder);
    ASSERT_TRUE(verdict->preferred.has_value());
    EXPECT_EQ(verdict->preferred->tile, T("63.ico"));
    w.First();
    const QString opinion = w.findChild<QLabel*>(QStringLiteral("lblOpinion"))->text();
    EXPECT_TRUE(opinion.contains(QStringLiteral("A blunder"))) << opinion.toStdString();
    EXPECT_TRUE(opinion.contains(QStringLiteral("The Master would play the six three"))) << opinion.toStdString();
    EXPECT_TRUE(opinion.contains(NumberText::Percent(verdict->best))) << opinion.toStdString();
    EXPECT_TRUE(opinion.contains(NumberText::Percent(verdict->made))) << opinion.toStdString();
    EXPECT_TRUE(w.MoveList()->item(0)->text().endsWith(QStringLiteral("(blunder)")));
    ExpectSummaryAgreesWithTheMarks(&w);
    EXPECT_GE(w.Summary().blunders, 1);
}

TEST(ReviewWindowTest, TheSummaryLineAgreesWithTheMarks) {
    auto d = AfterAMatch();
    ReviewWindow* w = Open(*d);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitWeighed(w));
    EXPECT_GT(w->Summary().plays, 0);
    EXPECT_FALSE(w->Progress()->isVisible());
    ExpectSummaryAgreesWithTheMarks(w);
}

// With the Master's own budget the weighing takes a while; the window closed meanwhile goes at
// once, the work stops, and the game plays on untouched.
TEST(ReviewWindowTest, ClosingTheWindowWhileItWeighsStopsTheWork) {
    TableDriver d(kSeed);
    d.Choose(Menu::mnu9Doms);
    d.Choose(Menu::mnuNew);
    FinishAMatch(d);
    const Position before = d.Engine().Snapshot();
    const std::vector<MadeMove> made = d.Engine().MadeMoves();
    QPointer<ReviewWindow> w = Open(d);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->Weighed());
    w->close();
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.isNull(); }, 5000));
    EXPECT_TRUE(d.Engine().Snapshot() == before);
    EXPECT_TRUE(d.Engine().MadeMoves() == made);
    for (int i = 0; i < 5; ++i) d.MakeMove();
    // Opened again, and the whole table closed with it open.
    EXPECT_NE(Open(d), nullptr);
}

// A weighing that takes longer than half a second shows its progress: nothing at first, then
// the bar with the plays weighed so far, and the summary says how far it has come. Closed
// meanwhile, the window goes and the work stops.
TEST(ReviewWindowTest, ALongWeighingShowsItsProgress) {
    auto d = AfterAMatch();
    // Far above the Master's own budget: each play takes a while.
    d->View().SetReviewSettings(ai::SearchSettings{1000000, 64, 1000000, 10});
    QPointer<ReviewWindow> w = Open(*d);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->Progress()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&w] { return w->Progress()->isVisible(); }, 3000));
    EXPECT_FALSE(w->Weighed());
    EXPECT_LT(w->Progress()->value(), w->Progress()->maximum());
    EXPECT_TRUE(w->SummaryText().startsWith(QStringLiteral("Plays weighed by the Master: ")));
    w->close();
    EXPECT_TRUE(QTest::qWaitFor([&w] { return w.isNull(); }, 10000));
}

// The language changed while the review is open: the review comes back in the new language,
// its numbers as that language writes them.
TEST(ReviewWindowTest, SpeaksTheLanguageChosenWhileItIsOpen) {
    auto d = AfterAMatch();
    ASSERT_NE(Open(*d), nullptr);
    d->View().Options().Change(&WindowChoices::language, QStringLiteral("de"));
    ReviewWindow* w = d->View().Review();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Runde analysieren"));
    EXPECT_EQ(Button(w, "cmdNext")->text(), QStringLiteral("&Nächster"));
    EXPECT_TRUE(Label(w, "lblMove")->text().startsWith(QStringLiteral("Zug 1 von "))) << Label(w, "lblMove")->text().toStdString();
    ASSERT_TRUE(WaitWeighed(w));
    // German writes a blank that does not break before the percent sign.
    EXPECT_TRUE(Label(w, "lblSummary")->text().contains(QStringLiteral("\u00a0%)"))) << Label(w, "lblSummary")->text().toStdString();
    d->View().Options().Change(&WindowChoices::language, QString());
}

TEST(ReviewWindowTest, ScreenshotAt1366By768) {
    auto d = AfterAMatch();
    ReviewWindow* w = Open(*d);
    ASSERT_NE(w, nullptr);
    w->resize(1366, 768);
    ASSERT_TRUE(WaitWeighed(w));
    // A play of the player's about halfway, with the Master's opinion under it.
    int shown = w->Moves() / 2;
    while (shown < w->Moves() - 1 && !w->VerdictOf(shown)) ++shown;
    w->Show(shown);
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral("test-output"));
    EXPECT_TRUE(w->grab().save(QStringLiteral("test-output/review_1366x768.png")));
}

void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    if (node == nullptr) return;
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), out);
}

// Tab goes round every control of the window; a reader finds every control and label named,
// the buttons described with their keys, and the move label's name following the move.
TEST(ReviewWindowTest, KeyboardWalkAndAccessibleNames) {
    auto d = AfterAMatch();
    ReviewWindow* w = Open(*d);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitWeighed(w));
    // A play of the player's, with moves before and after it: every control is on.
    int play = 1;
    while (play < w->Moves() - 1 && !w->VerdictOf(play)) ++play;
    ASSERT_LT(play, w->Moves() - 1);
    w->Show(play);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->MoveList()->setFocus();
    std::set<QString> reached;
    for (int i = 0; i < 12; ++i) {
        reached.insert(QApplication::focusWidget()->objectName());
        Key(w, Qt::Key_Tab);
    }
    for (const char* name : {"lstMoves", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdClose"}) {
        EXPECT_TRUE(reached.count(QString::fromLatin1(name))) << name;
    }
    // Tabbing moves nothing.
    EXPECT_EQ(w->At(), play);

    std::vector<QAccessibleInterface*> nodes;
    Walk(QAccessible::queryAccessibleInterface(w), nodes);
    std::set<QString> named;
    for (QAccessibleInterface* node : nodes) {
        const QAccessible::Role role = node->role();
        if (role == QAccessible::Button || role == QAccessible::List || role == QAccessible::StaticText ||
            role == QAccessible::ProgressBar) {
            if (node->state().invisible) continue;
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
                << role << " " << (node->object() ? node->object()->objectName().toStdString() : "");
        }
        if (QObject* object = node->object()) named.insert(object->objectName());
        if (role == QAccessible::Button && node->object() != nullptr &&
            node->object()->objectName() != QStringLiteral("cmdClose")) {
            EXPECT_FALSE(node->text(QAccessible::Description).isEmpty());
        }
    }
    for (const char* name : {"lblMove", "lblOpinion", "lblSummary", "lblPlayerHand", "lblComputerHand",
                             "lblBoneYard", "lstMoves", "picReviewField", "cmdNext"}) {
        EXPECT_TRUE(named.count(QString::fromLatin1(name))) << name;
    }
    QAccessibleInterface* move = QAccessible::queryAccessibleInterface(Label(w, "lblMove"));
    const QString was = move->text(QAccessible::Name);
    Key(w, Qt::Key_Right);
    EXPECT_NE(move->text(QAccessible::Name), was);
    EXPECT_EQ(move->text(QAccessible::Name), Label(w, "lblMove")->text());
    // Escape closes the window, as it closes the help.
    QPointer<ReviewWindow> open = w;
    Key(w, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&open] { return open.isNull(); }, 5000));
}

}  // namespace
}  // namespace dominoes
