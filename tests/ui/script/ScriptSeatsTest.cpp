// The script mode at tables of three and four seats (docs/script-seats.md): the Players
// entries, the state line of a table of more seats, the events that name their seats, and whole
// games played to their end through the script mode's lines alone.
#include "ScriptMode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "Game.h"
#include "Controls.h"
#include "GreedyStrategy.h"
#include "ScriptView.h"
#include "Seats.h"
#include "SpotSelection.h"
#include "StateLine.h"
#include "TableInvariants.h"
#include "Versions.h"

namespace dominoes {
namespace {

using nlohmann::json;

// Drives the script mode with text commands and reads its JSON lines back. The shorter tests run a
// fixed script through RunLines, mostly to inspect the final state line. The long games call
// ScriptMode::RunLine on a live Game instead, because each next command is chosen from the current
// table state and the plays line. CountingView tells that loop when the game is over, and the
// invariants are checked after each command.
std::vector<std::string> RunLines(const std::string& input, std::uint32_t seed = 7) {
    std::istringstream in(input);
    std::ostringstream out;
    ScriptMode::Run(in, out, seed);
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// Searches from the end, so earlier state lines do not matter. Without any state line the result
// is an empty string, which json::parse refuses with an exception.
std::string LastState(const std::vector<std::string>& lines) {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->find("\"event\":\"state\"") != std::string::npos) return *it;
    }
    return "";
}

// The two-seat line is the documented one, whatever table was chosen and taken back before;
// a table chosen for the next New shows in Checked, and only then.
TEST(ScriptSeatsTest, TheTwoSeatLineIsTheDocumentedOneWhateverWasChosen) {
    const std::string picks = "click picD1\nclick picD2\n";
    const std::string plain = LastState(RunLines(picks + "state\n"));
    // No mnuNew follows these choices, so the game in progress stays the two-seat one, and ending
    // on mnuTwoPlayers must leave no trace in the line.
    EXPECT_EQ(LastState(RunLines("click mnuFourPlayers\nclick mnuPartners\nclick mnuTwoPlayers\n" + picks + "state\n")),
              plain);
    const std::string chosen = LastState(RunLines("click mnuThreePlayers\n" + picks + "state\n"));
    const json line = json::parse(chosen);
    EXPECT_EQ(line["Checked"], json::parse(R"(["mnuClassic","mnuBeginner","mnu5Doms","mnuThreePlayers"])"));
    EXPECT_TRUE(line.contains("ComputerHand"));
    EXPECT_FALSE(line.contains("Seats"));
    // Checked is the one member allowed to differ, so it is overwritten with the plain value
    // before the whole objects are compared.
    json again = line;
    again["Checked"] = json::parse(plain)["Checked"];
    EXPECT_EQ(again, json::parse(plain)) << "nothing else of the line changes";
}

TEST(ScriptSeatsTest, TheStateLineOfATableOfMoreSeatsNamesEverySeat) {
    struct Case {
        const char* entry;
        std::vector<std::string> seats;
        std::vector<int> teams;
    };
    const Case cases[] = {
        {"mnuThreePlayers", {"You", "Right", "Left"}, {0, 1, 2}},
        {"mnuFourPlayers", {"You", "Right", "Across", "Left"}, {0, 1, 2, 3}},
        {"mnuPartners", {"You", "Right", "Across", "Left"}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The table choice takes effect with mnuNew. The single pick after it lets the other seats
        // take one tile each, which is why each count below is 1.
        const auto lines = RunLines(std::string("click ") + c.entry + "\nclick mnuNew\nclick picD1\nstate\n");
        const json line = json::parse(LastState(lines));
        ASSERT_TRUE(line.contains("Seats"));
        ASSERT_EQ(line["Seats"].size(), c.seats.size());
        for (std::size_t i = 0; i < c.seats.size(); ++i) {
            EXPECT_EQ(line["Seats"][i]["seat"], c.seats[i]);
            EXPECT_EQ(line["Seats"][i]["team"], c.teams[i]);
            EXPECT_EQ(line["Seats"][i]["tiles"], 1) << "every seat picked after the player";
            EXPECT_EQ(line["Seats"][i]["passed"], 0);
        }
        EXPECT_EQ(line["Turn"], "You");
        // Only the partners case ends in team 1 (0, 1, 0, 1), giving two sides; the other cases
        // end in 2 or 3 and have one side for each seat.
        const std::size_t sides = c.teams.back() == 1 ? 2 : c.seats.size();
        for (const char* member : {"SideMatchScores", "SideCountPoints", "SideTotalScores"}) {
            EXPECT_EQ(line[member].size(), sides) << member;
        }
        // These members belong to the two-seat line; here the Seats entries and the Side arrays
        // carry the figures of the other seats.
        for (const char* gone : {"ComputerHand", "ComputerPassed", "ComputerMatchScore", "ComputerCountPoints",
                                 "ComputerTotalScore", "ComputerEndSum"}) {
            EXPECT_FALSE(line.contains(gone)) << gone;
        }
        for (const char* kept : {"PlayerHand", "BoneYard", "OpenEnds", "Board", "PlayerTotalScore", "GamePhase"}) {
            EXPECT_TRUE(line.contains(kept)) << kept;
        }
        EXPECT_EQ(line["Checked"].back(), c.entry);
        // Visible names what can be clicked: the face-down tiles while picking and the hand.
        for (const auto& name : line["Visible"]) {
            const std::string control = name;
            EXPECT_TRUE(control.rfind("picD", 0) == 0 || control.rfind("imgP", 0) == 0) << control;
        }
        EXPECT_EQ(line["Captions"].size(), 2u);
    }
}

TEST(ScriptSeatsTest, NineIsGreyedAtATableOfFour) {
    const auto lines = RunLines("click mnuFourPlayers\nclick mnu9Doms\nclick mnuNew\nclick mnu9Doms\nstate\n");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              R"({"event":"error","line":4,"text":"mnu9Doms is greyed: four seats hold at most 7 tiles each"})");
    const json line = json::parse(LastState(lines));
    EXPECT_EQ(line["Checked"], json::parse(R"(["mnuClassic","mnuBeginner","mnu7Doms","mnuFourPlayers"])"))
        << "the New that seated four dealt seven";
}

// A seat's moves are printed as they are made, each naming its seat, among the boxes; the
// two-seat game prints none.
TEST(ScriptSeatsTest, EveryMoveAtATableOfMoreSeatsIsAnEventNamingItsSeat) {
    std::string script = "click mnuPartners\nclick mnuNew\n";
    // Which tiles the other seats take is not known here, so every face-down tile is clicked once.
    // Surplus clicks do no harm, since the loop below looks only at laid events.
    for (int k = 1; k <= 28; ++k) script += "click picD" + std::to_string(k) + "\n";
    const auto lines = RunLines(script + "state\n", 3);
    int laid = 0;
    for (const std::string& text : lines) {
        const json event = json::parse(text);
        if (event["event"] == "laid") {
            ++laid;
            for (const char* member : {"seat", "tile", "cell", "points", "opening"}) {
                EXPECT_TRUE(event.contains(member)) << text;
            }
            // The count was raised just above, so it is 1 for the first laid tile, the only one
            // that may be marked as the opening.
            EXPECT_EQ(event["opening"], laid == 1 ? 1 : 0) << text;
        }
    }
    EXPECT_GT(laid, 0) << "the opening tile at least";
    const auto two = RunLines("click picD1\nclick picD2\nclick picD3\nclick picD4\nclick picD5\n");
    for (const std::string& text : two) EXPECT_EQ(text.find("\"laid\""), std::string::npos) << text;
}

// The script view counting what the game reached, its lines kept for the errors.
class CountingView : public ScriptView {
public:
    explicit CountingView(std::ostream& out) : ScriptView(out) {}
    void TableWindowLoaded() override {
        ++tableLoads;
        ScriptView::TableWindowLoaded();
    }
    // Unlike the table load above, this event and the match end are only recorded and not passed
    // on to ScriptView.
    void OnGameEnded(const GameEnded& event) override {
        ++gamesOver;
        lastGame = event;
    }
    void OnMatchEnded(const MatchEnded& event) override { blocked += event.how == MatchEnded::How::Blocked ? 1 : 0; }
    int tableLoads = 0;
    int gamesOver = 0;
    int blocked = 0;
    GameEnded lastGame;
};

// One game played to its end through the script mode's lines: picks, the player's plays from
// the `plays` line as a cell beside the laid tile and the hand tile, draws and passes. Every line
// must be taken (no error line), and the invariants hold after each. Returns the lines run.
int PlayGame(Seating seating, const VersionInfo& version, std::uint32_t seed, int& blocked) {
    std::ostringstream out;
    CountingView view(out);
    GreedyStrategy master;
    Game game(RandomSource(seed), master);
    game.Start().Tell(view);
    std::mt19937 random(seed);
    int lines = 0;
    bool quit = false;
    testing::TableInvariants invariants(view.tableLoads);
    const auto send = [&](const std::string& line) {
        // Emptying the buffer before each command leaves only that command's output in it, which
        // is what lets the plays and state answers be parsed as a single JSON value.
        out.str("");
        const auto error = ScriptMode::RunLine(game, view, line, quit);
        ++lines;
        EXPECT_FALSE(error.has_value()) << line << ": " << error.value_or("");
        const auto broken = invariants.Check(game.State());
        // The message is evaluated only when the expectation fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(broken.empty()) << line << ": " << broken.front();
        return !error && broken.empty();
    };
    // The seed also picks the settings: 1000 plays expert with five tiles, 1002 expert with seven.
    // For odd seeds the state command fills the place and leaves the skill as it is.
    const std::string skill = seed % 2 == 0 ? "click mnuExpert" : "state";
    const std::string hand = seed % 3 == 0 ? "click mnu7Doms" : "click mnu5Doms";
    // New has to come last, because the version, hand size and seating chosen before it are meant
    // for the game it starts.
    for (const std::string& line : {std::string("click ") + std::string(MenuName(version.menu)), skill, hand,
                                    std::string("click ") + std::string(Seats::Of(seating).scriptName),
                                    std::string("click mnuNew")}) {
        if (!send(line)) return lines;
    }
    // The limit keeps a game that never finishes from hanging the test; the check on gamesOver
    // after the loop then reports it.
    while (view.gamesOver == 0 && lines < 20000) {
        const TableState& s = game.State();
        std::string next;
        if (s.Picking) {
            std::vector<int> shown;
            for (int k = 1; k <= 28; ++k) {
                if (s.FaceDown(k)) shown.push_back(k);
            }
            next = "click picD" + std::to_string(shown[random() % shown.size()]);
        } else if (s.board.LaidCells().empty()) {
            // With nothing laid there is no tile to aim at, so the hand tile is clicked alone. The
            // loop stops at the lowest filled slot.
            for (int k = 1; k <= 9 && next.empty(); ++k) {
                if (s.Player.Hand[static_cast<std::size_t>(k)]) next = "click imgP" + std::to_string(k);
            }
        } else {
            if (!send("plays")) return lines;
            const json plays = json::parse(out.str())["plays"];
            // Even with a legal play at hand, about one turn in eight draws or passes instead, so
            // those paths are not limited to turns without a play.
            if (!plays.empty() && random() % 8 != 0) {
                const json& play = plays[random() % plays.size()];
                const Board::Cell target{play["target"][0], play["target"][1]};
                // The target is the cell of a tile already laid, while the click must land on a
                // free cell that selects it. That click goes first, and the hand tile from the
                // play's slot follows as the next command.
                const auto cell = SpotSelection::CellChoosing(s.board, target);
                if (!cell) {
                    ADD_FAILURE() << "no free cell chooses the laid tile of a listed play";
                    return lines;
                }
                if (!send("click grdPlayField " + std::to_string(cell->column) + " " + std::to_string(cell->row))) {
                    return lines;
                }
                next = "click imgP" + std::to_string(play["slot"].get<int>());
            } else {
                // Passing is the move for an empty bone yard; while tiles remain there, the player
                // draws.
                next = s.BoneYardEmpty() ? "click cmdPass" : "click picDrawPile";
            }
        }
        if (!send(next)) return lines;
        // Roughly one command in fifty is followed by a state line, checking the printed figures
        // without doubling the length of each run.
        if (random() % 50 == 0) {
            if (!send("state")) return lines;
            const json state = json::parse(out.str());
            int held = 0;
            for (const auto& seat : state["Seats"]) held += seat["tiles"].get<int>();
            int boneYard = 0;
            // A place in the bone yard whose tile has gone reads "NA" and is not counted. With
            // three hands of five just picked, 15 held and 13 here make 28.
            for (const auto& entry : state["BoneYard"]) boneYard += entry == "NA" ? 0 : 1;
            EXPECT_EQ(held + boneYard + static_cast<int>(state["Board"].size()), 28) << "every tile in one place";
        }
    }
    EXPECT_EQ(view.gamesOver, 1) << "the game ended";
    EXPECT_EQ(view.lastGame.seating, seating);
    // Added to the caller's total, since a single game may well have no blocked match; only the
    // sum over a version's games is expected to be above zero.
    blocked += view.blocked;
    return lines;
}

// Sanitized builds are several times slower; they play a share of the games.
int Scaled(int count) { return std::getenv("DOMINOES_SANITIZED") != nullptr ? count / 6 : count; }

class SeatedScriptGames : public ::testing::TestWithParam<Seating> {};

TEST_P(SeatedScriptGames, ThreeHundredGamesOfEachVersionEndWithoutAnErrorLine) {
    // Gives 50 games for each version when DOMINOES_SANITIZED is set, whatever its value, and 300
    // otherwise.
    const int games = Scaled(300);
    for (const VersionInfo& version : Versions::All()) {
        SCOPED_TRACE(version.key);
        int lines = 0;
        int blocked = 0;
        for (int g = 0; g < games; ++g) {
            // The same seeds, from 1000 up, serve each version and seating. A seed feeds the
            // game's random source, the test's own choices and the settings.
            lines += PlayGame(GetParam(), version, static_cast<std::uint32_t>(1000 + g), blocked);
            // Expectations inside PlayGame do not end this test, so it stops here at the first
            // failing game instead of repeating the failure through the rest.
            if (HasFailure()) return;
        }
        RecordProperty(std::string(version.key) + "Lines", lines);
        EXPECT_GT(blocked, 0) << "blocked matches come up too";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatedScriptGames,
                         ::testing::Values(Seating::Three, Seating::Four, Seating::Partners),
                         [](const ::testing::TestParamInfo<Seating>& param) {
                             // Dropping the first three letters turns mnuThreePlayers into
                             // ThreePlayers, which keeps the test names distinct and readable.
                             return std::string(Seats::Of(param.param).scriptName).substr(3);
                         });

}  // namespace
}  // namespace dominoes
