// A click in, its outcome out: the game answers a command whole, then hands back what came of
// it in order; nobody hears of the click before its answer has run.
#include "Outcome.h"

#include <gtest/gtest.h>

#include <variant>

#include "TablePresenter.h"
#include "PlainPlayer.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

// A view that notes, at every step it is told, how many tiles lay on the board then.
class WatchingView : public testing::RecordingView {
public:
    void ShowMessage(const dominoes::Message& message) override {
        Note();
        RecordingView::ShowMessage(message);
    }
    void OnTileLaid(const TileLaid& event) override {
        Note();
        RecordingView::OnTileLaid(event);
    }
    void Note() { laidWhenTold.push_back(game->State().board.LaidCells().size()); }

    const Game* game = nullptr;
    std::vector<std::size_t> laidWhenTold;
};

// The player holds the highest double and leads; the computer answers at once.
void ArrangeOpening(TestTable& t) {
    t.ClearForPlay();
    t.state().FieldShown = false;
    t.GivePlayer({"66.ico", "21.ico"});
    t.GiveComputer({"65.ico", "30.ico"});
    t.SetBoneYard({"11.ico", "22.ico"});
}

TEST(OutcomeTest, TheViewHearsOfAClickOnlyOnceItsWholeAnswerHasRun) {
    WatchingView view;
    ai::MasterPlayer master;
    Game game(view, RandomSource(1), master);
    view.game = &game;
    game.Start();
    // Pick until a match opens: the opening box and the computer's answer come in one click.
    for (int k = 1; k <= 28 && game.Picking(); ++k) ClickFaceDownTile(game, k);
    ASSERT_FALSE(view.laidWhenTold.empty());
    const std::size_t laidAtTheEnd = game.State().board.LaidCells().size();
    for (std::size_t laid : view.laidWhenTold) EXPECT_EQ(laid, laidAtTheEnd);
}

TEST(OutcomeTest, EachBoxComesWithTheTableAsItStoodWhenItWasDue) {
    TestTable t;
    ArrangeOpening(t);
    t.game().KeepTables(true);
    t.game().Steps().OpenWithHighestDouble();
    const Outcome outcome = t.game().Steps().TakeOutcome();

    // The opening box, then the player's double, then the computer's answer.
    ASSERT_FALSE(outcome.steps.empty());
    const auto* box = std::get_if<Outcome::Box>(&outcome.steps.front());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->message.title, TextId::TitleHighestDouble);
    ASSERT_NE(box->table, nullptr);
    const TableState& then = *box->table;
    EXPECT_EQ(then.board.LaidCells().size(), 1u) << "the double lies, the answer does not yet";
    EXPECT_EQ(then.OpenEnds[1], "6682828");
    EXPECT_FALSE(then.ScoresShown) << "the score panel goes up after the box";
    EXPECT_EQ(then.Computer.Hand[1], "65.ico");
    EXPECT_FALSE(TablePresenter::Present(then).Visible(Control::lblMatch));

    const TableState& now = t.state();
    EXPECT_EQ(now.board.LaidCells().size(), 2u);
    EXPECT_TRUE(now.ScoresShown);
    std::vector<Seat> laid;
    for (const Outcome::Step& step : outcome.steps) {
        if (const auto* tile = std::get_if<TileLaid>(&step)) laid.push_back(tile->seat);
    }
    EXPECT_EQ(laid, (std::vector<Seat>{Seat::Player, Seat::Computer}));
}

TEST(OutcomeTest, WithoutKeptTablesTheBoxesCarryNone) {
    TestTable t;
    ArrangeOpening(t);
    t.game().Steps().OpenWithHighestDouble();
    const Outcome outcome = t.game().Steps().TakeOutcome();
    for (const Outcome::Step& step : outcome.steps) {
        if (const auto* box = std::get_if<Outcome::Box>(&step)) {
            EXPECT_EQ(box->table, nullptr);
        }
    }
    EXPECT_EQ(outcome.Messages().size(), 1u);
    EXPECT_FALSE(outcome.Dealt());
}

TEST(OutcomeTest, ACommandThatCannotReachItsControlChangesNothingAndTellsNothing) {
    const struct Case {
        const char* name;
        Command command;
    } cases[] = {
        {"a hand slot without a tile", Command::Hand(1)},
        {"a slot out of range", Command::FaceDown(29)},
        {"slot zero", Command::FaceDown(0)},
        {"the computer's empty slot", Command::Computer(3)},
        {"the play field while picking", Command::At(28, 28)},
        {"the bone yard while picking", Command::Draw()},
        {"the pass button while picking", Command::PassTurn()},
        {"undo with nothing to take back", Command::Choose(Menu::mnuUndo)},
        {"redo with nothing undone", Command::RedoMove()},
        {"a cell off the board", Command{Command::Kind::Cell, 0, {56, 3}, Menu::mnuNew}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t(9);
        const Position before = t.game().Snapshot();
        t.view().Clear();
        EXPECT_FALSE(t.game().CanPlay(c.command));
        EXPECT_FALSE(t.game().Play(c.command).has_value());
        EXPECT_FALSE(t.game().Click(c.command));
        EXPECT_EQ(t.game().Snapshot(), before);
        EXPECT_TRUE(t.view().events.empty());
        EXPECT_TRUE(t.view().messages.empty());
    }
}

TEST(OutcomeTest, ANewDealIsToldAsTheOldTableClosingAndTheNewOneLoading) {
    TestTable t;
    t.view().Clear();
    ASSERT_TRUE(ClickMenu(t.game(), Menu::mnuNew));
    EXPECT_EQ(t.view().events, (std::vector<std::string>{"close", "interstitial", "table", "hide-interstitial"}));
    EXPECT_EQ(t.view().deals, (std::vector<DealReason>{DealReason::NewGame}));
}

// With frames kept, every event of an outcome (a tile laid, a draw, a pass, a match end) comes
// with the table just after it, and the outcome with the table before the click; every
// watcher of the answers is told each outcome, in the order they were added. Without frames,
// none.
TEST(OutcomeTest, FramesKeepTheTableAfterEachEventForEveryWatcher) {
    TestTable t(5);
    Game& game = t.game();
    std::vector<int> told;
    std::vector<Outcome> outcomes;
    game.WatchAnswers([&](const Outcome&) { told.push_back(1); });
    game.WatchAnswers([&](const Outcome& outcome) {
        told.push_back(2);
        outcomes.push_back(outcome);
    });
    ClickMenu(game, Menu::mnuNew);
    EXPECT_TRUE(outcomes.back().frames.empty());
    EXPECT_EQ(outcomes.back().before, nullptr);
    game.KeepFrames(true);
    int matchEnds = 0;
    int events = 0;
    for (int move = 0; move < 400 && matchEnds < 2; ++move) {
        const TableState before = game.State();
        outcomes.clear();
        ASSERT_TRUE(testing::PlainPlayer::Move(game));
        // A play is two clicks: the cell, then the tile.
        ASSERT_FALSE(outcomes.empty());
        ASSERT_NE(outcomes.front().before, nullptr);
        EXPECT_TRUE(*outcomes.front().before == before);
        for (const Outcome& outcome : outcomes) {
            std::size_t frame = 0;
            for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
                const Outcome::Step& step = outcome.steps[i];
                const bool event = std::holds_alternative<TileLaid>(step) ||
                                   std::holds_alternative<Outcome::Drew>(step) ||
                                   std::holds_alternative<Outcome::Passed>(step) ||
                                   std::holds_alternative<MatchEnded>(step);
                if (!event) continue;
                ++events;
                ASSERT_LT(frame, outcome.frames.size());
                ASSERT_EQ(outcome.frames[frame].step, i);
                const TableState& after = *outcome.frames[frame].table;
                if (const auto* laid = std::get_if<TileLaid>(&step)) {
                    EXPECT_EQ(after.board.FaceAt(laid->cell.column, laid->cell.row), laid->laid);
                    EXPECT_FALSE(after.Of(laid->seat).Hand[static_cast<std::size_t>(laid->slot)]);
                }
                if (std::holds_alternative<MatchEnded>(step)) {
                    ++matchEnds;
                    EXPECT_TRUE(after.MatchScored);
                }
                ++frame;
            }
            EXPECT_EQ(frame, outcome.frames.size());
        }
    }
    EXPECT_EQ(matchEnds, 2);
    EXPECT_GT(events, 20);
    for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i], i % 2 == 0 ? 1 : 2);
}

}  // namespace
}  // namespace dominoes
