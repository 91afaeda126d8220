/*
 * Plays whole matches against the program and checks each answer against the rules, worked out
 * independently from the table before and the table after a command. PlayUntilDone picks the next
 * step, an option click, a new game or a move by player_, and hands the reply to the matching
 * check. The checks only record faults; Done then stops the loop at the next turn, so one step can
 * report several. table_ holds the last known table and must be replaced after each exchange,
 * since the next step takes it as its "before". Counts of clicks, matches and games gather in
 * tally_, which also decides when the run has played enough.
 */
#include "StrategyRun.h"

#include <algorithm>
#include <exception>
#include <set>

#include "TableChecks.h"

namespace dominoes::scenario {

namespace {
const std::string kYouWin = "       You Win!";
const std::string kComputerWins = " Computer Wins!";

// The highest total with which a game still goes on: at a limit of 99, a total of 99 continues and
// 100 ends it. Only BigSix looks at the hand size.
int Limit(const TableSnapshot& table) {
    if (table.Version() != "BigSix") return 99;
    return table.HandSize() == 5 ? 99 : table.HandSize() == 7 ? 149 : 199;
}

// Rounds raw to the nearest multiple of five and adds the side's count points. With 10 count
// points, raw 12 gives 14 / 5 * 5 + 10 = 20 and raw 13 gives 15 + 10 = 25. Above 100 raw is
// returned as it is, unrounded and without the count.
int NearestFive(int raw, int countPoints) { return raw > 100 ? raw : (raw + 2) / 5 * 5 + countPoints; }

// The match score increases a side may get: exactly `base`, or `base` plus the fives points
// of one more play (5 to 35) when that play is not visible to the test.
std::set<long long> Scores(long long base, bool onePlayMore) {
    // With base 20 and one more play the set is 20, 25, 30 and so on up to 55; base itself stays
    // in because that play may have scored nothing.
    std::set<long long> scores{base};
    if (onePlayMore) {
        for (int points = 5; points <= 35; points += 5) scores.insert(base + points);
    }
    return scores;
}

std::string Describe(const std::set<long long>& values) {
    std::string text;
    for (long long v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return "{" + text + "}";
}

std::string Texts(const ScriptProcess::Reply& reply) {
    std::string text;
    for (const auto& line : reply.lines) text += "\n    " + line;
    return text;
}
}  // namespace

// The other members read options_.seed, so options_ has to be declared before them in the class.
// The exclusive or gives random_ another seed than the player's, so that option clicks and moves
// do not start from the same one.
StrategyRun::StrategyRun(Options options)
    : options_(std::move(options)), process_(options_.seed), player_(options_.seed),
      random_(options_.seed ^ 0x5bd1e995u) {}

// Names the seed and the last line sent, which together locate the moment in the transcript. A
// check runs after its exchange, so that line is normally the `state` behind the command, or a
// later one when several tries were sent.
void StrategyRun::Fault(const std::string& what) {
    faults_.push_back("seed " + std::to_string(options_.seed) + ", input line " +
                      std::to_string(process_.LinesSent()) + ": " + what);
}

bool StrategyRun::Done() const {
    // A fault ends the run because later tables could only repeat or blur the first finding.
    if (!faults_.empty()) return true;
    // A positive gamesToFinish takes precedence, and matchesToFinish is then ignored.
    if (options_.gamesToFinish > 0) return tally_.gamesOver >= options_.gamesToFinish;
    return tally_.matchesEnded >= options_.matchesToFinish;
}

void StrategyRun::Play() {
    try {
        PlayUntilDone();
    } catch (const std::exception& error) {
        // Timeouts, malformed lines, missing members and a program that ended early all arrive
        // here as exceptions and become ordinary faults.
        Fault(error.what());
        return;
    }
    // No error line, no crash, and nothing reported by a sanitizer: the program ends cleanly.
    process_.CloseInput();
    // Wait turns a killing signal into 128 plus its number, so a crash also shows up as a status
    // other than 0.
    if (const int status = process_.Wait(); status != 0) {
        Fault("the program ended with exit status " + std::to_string(status));
    }
}

void StrategyRun::PlayUntilDone() {
    // The table event comes unasked at the start and must be read first, or State would take it
    // for its own answer and throw.
    const auto first = process_.ReadLine();
    if (!first || *first != R"({"event":"table"})") {
        Fault("the program did not start with the table event");
        return;
    }
    table_ = TableSnapshot(process_.State());
    for (const auto& menu : options_.startMenus) {
        const auto reply = process_.Exchange("click " + menu);
        // The start menus may change the table but must print nothing.
        if (!reply.events.empty()) Fault("click " + menu + " printed" + Texts(reply));
        table_ = TableSnapshot(reply.state);
    }
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    while (!Done()) {
        // The test for a positive chance comes first so that a switched-off option draws no random
        // number and leaves the sequence of random_ unchanged.
        if (options_.optionChance > 0 && chance(random_) < options_.optionChance) {
            ClickOption();
            continue;
        }
        if (options_.newGameChance > 0 && chance(random_) < options_.newGameChance) {
            const TableSnapshot before = table_;
            const auto reply = process_.Exchange("click mnuNew");
            ++tally_.clicks;
            CheckReply("click mnuNew", before, reply);
            table_ = TableSnapshot(reply.state);
            // The new game starts a fresh match, so the move count starts again too.
            movesThisMatch_ = 0;
            continue;
        }
        const TableSnapshot before = table_;
        // Move sends its commands itself and returns them with their replies, so all tries are
        // already played when the checks below begin.
        const auto tries = player_.Move(process_, before);
        if (tries.empty()) {
            Fault("the player can neither play, draw nor pass");
            return;
        }
        // Each try is compared with the same earlier table. That holds for a play that follows
        // refused ones because CheckRefusal requires hands, board, bone yard and scores to be
        // untouched.
        for (const auto& attempt : tries) {
            ++tally_.clicks;
            if (attempt.refusalExpected) {
                CheckRefusal(attempt, before);
            } else {
                CheckReply(attempt.command, before, attempt.reply);
                if (attempt.listed) CheckListedPlay(attempt, before);
            }
        }
        // Only the last reply shows the table as it is now.
        table_ = TableSnapshot(tries.back().reply.state);
        if (tries.back().reply.HasEvent("table")) {
            // A table event means a new deal, so the count of moves starts again; otherwise a
            // match that never ends is stopped here.
            movesThisMatch_ = 0;
        } else if (++movesThisMatch_ > options_.maxMovesPerMatch) {
            Fault("no match end after " + std::to_string(options_.maxMovesPerMatch) + " moves");
        }
    }
}

// Clicks a random option entry and predicts the result from the table before: the printed lines,
// the check marks and the prompt, with the rest of the table unchanged.
void StrategyRun::ClickOption() {
    static const std::vector<std::string> kEntries{"mnuClassic", "mnuBigSix", "mnuE2E",
                                                   "mnuBeginner", "mnuExpert", "mnu5Doms",
                                                   "mnu7Doms", "mnu9Doms", "mnuHelp"};
    // Both bounds of the distribution are inclusive, hence size minus one.
    std::uniform_int_distribution<std::size_t> which(0, kEntries.size() - 1);
    const std::string entry = kEntries[which(random_)];
    const TableSnapshot before = table_;
    const auto reply = process_.Exchange("click " + entry);
    ++tally_.clicks;
    const TableSnapshot after(reply.state);
    table_ = after;

    const bool help = entry == "mnuHelp";
    const std::vector<std::string> expectedLines =
        help ? std::vector<std::string>{R"({"event":"help","keyword":"Contents"})"} : std::vector<std::string>{};
    if (reply.lines != expectedLines) Fault("click " + entry + " printed" + Texts(reply));

    // Nothing but the check marks and the prompt may change.
    for (const auto& [name, value] : before.json().Members()) {
        if (name == "Checked") continue;
        if (name == "Captions") {
            for (const auto& [label, caption] : value.Members()) {
                if (label == "lblPick5") continue;
                if (after.Caption(label) != caption.AsString()) Fault("click " + entry + " changed " + label);
            }
            continue;
        }
        if (!(after.json()[name] == value)) Fault("click " + entry + " changed " + name);
    }

    std::vector<std::string> checked = before.CheckedMenus();
    // Removes the entry before adding it, so a menu that was checked already does not appear
    // twice.
    auto set = [&](const std::string& menu, bool on) {
        checked.erase(std::remove(checked.begin(), checked.end(), menu), checked.end());
        if (on) checked.push_back(menu);
    };
    std::string prompt = before.Caption("lblPick5");
    if (entry == "mnuClassic" || entry == "mnuBigSix" || entry == "mnuE2E") {
        // These three exclude one another: the clicked one ends up checked whatever was checked
        // before.
        for (const char* menu : {"mnuClassic", "mnuBigSix", "mnuE2E"}) set(menu, menu == entry);
    } else if (entry == "mnuBeginner" || entry == "mnuExpert" || entry == "mnuMaster") {
        if (entry == "mnuMaster" || before.Checked("mnuMaster")) {
            // Master and a click away from it check the clicked entry alone.
            for (const char* menu : {"mnuBeginner", "mnuExpert", "mnuMaster"}) set(menu, menu == entry);
        } else {
            // Between these two entries a click on either one swaps them. With mnuExpert checked,
            // clicking mnuExpert again checks mnuBeginner and clears mnuExpert.
            const bool expert = before.Checked("mnuExpert");
            set("mnuBeginner", expert);
            set("mnuExpert", !expert);
        }
    } else if (!help) {
        for (const char* menu : {"mnu5Doms", "mnu7Doms", "mnu9Doms"}) set(menu, menu == entry);
        // The fourth character of the entry is the hand size: mnu7Doms gives '7' - '0' = 7.
        prompt = TableChecks::Prompt(entry[3] - '0');
    }
    std::vector<std::string> got = after.CheckedMenus();
    // The order of the check marks does not matter, so both lists are sorted before they are
    // compared.
    std::sort(checked.begin(), checked.end());
    std::sort(got.begin(), got.end());
    if (got != checked) Fault("click " + entry + " left the wrong check marks");
    if (after.Caption("lblPick5") != prompt) {
        Fault("click " + entry + " left the prompt \"" + after.Caption("lblPick5") + "\"");
    }
}

// A refused play must print exactly one message and leave the game as it was, apart from the tile
// the player had picked up.
void StrategyRun::CheckRefusal(const FirstLegalPlayer::Try& attempt, const TableSnapshot& before) {
    const TableSnapshot after(attempt.reply.state);
    const std::vector<std::string> expected{
        "Domino Can't Be Played|Select a domino that can be played or go to the Draw Pile."};
    // Counting the events as well catches an extra event that is not a message, which Messages
    // would leave out.
    if (attempt.reply.Messages() != expected || attempt.reply.events.size() != 1) {
        Fault(attempt.cellCommand + " / " + attempt.command + " printed" + Texts(attempt.reply));
    }
    for (const char* name : {"PlayerHand", "ComputerHand", "BoneYard", "OpenEnds", "Board", "Visible",
                             "Pictures", "ComputerTotalScore", "PlayerTotalScore", "GamePhase"}) {
        if (!(after.json()[name] == before.json()[name])) Fault("a refused play changed " + std::string(name));
    }
    // Takes the number behind imgP: "click imgP3" gives slot 3.
    const int slot = std::stoi(attempt.command.substr(attempt.command.find("imgP") + 4));
    // The tile stays selected after the refusal while the chosen cell is cleared, so the player
    // can try another cell with it.
    if (after.Text("TileInPlay") != before.PlayerHand(slot)) {
        Fault("after a refused play TileInPlay is \"" + after.Text("TileInPlay") + "\"");
    }
    if (after.Number("SpotChosen") != 0) Fault("a refused play left a cell chosen");
}

// Compares an accepted play with what the program had listed for it: the cell, the tile and the
// points.
void StrategyRun::CheckListedPlay(const FirstLegalPlayer::Try& attempt,
                                  const TableSnapshot& before) {
    const TableSnapshot after(attempt.reply.state);
    // A play that ended the match left a new table behind: nothing of it is left to see.
    if (attempt.reply.HasEvent("table")) return;
    const std::string where = std::to_string(attempt.column) + "," + std::to_string(attempt.row);
    // The cell must have been free before and taken after; without a picture there the checks
    // below would have nothing to read.
    if (!before.CellEmpty(attempt.column, attempt.row) || after.CellEmpty(attempt.column, attempt.row)) {
        Fault("the listed play of " + attempt.tile + " did not land on " + where);
        return;
    }
    const std::string picture = after.CellPicture(attempt.column, attempt.row);
    const std::string tile = attempt.tile;
    // The first two characters of a picture are its two halves, and a tile may lie either way
    // round: tile 65 is accepted as "56h.ico" because 5 matches its second half and 6 its first.
    if (!((picture[0] == tile[0] && picture[1] == tile[1]) ||
          (picture[0] == tile[1] && picture[1] == tile[0]))) {
        Fault("the listed play of " + tile + " laid " + picture + " on " + where);
    }
    // The count before and after belong to the same match here, since a play that ended the match
    // has already returned.
    const long long gained = after.Number("PlayerCountPoints") - before.Number("PlayerCountPoints");
    if (gained != attempt.points) {
        Fault("the listed play of " + tile + " scored " + std::to_string(gained) + ", listed " +
              std::to_string(attempt.points));
    }
}

// Checks any command that should have been accepted. It first tells a redeal, a match end and an
// ordinary turn apart, because each has other rules for scores and messages, and then passes the
// turn or the match end on to its own check.
void StrategyRun::CheckReply(const std::string& command, const TableSnapshot& before,
                             const ScriptProcess::Reply& reply) {
    const TableSnapshot after(reply.state);
    for (const auto& event : reply.events) {
        const std::string name = event.Text("event");
        if (name != "message" && name != "table") Fault(command + " printed an unexpected event" + Texts(reply));
    }
    // Both titles mean that the program did not take the command as a move, although the player
    // chose it as a legal one.
    if (reply.HasMessage("Illegal Move") || reply.HasMessage("Reminder")) {
        Fault(command + " was not taken as a play" + Texts(reply));
    }
    for (const auto& fault : TableChecks::Faults(after)) Fault("after " + command + ": " + fault);

    // What happened, read from the tables and the table event: a new table after the last
    // pick is a deal without doubles; after a play, a draw or a pass it is a match end.
    const bool newTable = reply.HasEvent("table");
    const bool redeal = newTable && before.Picking() && command.rfind("click picD", 0) == 0;
    const bool matchEnd = newTable && !before.Picking() && command != "click mnuNew";
    if (redeal) ++tally_.redeals;
    // Totals of 0 on both sides are taken as a sign of a new game, but only together with a match
    // end, for they are also normal at the start.
    const bool totalsCleared =
        after.Number("ComputerTotalScore") == 0 && after.Number("PlayerTotalScore") == 0;
    // Three ways lead to the first match of a game: the menu, a match end that cleared the totals,
    // and a redeal while neither side has points yet. A redeal later in the game keeps the totals
    // and is not one.
    const bool newGame = command == "click mnuNew" || (matchEnd && totalsCleared) ||
                         (redeal && before.Number("ComputerTotalScore") == 0 &&
                          before.Number("PlayerTotalScore") == 0);
    if (newGame) {
        if (!totalsCleared) Fault("a new game did not start at 0 points");
        if (after.Number("GamePhase") != 1) Fault("a new game did not set GamePhase to 1");
    } else if (after.Number("ComputerTotalScore") < before.Number("ComputerTotalScore") ||
               after.Number("PlayerTotalScore") < before.Number("PlayerTotalScore")) {
        Fault("a total went down within a game, after " + command);
    }

    // Picking clicks are left out, since no turn is played while the hands are being drawn.
    if (!newTable && !before.Picking()) CheckTurn(command, before, reply, after);
    if (matchEnd) CheckMatchEnd(command, before, reply, after);
    // Whatever caused the new deal, it must start with empty hands and the picking still to do.
    if (newTable) {
        if (!matchEnd && !redeal && command != "click mnuNew") Fault(command + " dealt again without a match end");
        if (!after.Picking() || !after.PlayerTiles().empty() || !after.ComputerTiles().empty()) {
            Fault("the new deal does not start with picking");
        }
    }
    if (redeal && !reply.HasMessage("Sorry!")) Fault("a deal without doubles showed no message");
}

// Checks one turn within a match: the bone yard caption, the pass flags and the messages that go
// with them. The computer's part is not reported directly, so it is inferred from how the hand,
// board and bone yard changed.
void StrategyRun::CheckTurn(const std::string& command, const TableSnapshot& before,
                             const ScriptProcess::Reply& reply, const TableSnapshot& after) {
    // Who drew last writes the count: the player with a leading blank below 10, the computer not.
    const int left = after.BoneYardCount();
    if (command == "click picDrawPile") {
        if (after.Caption("lblLeft") != TableChecks::PlayerDrawCaption(left)) {
            Fault("after the player's draw lblLeft reads \"" + after.Caption("lblLeft") + "\"");
        }
        // The bone yard also shrinks when the computer draws during its answer, so that case is
        // recognised by the count and not by the command.
        if (left == 0 && !reply.HasMessage("Draw Pile Is Empty")) Fault("the last draw showed no message");
    } else if (left < before.BoneYardCount()) {
        if (after.Caption("lblLeft") != TableChecks::ComputerDrawCaption(left)) {
            Fault("after the computer's draw lblLeft reads \"" + after.Caption("lblLeft") + "\"");
        }
        if (left == 0 && !reply.HasMessage("Draw Pile Is Empty")) Fault("the computer's last draw showed no message");
    }
    // The pass flags: the computer's is set by its pass and cleared by its play or draw; the
    // player's is set by the pass button and cleared by an accepted play.
    // The computer answers a laid tile and a pass; it passed when it laid nothing then.
    const bool playerLaid = after.PlayerTiles().size() < before.PlayerTiles().size();
    const bool computerAnswered = playerLaid || command == "click cmdPass";
    // Counts the tiles laid in the whole exchange. If the player laid one and the board grew from
    // 6 to 8, then 2 > 1 and the computer laid too; growth from 6 to 7 means that it passed. After
    // the player's pass a single new tile is the computer's.
    const long long laidNow = static_cast<long long>(after.Board().size() - before.Board().size());
    const bool computerLaid = laidNow > (playerLaid ? 1 : 0);
    // Starts from the old flag, so a turn in which the computer neither played nor passed must
    // leave it alone.
    long long computerPassed = before.Number("ComputerPassed");
    if (computerAnswered && !computerLaid) {
        computerPassed = 1;
        // The computer has to draw while tiles remain, so a pass is legal only with an empty bone
        // yard.
        if (left > 0) Fault("the computer passed with tiles left in the bone yard");
        if (!reply.HasMessage("Can't Play")) Fault("the computer's pass showed no message");
    } else if (computerLaid) {
        computerPassed = 0;
    }
    if (after.Number("ComputerPassed") != computerPassed) {
        Fault("ComputerPassed is " + std::to_string(after.Number("ComputerPassed")) + " after " + command);
    }
    // A draw changes neither case below, so an earlier pass of the player stays recorded until a
    // tile is laid.
    long long playerPassed = before.Number("PlayerPassed");
    if (command == "click cmdPass") {
        playerPassed = 1;
    } else if (after.PlayerTiles().size() < before.PlayerTiles().size()) {
        playerPassed = 0;
    }
    if (after.Number("PlayerPassed") != playerPassed) {
        Fault("PlayerPassed is " + std::to_string(after.Number("PlayerPassed")) + " after " + command);
    }
}

// Works out the scores, winner and messages a finished match must give. The hands and counts come
// from the table before, because the table after already shows the next deal. Where a last play
// cannot be seen, the expected gain is a set of possible values and not a single number.
void StrategyRun::CheckMatchEnd(const std::string& command, const TableSnapshot& before,
                                const ScriptProcess::Reply& reply, const TableSnapshot& after) {
    ++tally_.matchesEnded;
    const bool bigSix = before.Version() == "BigSix";
    const long long playerCount = before.Number("PlayerCountPoints");
    const long long computerCount = before.Number("ComputerCountPoints");
    const auto messages = reply.Messages();
    std::set<long long> playerGain;
    std::set<long long> computerGain;
    std::string winMessage;  // "" when nobody wins
    int winner = 0;          // 1 player, 2 computer

    // The match is blocked when the player passes directly on a pass of the computer.
    const bool blocked = command == "click cmdPass" && before.Number("ComputerPassed") == 1;
    if (blocked) {
        ++tally_.blocked;
        const int playerPips = TableSnapshot::Pips(before.PlayerTiles());
        const int computerPips = TableSnapshot::Pips(before.ComputerTiles());
        long long playerScore = 0;
        long long computerScore = 0;
        // The side with more pips loses and the other one gains the difference. In BigSix, with 20
        // pips for the player, 8 for the computer and a computer count of 15, the difference 12
        // rounds to 10 and the computer gets 25.
        if (playerPips > computerPips) {
            computerScore = bigSix ? NearestFive(playerPips - computerPips, static_cast<int>(computerCount))
                                   : playerPips - computerPips;
        } else if (playerPips < computerPips) {
            playerScore = bigSix ? NearestFive(computerPips - playerPips, static_cast<int>(playerCount))
                                 : computerPips - playerPips;
        }
        // The winner is read from the scores and not from the pips. In BigSix a difference of 1 or
        // 2 rounds to 0, so with no count points neither side wins.
        if (playerScore > computerScore) {
            winner = 1;
            // In BigSix the loser still keeps its own count points; in the other versions it gets
            // nothing.
            computerScore = bigSix ? computerCount : 0;
        } else if (computerScore > playerScore) {
            winner = 2;
            playerScore = bigSix ? playerCount : 0;
        } else {
            // With nobody winning, neither side is credited with anything, count points included.
            playerScore = computerScore = 0;
        }
        playerGain = {playerScore};
        computerGain = {computerScore};
        std::vector<std::string> expected{
            "Can't Play, Match Is Over|The player with the least points wins the difference of the opponent's points!"};
        if (winner != 0) expected.push_back("Match Is Over|" + (winner == 1 ? kYouWin : kComputerWins));
        const auto at = std::find(messages.begin(), messages.end(), expected.front());
        // The expected messages must follow each other directly. The length is compared first so
        // that std::equal does not read past the end, even when the first message was not found at
        // all.
        const bool inOrder = messages.end() - at >= static_cast<long>(expected.size()) &&
                             std::equal(expected.begin(), expected.end(), at);
        if (!inOrder || (winner == 0 && reply.HasMessage("Match Is Over"))) {
            Fault("blocked match messages" + Texts(reply));
        }
    } else {
        ++tally_.emptiedHands;
        // The player went out when it laid its last tile; otherwise the computer did.
        const bool playerOut = command.rfind("click imgP", 0) == 0 && before.PlayerTiles().size() == 1;
        winner = playerOut ? 1 : 2;
        const std::string expected = "Match Is Over|" + (playerOut ? kYouWin : kComputerWins);
        if (std::find(messages.begin(), messages.end(), expected) == messages.end()) {
            Fault("no \"" + expected + "\" after the match end" + Texts(reply));
        }
        if (playerOut) {
            const int raw = TableSnapshot::Pips(before.ComputerTiles());
            // The last tile may have scored fives points that no table shows, so one more play is
            // allowed for. Above 100 pips the count does not enter the score, and the value is
            // exact.
            playerGain = bigSix ? Scores(NearestFive(raw, static_cast<int>(playerCount)), raw <= 100)
                                : std::set<long long>{raw};
            computerGain = {bigSix ? computerCount : 0};
        } else {
            // The computer went out in its answer, so the player's hand is the earlier one less
            // the tile laid by this very command; a pass leaves it whole.
            std::vector<std::string> left = before.PlayerTiles();
            if (command.rfind("click imgP", 0) == 0) {
                // "click imgP" has 10 characters, so the slot number begins at position 10.
                const int slot = std::stoi(command.substr(10));
                left.erase(std::find(left.begin(), left.end(), before.PlayerHand(slot)));
            } else if (command != "click cmdPass") {
                Fault("the computer went out after " + command);
            }
            const int raw = TableSnapshot::Pips(left);
            computerGain = bigSix ? Scores(NearestFive(raw, static_cast<int>(computerCount)), raw <= 100)
                                  : std::set<long long>{raw};
            // If the player laid a tile just before the computer went out, that tile may have
            // added to its count; after a pass the count is exact.
            playerGain = bigSix ? Scores(playerCount, command != "click cmdPass") : std::set<long long>{0};
        }
    }

    const long long playerBefore = before.Number("PlayerTotalScore");
    const long long computerBefore = before.Number("ComputerTotalScore");
    const int limit = Limit(before);
    // The game is over when a total passes the limit: the totals start again at 0.
    const bool totalsCleared =
        after.Number("PlayerTotalScore") == 0 && after.Number("ComputerTotalScore") == 0;
    // One possible gain beyond the limit is enough to allow a game end; the cleared totals then
    // settle whether it happened. Neither is enough alone, because a match without points can also
    // leave both totals at 0.
    bool overLimit = false;
    for (long long gain : playerGain) overLimit = overLimit || playerBefore + gain > limit;
    for (long long gain : computerGain) overLimit = overLimit || computerBefore + gain > limit;
    const bool gameOver = totalsCleared && overLimit;
    const auto over = std::find_if(reply.events.begin(), reply.events.end(), [](const JsonValue& e) {
        return e.Text("title") == "Game Is Over";
    });
    // The message and the computed end must agree in both directions.
    if (gameOver != (over != reply.events.end())) {
        Fault(std::string("the game ") + (gameOver ? "ended without" : "went on with") +
              " \"Game Is Over\"" + Texts(reply));
        return;
    }
    if (!gameOver) {
        const long long playerGot = after.Number("PlayerTotalScore") - playerBefore;
        const long long computerGot = after.Number("ComputerTotalScore") - computerBefore;
        // The real gain only has to be one of the possible values.
        if (!playerGain.count(playerGot) || !computerGain.count(computerGot)) {
            Fault("match end after " + command + " credited " + std::to_string(playerGot) + " and " +
                  std::to_string(computerGot) + ", expected " + Describe(playerGain) + " and " +
                  Describe(computerGain) + Texts(reply));
        }
        if (after.Number("PlayerTotalScore") > limit || after.Number("ComputerTotalScore") > limit) {
            Fault("a total passed the limit " + std::to_string(limit) + " but the game goes on");
        }
        // The phase stays as it was unless a rule below changes it: in BigSix the winner sets it
        // to 2 for the player or 3 for the computer, and in the other versions an emptied hand
        // sets it to 1.
        long long phase = before.Number("GamePhase");
        if (bigSix && winner != 0) phase = winner == 1 ? 2 : 3;
        if (!bigSix && !blocked) phase = 1;
        if (after.Number("GamePhase") != phase) {
            Fault("GamePhase " + std::to_string(after.Number("GamePhase")) + " after the match, expected " +
                  std::to_string(phase));
        }
        return;
    }
    ++tally_.gamesOver;
    // The totals on the table are already back at 0, so the final scores can be read only from the
    // message.
    const std::string text = over->Text("text");
    // Returns the number between the prefix and " points.", or -1 when the text has another form.
    // The 9 stands for the 8 characters of that ending and at least one digit: "Computer has 105
    // points." has 24 characters, and 24 - 13 - 8 = 3 of them are the number.
    auto number = [&](const std::string& prefix) -> long long {
        if (text.rfind(prefix, 0) != 0 || text.size() < prefix.size() + 9 ||
            text.substr(text.size() - 8) != " points.") {
            return -1;
        }
        return std::stoll(text.substr(prefix.size(), text.size() - prefix.size() - 8));
    };
    // The final total less the total before gives the gain of this match. With 80 before and 105
    // in the text, 105 must pass the limit and 25 must be a possible gain.
    if (const long long total = number("Computer has "); total >= 0) {
        if (total <= limit || !computerGain.count(total - computerBefore)) Fault("game over: " + text);
    } else if (const long long mine = number("You have "); mine >= 0) {
        if (mine <= limit || !playerGain.count(mine - playerBefore)) Fault("game over: " + text);
    } else if (const long long both = number("It's a Tie, you both have "); both >= 0) {
        // In a tie both sides reached the same total, so it must fit the possible gains of each of
        // them.
        if (both <= limit || !playerGain.count(both - playerBefore) || !computerGain.count(both - computerBefore)) {
            Fault("game over: " + text);
        }
    } else {
        Fault("game over with the text \"" + text + "\"");
    }
}

}  // namespace dominoes::scenario
