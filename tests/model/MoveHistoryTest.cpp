// The record of public moves: it keeps its moves in order and, should it ever run full, starts
// again from the board as it stands instead of overflowing or losing count of the laid tiles.
#include "MoveHistory.h"

#include <gtest/gtest.h>

namespace dominoes {
namespace {

TEST(MoveHistoryTest, KeepsItsMovesInOrderAndCountsTheTilesLaid) {
    MoveHistory history = MoveHistory::StartingAt(2);
    history.Laid(Seat::Computer, Version::BigSix, {29, 28});
    history.Drew(Seat::Player, Version::BigSix);
    history.Passed(Seat::Player, Version::Classic);
    const std::vector<PublicMove> expected = {
        {PublicMove::Kind::Laid, Seat::Computer, Version::BigSix, {29, 28}},
        {PublicMove::Kind::Drew, Seat::Player, Version::BigSix, {0, 0}},
        {PublicMove::Kind::Passed, Seat::Player, Version::Classic, {0, 0}},
    };
    EXPECT_EQ(std::vector<PublicMove>(history.Moves().begin(), history.Moves().end()), expected);
    EXPECT_EQ(history.LaidBefore(), 2);
    EXPECT_EQ(history.LaidCount(), 3);
    EXPECT_EQ(MoveHistory::StartingAt(40).LaidBefore(), 28) << "no board holds more than 28";
}

TEST(MoveHistoryTest, ARecordThatRunsFullStartsAgainFromTheBoardAsItStands) {
    MoveHistory history;
    int laid = 0;
    bool restarted = false;
    for (int i = 0; i < 300; ++i) {
        const bool lay = i % 15 == 0;
        if (lay) {
            history.Laid(Seat::Player, Version::Classic, {laid, 1});
            ++laid;
        } else {
            history.Passed(i % 2 == 0 ? Seat::Player : Seat::Computer, Version::Classic);
        }
        ASSERT_LE(history.Count(), MoveHistory::kCapacity);
        ASSERT_EQ(history.LaidCount(), laid) << "move " << i;
        ASSERT_EQ(history.Moves().back().kind, lay ? PublicMove::Kind::Laid : PublicMove::Kind::Passed);
        restarted = restarted || history.LaidBefore() > 0;
    }
    EXPECT_TRUE(restarted);
}

}  // namespace
}  // namespace dominoes
