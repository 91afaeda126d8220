// The record of public moves through real games: every tile laid (the opening tile too), every
// draw and every pass of both seats, in the order the events tell them, begun again with every
// deal; and it follows the moves taken back and made again.
#include <gtest/gtest.h>

#include <variant>

#include "PlainPlayer.h"
#include "TableCheck.h"
#include "TestTable.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::PlainPlayer;
using testing::TestTable;
using Kind = PublicMove::Kind;

std::vector<PublicMove> MovesOf(const TableState& t) {
    return {t.History.Moves().begin(), t.History.Moves().end()};
}

// The record the events of the answers tell, move by move: a new table begins it again.
class RecordFromEvents {
public:
    void Read(const Outcome& outcome, Version version) {
        for (const Outcome::Step& step : outcome.steps) {
            if (std::holds_alternative<Outcome::TableLoaded>(step)) moves.clear();
            if (const auto* laid = std::get_if<TileLaid>(&step)) {
                moves.push_back({Kind::Laid, laid->seat, version, laid->cell});
                if (laid->opening) ++openings;
            }
            if (const auto* drew = std::get_if<Outcome::Drew>(&step)) {
                for (int i = 0; i < drew->count; ++i) moves.push_back({Kind::Drew, drew->seat, version, {0, 0}});
                ++draws[drew->seat == Seat::Player ? 0 : 1];
            }
            if (const auto* passed = std::get_if<Outcome::Passed>(&step)) {
                moves.push_back({Kind::Passed, passed->seat, version, {0, 0}});
                ++passes[passed->seat == Seat::Player ? 0 : 1];
            }
        }
    }
    std::vector<PublicMove> moves;
    int openings = 0;
    std::array<int, 2> draws{};
    std::array<int, 2> passes{};
};

TEST(MoveHistoryTest, RealGamesRecordEveryPublicMoveInTheOrderMade) {
    RecordFromEvents seen;
    for (const VersionInfo& version : Versions::All()) {
        for (std::uint32_t seed : {4u, 9u}) {
            TestTable t(seed);
            ClickMenu(t.game(), version.menu);
            ClickMenu(t.game(), Menu::mnuNew);
            seen.moves.clear();
            t.game().WatchAnswers([&](const Outcome& outcome) { seen.Read(outcome, version.version); });
            for (int move = 0; move < 300 && PlainPlayer::Move(t.game()); ++move) {
                const TableState& s = t.game().State();
                ASSERT_EQ(MovesOf(s), seen.moves) << version.key << " seed " << seed << " move " << move;
                ASSERT_EQ(s.History.LaidBefore(), 0);
                ASSERT_TRUE(TableCheck::Problems(s, false).empty()) << TableCheck::Problems(s, false).front();
                // A match's record begins with its opening tile.
                if (!seen.moves.empty()) {
                    ASSERT_EQ(seen.moves.front().kind, Kind::Laid);
                }
            }
        }
    }
    EXPECT_GT(seen.openings, 10);
    for (int seat : {0, 1}) {
        EXPECT_GT(seen.draws[static_cast<std::size_t>(seat)], 0) << "seat " << seat;
        EXPECT_GT(seen.passes[static_cast<std::size_t>(seat)], 0) << "seat " << seat;
    }
}

// Taken back, a move takes its record back with it, the computer's answer included; made
// again, it records the same moves again.
TEST(MoveHistoryTest, TheRecordFollowsTheMovesTakenBackAndMadeAgain) {
    TestTable t(9);
    std::vector<MoveHistory> before;  // the record before each move that can be taken back
    std::vector<MoveHistory> after;
    bool drew = false;
    for (int move = 0; move < 400 && !(before.size() >= 8 && drew); ++move) {
        const MoveHistory was = t.game().State().History;
        const std::size_t made = t.game().MadeMoves().size();
        PlainPlayer::Move(t.game());
        if (t.game().MadeMoves().size() == made + 1) {
            before.push_back(was);
            after.push_back(t.game().State().History);
            for (const PublicMove& m : t.game().State().History.Moves()) drew = drew || m.kind == Kind::Drew;
        } else if (t.game().MadeMoves().empty()) {
            before.clear();
            after.clear();
            drew = false;
        }
    }
    ASSERT_GE(before.size(), 8u);
    ASSERT_TRUE(drew);
    ASSERT_EQ(t.game().MadeMoves().size(), before.size());
    for (std::size_t k = before.size(); k-- > 0;) {
        ASSERT_TRUE(Undo(t.game()));
        ASSERT_EQ(t.game().State().History, before[k]) << "undo to move " << k;
    }
    for (std::size_t k = 0; k < after.size(); ++k) {
        ASSERT_TRUE(Redo(t.game()));
        ASSERT_EQ(t.game().State().History, after[k]) << "redo of move " << k;
    }
}

}  // namespace
}  // namespace dominoes
