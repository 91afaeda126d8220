#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "FirstLegalPlayer.h"
#include "ScriptProcess.h"
#include "TableSnapshot.h"

// The `fairness` line seen through the program: the fingerprint of the deal in play is there
// before the first pick and stays the same through the match; once a match has ended, the line
// reveals what that match's fingerprint committed to, which `dominoes --verify-deal` accepts,
// and refuses with one tile moved. The fingerprints of a seed are the same every run.

namespace dominoes::scenario {
namespace {

const std::regex kHex("[0-9a-f]{64}");
const std::regex kDealText("[0-9a-f]{32}:[0-6]{2}(-[0-6]{2}){27}");

JsonValue Fairness(ScriptProcess& process) {
    EXPECT_TRUE(process.SendLine("fairness"));
    const auto line = process.ReadLine();
    if (!line) throw std::runtime_error("no fairness line");
    return JsonValue::Parse(*line);
}

// `dominoes --verify-deal FINGERPRINT DEAL`: its exit status.
int Verify(const std::string& fingerprint, const std::string& deal) {
    ScriptProcess verify({"--verify-deal", fingerprint, deal});
    const std::vector<std::string> out = verify.ReadToEnd();
    EXPECT_FALSE(out.empty()) << "it says what it found";
    return verify.Wait();
}

// The tile names of a state line's face-down tiles, position 1 first.
std::vector<std::string> FaceDown(const TableSnapshot& table) {
    std::vector<std::string> tiles;
    for (int k = 1; k <= 28; ++k) tiles.push_back(table.Entry("FaceDownTiles", k));
    return tiles;
}

struct Deal {
    std::string commitment;
    std::vector<std::string> order;
};

TEST(FairnessScenarioTest, FixedBeforeTheFirstPickTheSameThroughTheMatchAndRevealedAfterIt) {
    constexpr std::uint32_t kSeed = 31;
    ScriptProcess process(kSeed);
    ASSERT_EQ(process.ReadLine(), R"({"event":"table"})");
    TableSnapshot table(process.State());
    FirstLegalPlayer player(kSeed);
    JsonValue line = Fairness(process);
    ASSERT_FALSE(line.Has("previous")) << "no match has ended yet";
    Deal deal{line.Text("commitment"), FaceDown(table)};
    ASSERT_TRUE(std::regex_match(deal.commitment, kHex)) << deal.commitment;
    ASSERT_TRUE(table.Picking());
    std::vector<std::string> lines{line.Text("commitment")};
    int revealed = 0;
    for (int move = 0; move < 3000 && revealed < 3; ++move) {
        const auto tries = player.Move(process, table);
        ASSERT_FALSE(tries.empty());
        const ScriptProcess::Reply& reply = tries.back().reply;
        table = TableSnapshot(reply.state);
        const JsonValue now = Fairness(process);
        const bool matchEnded = reply.HasMessage("Match Is Over") || reply.HasMessage("Can't Play, Match Is Over");
        if (!reply.HasEvent("table")) {
            ASSERT_EQ(now.Text("commitment"), deal.commitment) << "move " << move;
            continue;
        }
        const Deal next{now.Text("commitment"), FaceDown(table)};
        EXPECT_NE(next.commitment, deal.commitment) << "a new deal, a new fingerprint";
        if (matchEnded) {
            ASSERT_TRUE(now.Has("previous"));
            const JsonValue previous = now["previous"];
            EXPECT_EQ(previous.Text("commitment"), deal.commitment);
            std::vector<std::string> order;
            for (const JsonValue& tile : previous["deal"].Items()) order.push_back(tile.AsString());
            EXPECT_EQ(order, deal.order) << "the tiles as they lay face down in that match";
            const std::string text = previous.Text("seed");
            ASSERT_TRUE(std::regex_match(text, kDealText)) << text;
            EXPECT_EQ(Verify(deal.commitment, text), 0);
            EXPECT_EQ(Verify(deal.commitment.substr(0, 12), text), 0) << "the short fingerprint";
            // The tiles of positions 1 and 2 change places.
            std::string moved = text;
            std::swap(moved[33], moved[36]);
            std::swap(moved[34], moved[37]);
            EXPECT_EQ(Verify(deal.commitment, moved), 1);
            ++revealed;
        }
        deal = next;
        lines.push_back(now.Text("commitment"));
    }
    EXPECT_EQ(revealed, 3);

    // The same seed and the same lines: the same fingerprints, line for line.
    std::vector<std::string> script = process.Transcript();
    process.CloseInput();
    EXPECT_EQ(process.Wait(), 0);
    ScriptProcess again(kSeed);
    std::vector<std::string> fingerprints;
    for (const std::string& out : again.RunScript(script)) {
        if (out.find(R"("event":"fairness")") != std::string::npos) {
            fingerprints.push_back(JsonValue::Parse(out).Text("commitment"));
        }
    }
    fingerprints.erase(std::unique(fingerprints.begin(), fingerprints.end()), fingerprints.end());
    EXPECT_EQ(fingerprints, lines);
}

TEST(FairnessScenarioTest, AFairnessLineWithExtraWordsIsAnError) {
    ScriptProcess process(3);
    const std::vector<std::string> out = process.RunScript({"fairness please", "fairness"});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], R"({"event":"error","line":1,"text":"unexpected words after fairness"})");
    EXPECT_TRUE(std::regex_match(out[2], std::regex(R"(\{"event":"fairness","commitment":"[0-9a-f]{64}"\})"))) << out[2];
    EXPECT_EQ(process.Wait(), 1);
}

}  // namespace
}  // namespace dominoes::scenario
