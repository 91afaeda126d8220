// The record of a match played in the real window: every event in the order the view told
// it, with the table just after each; moves taken back and made again keep it to the moves
// standing.
#include <gtest/gtest.h>

#include <QAction>
#include <string>
#include <vector>

#include "Game.h"
#include "coach/MatchRecorder.h"
#include "TableDriver.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 4242;

std::string LaidLine(const TileLaid& e) {
    return (e.seat == Seat::Player ? "P laid " : "C laid ") + std::to_string(e.tile.Index()) + " at " +
           std::to_string(e.cell.column) + "," + std::to_string(e.cell.row) +
           (e.opening ? " opening" : "");
}
std::string DrewLine(Seat seat, int count) {
    return (seat == Seat::Player ? "P drew " : "C drew ") + std::to_string(count);
}
std::string PassLine(Seat seat) { return seat == Seat::Player ? "P passed" : "C passed"; }

std::string Line(const RecordedMove& move) {
    if (const auto* laid = std::get_if<TileLaid>(&move.event)) return LaidLine(*laid);
    if (const auto* drew = std::get_if<Outcome::Drew>(&move.event)) return DrewLine(drew->seat, drew->count);
    if (const auto* passed = std::get_if<Outcome::Passed>(&move.event)) return PassLine(passed->seat);
    return "ended";
}

std::vector<std::string> Lines(const MatchRecord& record) {
    std::vector<std::string> lines;
    for (const RecordedMove& move : record.moves) lines.push_back(Line(move));
    return lines;
}

// The events of each deal as the window's view tells them to its listeners.
class Heard : public GameListener {
public:
    void OnTileLaid(const TileLaid& e) override { deal.push_back(LaidLine(e)); }
    void OnDraw(Seat seat, int count) override { deal.push_back(DrewLine(seat, count)); }
    void OnPass(Seat seat) override { deal.push_back(PassLine(seat)); }
    void OnMatchEnded(const MatchEnded&) override {
        deal.push_back("ended");
        matches.push_back(deal);
    }
    void OnNewDeal(DealReason) override { deal.clear(); }
    std::vector<std::string> deal;
    std::vector<std::vector<std::string>> matches;
};

// Each table follows from the one before by its event: a tile laid leaves its seat's hand and
// lies at its cell, a draw moves tiles from the bone yard into the hand, a pass changes neither.
void ExpectTablesFollowTheEvents(const MatchRecord& record) {
    ASSERT_FALSE(record.moves.empty());
    ASSERT_TRUE(std::holds_alternative<TileLaid>(record.moves.front().event));
    EXPECT_TRUE(std::get<TileLaid>(record.moves.front().event).opening);
    EXPECT_TRUE(std::holds_alternative<MatchEnded>(record.moves.back().event));
    const TableState* previous = nullptr;
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordedMove& move = record.moves[i];
        ASSERT_TRUE(move.after);
        const TableState& after = *move.after;
        if (const auto* laid = std::get_if<TileLaid>(&move.event)) {
            const auto face = after.board.FaceAt(laid->cell.column, laid->cell.row);
            ASSERT_TRUE(face.has_value());
            EXPECT_EQ(face->Of(), laid->tile);
            EXPECT_FALSE(after.Of(laid->seat).Hand[static_cast<std::size_t>(laid->slot)].has_value());
            if (previous != nullptr) {
                EXPECT_EQ(after.TilesHeld(laid->seat), previous->TilesHeld(laid->seat) - 1);
                EXPECT_EQ(after.BoneYardCount(), previous->BoneYardCount());
            }
            // A play of the player's keeps the table it was chosen on.
            if (laid->seat == Seat::Player && !laid->opening) {
                ASSERT_TRUE(move.before);
                EXPECT_EQ(move.before->Player.Hand[static_cast<std::size_t>(laid->slot)], laid->tile);
            }
        } else if (const auto* drew = std::get_if<Outcome::Drew>(&move.event)) {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(after.TilesHeld(drew->seat), previous->TilesHeld(drew->seat) + drew->count);
            EXPECT_EQ(after.BoneYardCount(), previous->BoneYardCount() - drew->count);
        } else if (std::holds_alternative<Outcome::Passed>(move.event)) {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(after.TilesHeld(Seat::Player), previous->TilesHeld(Seat::Player));
            EXPECT_EQ(after.TilesHeld(Seat::Computer), previous->TilesHeld(Seat::Computer));
        }
        previous = &after;
    }
}

TEST(MatchRecorderTest, RecordsEveryEventOfEachMatchInOrderWithTheTableAfterIt) {
    for (const Menu hand : {Menu::mnu9Doms, Menu::mnu5Doms}) {
        TableDriver d(kSeed);
        Heard heard;
        d.View().AddListener(heard);
        d.Choose(hand);
        d.Choose(Menu::mnuNew);
        ASSERT_NE(d.View().Recorder(), nullptr);
        EXPECT_FALSE(d.View().Recorder()->LastFinished().has_value());
        bool drew = false;
        for (int i = 0; i < 4000 && heard.matches.size() < 3; ++i) {
            const std::size_t matches = heard.matches.size();
            d.MakeMove();
            if (heard.matches.size() == matches) continue;
            const auto& record = d.View().Recorder()->LastFinished();
            ASSERT_TRUE(record.has_value());
            EXPECT_EQ(Lines(*record), heard.matches.back());
            ExpectTablesFollowTheEvents(*record);
            for (const RecordedMove& move : record->moves) {
                drew = drew || std::holds_alternative<Outcome::Drew>(move.event);
            }
        }
        EXPECT_EQ(heard.matches.size(), 3u);
        EXPECT_TRUE(drew);
    }
}

TEST(MatchRecorderTest, MovesTakenBackLeaveTheRecordAndComeBackWhenMadeAgain) {
    TableDriver d(kSeed);
    d.PickHand();
    const MatchRecorder& recorder = *d.View().Recorder();
    Game& game = d.Engine();
    // The record with no move, one and two moves standing.
    ASSERT_NE(recorder.Running(), nullptr);
    std::vector<std::vector<std::string>> after{Lines(*recorder.Running())};
    for (int i = 0; i < 200 && after.size() < 3; ++i) {
        d.MakeMove();
        if (recorder.Running() == nullptr) GTEST_SKIP() << "the match ended too soon";
        if (game.MadeMoves().size() == after.size()) after.push_back(Lines(*recorder.Running()));
    }
    ASSERT_EQ(after.size(), 3u);
    ASSERT_GT(after[2].size(), after[1].size());
    ASSERT_GT(after[1].size(), after[0].size());
    d.Choose(Menu::mnuUndo);
    EXPECT_EQ(Lines(*recorder.Running()), after[1]);
    d.Choose(Menu::mnuUndo);
    EXPECT_EQ(Lines(*recorder.Running()), after[0]);
    d.Table()->RedoAction()->trigger();
    EXPECT_EQ(Lines(*recorder.Running()), after[1]);
    d.Table()->RedoAction()->trigger();
    EXPECT_EQ(Lines(*recorder.Running()), after[2]);
    // Taken back and played otherwise: the record holds the new move, not the old.
    d.Choose(Menu::mnuUndo);
    d.MakeMove();
    EXPECT_EQ(game.MadeMoves().size(), 2u);
    const std::vector<std::string> now = Lines(*recorder.Running());
    EXPECT_TRUE(std::equal(after[1].begin(), after[1].end(), now.begin()));
}

}  // namespace
}  // namespace dominoes
