// The simulator's match ends against the engine's: the same hands, count points and totals,
// scored by the engine's match end and by Scoring, must leave the same totals (or the same new
// game when the match decides it).

#include "Scoring.h"

#include <gtest/gtest.h>

#include <random>

#include "ScoreKeeper.h"
#include "SeatViews.h"
#include "TestTable.h"
#include "Tiles.h"

namespace dominoes {
namespace {

using testing::TestTable;
namespace tiles = ai::tiles;

enum class End { PlayerOut, ComputerOut, Blocked };

struct Setting {
    Menu version;
    Menu draw;
    Version v;
    HandSize h;
};

constexpr Setting kSettings[] = {
    {Menu::mnuClassic, Menu::mnu5Doms, Version::Classic, HandSize::Five},
    {Menu::mnuE2E, Menu::mnu9Doms, Version::EndToEnd, HandSize::Nine},
    {Menu::mnuBigSix, Menu::mnu5Doms, Version::BigSix, HandSize::Five},
    {Menu::mnuBigSix, Menu::mnu7Doms, Version::BigSix, HandSize::Seven},
    {Menu::mnuBigSix, Menu::mnu9Doms, Version::BigSix, HandSize::Nine},
};

// Random hands (the side that went out holds none), count points and totals near the limit.
void CompareOnce(const Setting& setting, End end, std::mt19937& rng) {
    TestTable table(static_cast<std::uint32_t>(rng()));
    table.ClearForPlay();
    table.SetVersion(setting.version);
    table.SetDraw(setting.draw);
    TableState& s = table.state();
    std::array<TileSet, 2> hands{};
    for (int n = 0; n < 28; ++n) {
        const auto pick = rng() % 4;
        if (pick == 0 && end != End::PlayerOut) hands[0] |= tiles::Bit(n);
        if (pick == 1 && end != End::ComputerOut) hands[1] |= tiles::Bit(n);
    }
    int slot[2] = {1, 1};
    for (int side = 0; side < 2; ++side) {
        for (TileSet rest = hands[static_cast<std::size_t>(side)]; rest != 0; rest &= rest - 1) {
            const std::string name = Name(Tile::FromIndex(std::countr_zero(rest)));
            if (side == 0) table.PutPlayer(slot[0]++, name.c_str());
            if (side == 1) table.PutComputer(slot[1]++, name.c_str());
        }
    }
    const bool bigSix = setting.v == Version::BigSix;
    const std::array<int, 2> count = {bigSix ? 5 * static_cast<int>(rng() % 8) : 0,
                                      bigSix ? 5 * static_cast<int>(rng() % 8) : 0};
    s.Player.CountPoints = count[0];
    s.Computer.CountPoints = count[1];
    const int limit = ai::Scoring::GameLimit(setting.v, setting.h);
    const std::array<int, 2> before = {static_cast<int>(rng() % static_cast<unsigned>(limit + 1)),
                                       static_cast<int>(rng() % static_cast<unsigned>(limit + 1))};
    s.Player.TotalScore = static_cast<std::int16_t>(before[0]);
    s.Computer.TotalScore = static_cast<std::int16_t>(before[1]);
    EXPECT_EQ(ScoreKeeper::GameLimit(s.options), limit);

    ai::MatchResult r;
    const std::array<int, 2> pips = {tiles::HandPips(hands[0]), tiles::HandPips(hands[1])};
    switch (end) {
        case End::PlayerOut:
            table.game().Steps().EndMatchOut(Seat::Player);
            r = ai::Scoring::WentOut(setting.v, tiles::kPlayer, pips[1], count);
            break;
        case End::ComputerOut:
            table.game().Steps().EndMatchOut(Seat::Computer);
            r = ai::Scoring::WentOut(setting.v, tiles::kComputer, pips[0], count);
            break;
        case End::Blocked:
            table.game().Steps().EndBlockedMatch();
            r = ai::Scoring::Blocked(setting.v, pips, count);
            break;
    }
    const int player = before[0] + r.score[0];
    const int computer = before[1] + r.score[1];
    const bool gameOver = ai::Scoring::GameResult(player, computer, limit) >= 0;
    EXPECT_EQ(s.Player.TotalScore, gameOver ? 0 : player);
    EXPECT_EQ(s.Computer.TotalScore, gameOver ? 0 : computer);
    // In Big Six the winner of a blocked match opens the next one.
    if (end == End::Blocked && bigSix && !gameOver && r.winner >= 0) {
        EXPECT_EQ(table.PhaseNumber(), r.winner == 0 ? 2 : 3);
    }
}

TEST(ScoringTest, MatchEndsCreditWhatTheEngineCredits) {
    std::mt19937 rng(7);
    for (const Setting& setting : kSettings) {
        for (End end : {End::PlayerOut, End::ComputerOut, End::Blocked}) {
            for (int i = 0; i < 30; ++i) {
                CompareOnce(setting, end, rng);
                if (HasFailure()) return;
            }
        }
    }
}

// Blocked matches the random hands rarely meet: equal pips, and a Big Six winner that scores
// nothing (a difference of 1 or 2 and no count points), whose count points are dropped.
TEST(ScoringTest, BlockedMatchWithoutWinnerCreditsNothing) {
    struct Case {
        Version version;
        std::array<int, 2> pips;
        std::array<int, 2> count;
        ai::MatchResult expected;
    };
    const Case cases[] = {
        {Version::Classic, {12, 12}, {0, 0}, {{0, 0}, -1}},
        {Version::BigSix, {20, 22}, {0, 15}, {{0, 0}, -1}},
        {Version::BigSix, {10, 24}, {10, 30}, {{25, 30}, 0}},
        {Version::BigSix, {101, 202}, {10, 30}, {{101, 30}, 0}},
        {Version::EndToEnd, {12, 5}, {0, 0}, {{0, 7}, 1}},
    };
    for (const Case& c : cases) {
        const ai::MatchResult r = ai::Scoring::Blocked(c.version, c.pips, c.count);
        EXPECT_EQ(r.score, c.expected.score);
        EXPECT_EQ(r.winner, c.expected.winner);
    }
}

}  // namespace
}  // namespace dominoes
