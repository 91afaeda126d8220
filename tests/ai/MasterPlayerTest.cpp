#include "MasterPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ReviewPositions.h"
#include "SeatViews.h"
#include "SkillSteps.h"
#include "TestTable.h"
#include "Tiles.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::SeatViews;
using testing::TestTable;
namespace tiles = ai::tiles;

// A small budget keeps the tests quick; the choices below do not hang on it.
const ai::SearchSettings kQuick{6000, 64, 600, 10};
// Enough to weigh the plays for the tests of determinism and fairness.
const ai::SearchSettings kTiny{1200, 16, 200, 10};

// A step of skill's search on no more than the tiny budget: its own ways of reading, solving
// and blocking, so the fairness tests hold for every step the computer can play at.
ai::SearchSettings TinyStep(ai::SkillStep step) {
    ai::SearchSettings s = ai::SettingsForStep(step);
    s.playouts = std::min(s.playouts, kTiny.playouts);
    s.minSamples = std::min(s.minSamples, kTiny.minSamples);
    s.maxSamples = std::min(s.maxSamples, kTiny.maxSamples);
    return s;
}

void ExpectSameView(const SeatView& a, const SeatView& b) {
    EXPECT_EQ(a.seat, b.seat);
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(a.handSize, b.handSize);
    EXPECT_EQ(a.gameLimit, b.gameLimit);
    EXPECT_EQ(a.hand, b.hand);
    EXPECT_EQ(a.ownTiles, b.ownTiles);
    EXPECT_EQ(a.ledger, b.ledger);
    EXPECT_EQ(a.unseen, b.unseen);
    EXPECT_EQ(a.otherTiles, b.otherTiles);
    EXPECT_EQ(a.boneYardTiles, b.boneYardTiles);
    EXPECT_EQ(a.ownCountPoints, b.ownCountPoints);
    EXPECT_EQ(a.otherCountPoints, b.otherCountPoints);
    EXPECT_EQ(a.ownTotal, b.ownTotal);
    EXPECT_EQ(a.otherTotal, b.otherTotal);
    EXPECT_EQ(a.ownPassed, b.ownPassed);
    EXPECT_EQ(a.otherPassed, b.otherPassed);
    EXPECT_EQ(a.lackCount, b.lackCount);
    EXPECT_EQ(a.lacks, b.lacks);
    EXPECT_EQ(a.history, b.history);
    EXPECT_EQ(a.laidBeforeHistory, b.laidBeforeHistory);
    EXPECT_EQ(a.opening, b.opening);
    EXPECT_EQ(a.plays, b.plays);
    EXPECT_EQ(a.seed, b.seed);
}

// A Classic position with the computer to move and several plays to weigh; the player's hand
// and the bone yard are given by the caller.
void ArrangeClassic(TestTable& t, std::initializer_list<const char*> player,
                    std::initializer_list<const char*> boneYard) {
    testing::ReviewPositions::ArrangeClassicComputerToMove(t, player, boneYard);
    t.state().Player.TotalScore = 40;
    t.state().Computer.TotalScore = 55;
}

// Big Six, the computer at 90 of 99 and to move beside the lone double six, the player at 60;
// only the 6-3 scores at once (the ends make 15).
void ArrangeBigSixAtNinety(TestTable& t) {
    testing::ReviewPositions::ArrangeBigSixBesideTheDoubleSix(t, Seat::Computer, 90, 60);
}

// Fairness: two tables that differ only in what the computer cannot see (which unseen tiles the
// player holds and the order of the bone yard) give the same view and so the same choice, at
// every step of skill.
TEST(MasterPlayerTest, HiddenTilesChangeNeitherTheViewNorTheChoice) {
    TestTable a;
    ArrangeClassic(a, {"62.ico", "33.ico", "30.ico", "54.ico", "21.ico"},
                   {"61.ico", "60.ico", "44.ico", "52.ico", "51.ico", "42.ico", "40.ico", "32.ico",
                    "31.ico", "20.ico", "11.ico", "10.ico", "00.ico"});
    TestTable b;
    ArrangeClassic(b, {"00.ico", "10.ico", "11.ico", "20.ico", "31.ico"},
                   {"32.ico", "40.ico", "42.ico", "51.ico", "52.ico", "44.ico", "60.ico", "61.ico",
                    "21.ico", "54.ico", "30.ico", "33.ico", "62.ico"});
    const SeatView va = SeatViews::ComputerView(a.game(), 17);
    const SeatView vb = SeatViews::ComputerView(b.game(), 17);
    ExpectSameView(va, vb);
    ASSERT_GE(va.plays.size(), 3u);
    ai::MasterPlayer master(kTiny);
    EXPECT_EQ(master.Choose(va), master.Choose(vb));
    for (const ai::SkillStepInfo& step : ai::SkillSteps()) {
        SCOPED_TRACE(step.name);
        ai::MasterPlayer stepped(TinyStep(step.step));
        EXPECT_EQ(stepped.Choose(va), stepped.Choose(vb));
        EXPECT_EQ(stepped.Weigh(va), stepped.Weigh(vb));
    }
}

// The Master of a table that keeps every view it was given and the choice it made.
class WatchedMaster : public SeatStrategy {
public:
    explicit WatchedMaster(ai::SearchSettings settings = kTiny) : master_(settings) {}
    std::size_t Choose(const SeatView& view) override {
        views.push_back(view);
        choices.push_back(master_.Choose(view));
        return choices.back();
    }
    std::vector<SeatView> views;
    std::vector<std::size_t> choices;

private:
    ai::MasterPlayer master_;
};

// Fairness against the real engine: two games dealt from different seeds, then brought to the
// same visible position with different hidden tiles (the player's hand, the bone yard). The
// player draws, plays, draws the last tile and passes; at each of the computer's turns its view
// (the lacks those draws and the pass showed, and the seed) and so its choice are the same, at
// every step of skill.
void PlayTheTwoGames(std::vector<WatchedMaster>& masters) {
    struct Hidden {
        std::uint32_t seed;
        std::initializer_list<const char*> player;
        std::initializer_list<const char*> boneYard;
    };
    const Hidden games[] = {{3, {"62.ico", "33.ico", "30.ico", "21.ico"}, {"20.ico", "31.ico"}},
                            {4, {"62.ico", "00.ico", "10.ico", "11.ico"}, {"32.ico", "44.ico"}}};
    for (std::size_t g = 0; g < 2; ++g) {
        TestTable t(games[g].seed, masters[g]);
        ArrangeClassic(t, games[g].player, games[g].boneYard);
        t.state().options.skill = Skill::Master;
        ASSERT_TRUE(ClickDrawPile(t.game()));
        ASSERT_TRUE(LayPlayerTile(t.game(), T("62.ico")));
        ASSERT_TRUE(ClickDrawPile(t.game()));
        ASSERT_TRUE(ClickPass(t.game()));
    }
}

TEST(MasterPlayerTest, GamesOfOtherSeedsAtTheSameVisiblePositionGiveTheSameViewsAndChoices) {
    for (const ai::SkillStepInfo& step : ai::SkillSteps()) {
        SCOPED_TRACE(step.name);
        std::vector<WatchedMaster> stepped(2, WatchedMaster(TinyStep(step.step)));
        PlayTheTwoGames(stepped);
        ASSERT_EQ(stepped[0].views.size(), 2u);
        ASSERT_EQ(stepped[1].views.size(), 2u);
        for (std::size_t turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(turn);
            EXPECT_TRUE(stepped[0].views[turn] == stepped[1].views[turn]);
            EXPECT_EQ(stepped[0].choices[turn], stepped[1].choices[turn]);
        }
    }
    std::vector<WatchedMaster> masters(2);
    PlayTheTwoGames(masters);
    ASSERT_EQ(masters[0].views.size(), 2u);
    ASSERT_EQ(masters[1].views.size(), 2u);
    for (std::size_t turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        ExpectSameView(masters[0].views[turn], masters[1].views[turn]);
        EXPECT_TRUE(masters[0].views[turn] == masters[1].views[turn]);
        EXPECT_GE(masters[0].views[turn].lackCount, 1);
        EXPECT_EQ(masters[0].choices[turn], masters[1].choices[turn]);
    }
    // The second turn knows of the draw before the play and of the pass after the last draw,
    // and its record of moves tells them in order after the four tiles laid by hand.
    const SeatView& second = masters[0].views[1];
    EXPECT_EQ(second.lackCount, 2);
    EXPECT_TRUE(second.otherPassed);
    EXPECT_EQ(second.laidBeforeHistory, 4);
    ASSERT_GE(second.history.size(), 5u);
    using Kind = PublicMove::Kind;
    EXPECT_EQ(second.history.front(), (PublicMove{Kind::Drew, Seat::Player, Version::Classic, {0, 0}}));
    EXPECT_EQ(second.history[1].kind, Kind::Laid);
    EXPECT_EQ(second.history[1].seat, Seat::Player);
    EXPECT_EQ(second.history[second.history.size() - 2].kind, Kind::Drew);
    EXPECT_EQ(second.history.back(), (PublicMove{Kind::Passed, Seat::Player, Version::Classic, {0, 0}}));
}

// The chance of each play is the seat's chance to win the game, and the choice is the best of
// them: the play whose fives take the total past the limit wins the game unless the other side
// goes out with as many points, more often than any other play.
TEST(MasterPlayerTest, WeighGivesTheChanceToWinTheGameOfEachPlayAndChooseTakesTheBest) {
    TestTable t;
    ArrangeBigSixAtNinety(t);
    const SeatView view = SeatViews::ComputerView(t.game(), 3);
    ai::MasterPlayer master(kQuick);
    const std::vector<double> chances = master.Weigh(view);
    ASSERT_EQ(chances.size(), view.plays.size());
    const auto winning = static_cast<std::size_t>(
        std::find_if(view.plays.begin(), view.plays.end(),
                     [](const LegalPlay& p) { return p.tile == T("63.ico"); }) -
        view.plays.begin());
    ASSERT_LT(winning, view.plays.size());
    EXPECT_GT(chances[winning], 0.95);
    for (std::size_t i = 0; i < chances.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(chances[i], 0.0);
        EXPECT_LE(chances[i], 1.0);
        if (i != winning) {
            EXPECT_LT(chances[i], chances[winning]);
        }
    }
    EXPECT_EQ(master.Choose(view), winning);
    EXPECT_EQ(master.Weigh(view), chances);
}

// A lone play is weighed too (it is still worth knowing), and no play gives no chance.
TEST(MasterPlayerTest, WeighsALonePlayAndNothingWithoutPlays) {
    TestTable t;
    ArrangeClassic(t, {"62.ico"}, {});
    SeatView view = SeatViews::ComputerView(t.game(), 5);
    ASSERT_GE(view.plays.size(), 2u);
    view.plays.resize(1);
    const std::vector<double> lone = ai::MasterPlayer(kTiny).Weigh(view);
    ASSERT_EQ(lone.size(), 1u);
    EXPECT_GT(lone[0], 0.0);
    EXPECT_LT(lone[0], 1.0);
    view.plays.clear();
    EXPECT_TRUE(ai::MasterPlayer(kTiny).Weigh(view).empty());
}

// The same view and seed give the same choice, from the same player or a new one; the choice is
// always one of the plays.
TEST(MasterPlayerTest, SameViewSameChoice) {
    for (Menu version : {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E}) {
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(version);
        t.Lay(version == Menu::mnuE2E ? "6672828" : "6682828");
        t.Lay("6572728");
        t.GiveComputer({"53.ico", "41.ico", "61.ico", "50.ico", "22.ico", "64.ico", "52.ico"});
        t.GivePlayer({"62.ico", "33.ico", "30.ico", "54.ico", "21.ico", "00.ico"});
        t.SetBoneYard({"60.ico", "44.ico", "51.ico", "42.ico", "40.ico", "32.ico", "31.ico", "20.ico",
                       "11.ico", "10.ico", "43.ico", "63.ico"});
        const SeatView view = SeatViews::ComputerView(t.game(), 99);
        ASSERT_GE(view.plays.size(), 2u);
        ai::MasterPlayer first(kTiny);
        const std::size_t choice = first.Choose(view);
        EXPECT_LT(choice, view.plays.size());
        EXPECT_EQ(first.Choose(view), choice);
        ai::MasterPlayer second(kTiny);
        EXPECT_EQ(second.Choose(view), choice);
    }
}

// Big Six, the computer at 90 of 99: the 6-3 beside the lone double six makes the ends 15, and
// the count points reach the total at the end of the match whoever wins it, which ends the game.
// No other play scores.
TEST(MasterPlayerTest, TakesTheFivesThatWinTheGame) {
    TestTable t;
    ArrangeBigSixAtNinety(t);
    const SeatView view = SeatViews::ComputerView(t.game(), 3);
    ASSERT_EQ(view.plays.size(), 3u);
    const std::size_t choice = ai::MasterPlayer(kQuick).Choose(view);
    EXPECT_EQ(view.plays[choice].tile, T("63.ico"));
    EXPECT_EQ(view.plays[choice].points, 15);
}

// A Big Six opening at 90 of 99: the double five alone in the centre counts 10, which reaches the
// total at the end of the match whoever wins it and ends the game; no other tile scores at once.
TEST(MasterPlayerTest, OpensWithTheTileThatWinsTheGame) {
    SeatView v;
    v.seat = Seat::Computer;
    v.version = Version::BigSix;
    v.handSize = HandSize::Five;
    v.gameLimit = 99;
    v.ownTotal = 90;
    v.otherTotal = 70;
    v.opening = true;
    int slot = 1;
    for (const char* name : {"52.ico", "61.ico", "55.ico", "20.ico", "43.ico"}) {
        const Tile t = T(name);
        v.hand[static_cast<std::size_t>(slot)] = t;
        v.ownTiles |= t.Bit();
        LegalPlay p;
        p.slot = slot++;
        p.tile = t;
        p.cell = Board::Cell{28, 28};
        p.target = p.cell;
        p.laid = t.IsDouble() ? Face::Upright(t) : Face::Lying(t);
        v.plays.push_back(p);
    }
    v.unseen = tiles::kAll & ~v.ownTiles;
    v.otherTiles = 5;
    v.boneYardTiles = 18;
    v.seed = 11;
    const std::size_t choice = ai::MasterPlayer(kQuick).Choose(v);
    EXPECT_EQ(v.plays[choice].tile, T("55.ico"));
}

}  // namespace
}  // namespace dominoes
