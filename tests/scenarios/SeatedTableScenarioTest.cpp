// A whole game at a table of four, and of three, played through the program in script mode by
// the documented clicks: the Players entry and New, the picks, and for each play a free cell
// beside the laid tile the `plays` line names, then the hand tile; a draw or a pass when nothing
// fits. The game reaches its "Game Is Over" without an error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FirstLegalPlayer.h"
#include "ScriptProcess.h"
#include "TableSnapshot.h"

namespace dominoes::scenario {
namespace {

std::string CellFor(const TableSnapshot& table, long long column, long long row) {
    // A free cell whose first laid neighbour (left, right, above, below) is the laid tile.
    for (const FirstLegalPlayer::Spot& spot : FirstLegalPlayer::Spots(table)) {
        const std::string& record = spot.target;
        if (std::stoll(record.substr(3, 2)) == column && std::stoll(record.substr(5, 2)) == row) {
            return "click grdPlayField " + std::to_string(spot.column) + " " + std::to_string(spot.row);
        }
    }
    return "";
}

struct Played {
    int gamesOver = 0;
    int clicks = 0;
    std::vector<std::string> seatsSeen;
};

Played PlayToTheGameEnd(const std::string& entry, const std::string& version, std::uint32_t seed) {
    ScriptProcess program(seed);
    Played played;
    for (const std::string& line : {"click " + version, "click " + entry, std::string("click mnuNew")}) {
        const auto reply = program.Exchange(line);
        EXPECT_FALSE(reply.HasEvent("error")) << line;
    }
    for (int move = 0; move < 4000 && played.gamesOver == 0; ++move) {
        const TableSnapshot table(program.State());
        std::string cell;
        std::string click;
        if (table.Picking()) {
            for (const std::string& control : table.VisibleControls()) {
                if (control.rfind("picD", 0) == 0) {
                    click = "click " + control;
                    break;
                }
            }
        } else if (table.PlayerOwesOpening()) {
            for (const std::string& control : table.VisibleControls()) {
                if (control.rfind("imgP", 0) == 0) {
                    click = "click " + control;
                    break;
                }
            }
        } else {
            const JsonValue plays = program.Plays()["plays"];
            if (plays.size() > 0) {
                const JsonValue play = plays[0];
                cell = CellFor(table, play["target"][0].AsInt(), play["target"][1].AsInt());
                click = "click imgP" + std::to_string(play["slot"].AsInt());
            } else {
                click = table.Visible("picDrawPile") ? "click picDrawPile" : "click cmdPass";
            }
        }
        EXPECT_FALSE(click.empty()) << "nothing to click";
        if (click.empty()) break;
        if (!cell.empty()) {
            const auto reply = program.Exchange(cell);
            EXPECT_FALSE(reply.HasEvent("error")) << cell;
            ++played.clicks;
        }
        const auto reply = program.Exchange(click);
        EXPECT_FALSE(reply.HasEvent("error")) << click;
        ++played.clicks;
        for (const JsonValue& event : reply.events) {
            const std::string name = event.Text("event");
            if (name == "laid" || name == "drew" || name == "passed") played.seatsSeen.push_back(event.Text("seat"));
        }
        if (reply.HasMessage("Game Is Over")) ++played.gamesOver;
        if (::testing::Test::HasFailure()) break;
    }
    program.CloseInput();
    EXPECT_EQ(program.Wait(), 0) << "no line gave an error";
    return played;
}

TEST(SeatedTableScenarioTest, AWholeGameOfFourIsPlayedByTheTwoClicksOfEachPlay) {
    const Played played = PlayToTheGameEnd("mnuPartners", "mnuBigSix", 21);
    EXPECT_EQ(played.gamesOver, 1);
    for (const char* seat : {"You", "Right", "Across", "Left"}) {
        EXPECT_NE(std::find(played.seatsSeen.begin(), played.seatsSeen.end(), seat), played.seatsSeen.end()) << seat;
    }
}

TEST(SeatedTableScenarioTest, AWholeGameOfThreeAndOfFourEachForHimself) {
    for (const auto& [entry, version] : {std::pair{"mnuThreePlayers", "mnuE2E"}, {"mnuFourPlayers", "mnuClassic"}}) {
        SCOPED_TRACE(entry);
        const Played played = PlayToTheGameEnd(entry, version, 5);
        EXPECT_EQ(played.gamesOver, 1);
        EXPECT_EQ(std::find(played.seatsSeen.begin(), played.seatsSeen.end(), std::string("Across")) !=
                      played.seatsSeen.end(),
                  std::string(entry) == "mnuFourPlayers");
    }
}

}  // namespace
}  // namespace dominoes::scenario
