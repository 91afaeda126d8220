/*
 * Judges one snapshot of the table by holding its stored values against each other and against the
 * controls that display them. The checks only read the snapshot and append sentences to one shared
 * list, so a fault found early doesn't hide later ones, and a single misplaced tile can be
 * reported from several sides. The stored hands, bone yard and records are the reference, and
 * pictures, visibility and captions are expected to follow from them. The small text builders at
 * the end produce the exact strings the checks compare with, so a change of wording there changes
 * what counts as a fault.
 */
#include "TableChecks.h"

#include <algorithm>
#include <map>
#include <set>

namespace dominoes::scenario {

namespace {
// Built once, on the first call: 7 names for a high pip of 6, then 6, down to 1, which makes 28.
// The higher pip comes first, as in TileOf, so "54.ico" is listed and "45.ico" isn't.
const std::vector<std::string>& AllTiles() {
    static const std::vector<std::string> tiles = [] {
        std::vector<std::string> names;
        for (char high = '6'; high >= '0'; --high) {
            for (char low = high; low >= '0'; --low) names.push_back(std::string{high, low} + ".ico");
        }
        return names;
    }();
    return tiles;
}

bool IsTileName(const std::string& name) {
    return std::find(AllTiles().begin(), AllTiles().end(), name) != AllTiles().end();
}

// The entries of a group exclude each other, so no mark is as much a fault as two.
void CheckOptionGroups(const TableSnapshot& table, std::vector<std::string>& faults) {
    const std::vector<std::vector<std::string>> groups{
        {"mnuClassic", "mnuBigSix", "mnuE2E"}, {"mnuBeginner", "mnuExpert", "mnuMaster"},
        {"mnu5Doms", "mnu7Doms", "mnu9Doms"}};
    for (const auto& group : groups) {
        int checked = 0;
        for (const auto& menu : group) checked += table.Checked(menu) ? 1 : 0;
        if (checked != 1) faults.push_back("option group of " + group[0] + " has " +
                                           std::to_string(checked) + " check marks");
    }
}

// Gathers the places by tile name first, so that a missing tile, a duplicate and an unknown name
// can all be told from one map. An empty slot is a single space in the hands but "NA" in the bone
// yard and the records.
void CheckTiles(const TableSnapshot& table, std::vector<std::string>& faults) {
    std::map<std::string, std::vector<std::string>> places;
    for (int k = 1; k <= 28; ++k) {
        const std::string slot = std::to_string(k);
        if (const auto tile = table.PlayerHand(k); tile != " ") places[tile].push_back("PlayerHand " + slot);
        if (const auto tile = table.ComputerHand(k); tile != " ") places[tile].push_back("ComputerHand " + slot);
        if (const auto tile = table.BoneYard(k); tile != "NA") places[tile].push_back("BoneYard " + slot);
        if (const auto record = table.OpenEnds(k); record != "NA") {
            // A record keeps its pips in the order they were laid, so "4572928" has to become
            // "54.ico" to meet the names used elsewhere.
            places[TableChecks::TileOf(record)].push_back("OpenEnds " + slot);
        }
    }
    for (const auto& tile : AllTiles()) {
        const auto found = places.find(tile);
        if (found == places.end()) {
            faults.push_back(tile + " is nowhere (hands, bone yard, records)");
        } else if (found->second.size() != 1) {
            std::string where;
            for (const auto& place : found->second) where += " [" + place + "]";
            faults.push_back(tile + " is in several places:" + where);
        }
    }
    // The loop above looks up only the 28 real names; anything else stored in a slot shows up only
    // here.
    for (const auto& [tile, where] : places) {
        if (!IsTileName(tile)) faults.push_back("not a tile: \"" + tile + "\" in " + where.front());
    }
}

// Equal counts, a matching picture for each record and no shared cell together rule out a picture
// that has no record.
void CheckBoard(const TableSnapshot& table, std::vector<std::string>& faults) {
    const auto cells = table.Board();
    const auto records = table.Records();
    if (cells.size() != records.size()) {
        faults.push_back(std::to_string(cells.size()) + " board cells but " +
                         std::to_string(records.size()) + " records");
    }
    std::set<std::pair<int, int>> recorded;
    for (const auto& record : records) {
        // The length is tested first because the reads of the third character and of both
        // coordinates rely on it.
        if (record.size() != 7 || (record[2] != '7' && record[2] != '8')) {
            faults.push_back("malformed record " + record);
            continue;
        }
        const int column = std::stoi(record.substr(3, 2));
        const int row = std::stoi(record.substr(5, 2));
        recorded.insert({column, row});
        // The pips stay in record order here, unlike in TileOf: "4572928" expects "45h.ico" at
        // column 29, row 28.
        const std::string picture = record.substr(0, 2) + (record[2] == '7' ? "h.ico" : ".ico");
        const std::string shown = table.CellPicture(column, row);
        if (shown != picture) {
            faults.push_back("record " + record + " but its cell shows \"" + shown + "\"");
        }
    }
    if (recorded.size() != records.size()) faults.push_back("two records share a cell");
}

void CheckHands(const TableSnapshot& table, std::vector<std::string>& faults) {
    for (int k = 1; k <= 28; ++k) {
        const std::string slot = std::to_string(k);
        const std::string player = table.PlayerHand(k);
        const bool playerShown = table.Visible("imgP" + slot);
        if (playerShown != (player != " ")) faults.push_back("imgP" + slot + " shown does not match PlayerHand");
        // A hidden box must also have lost its picture, so a leftover from an earlier tile is
        // caught.
        if (table.Picture("imgP" + slot) != (playerShown ? player : std::string())) {
            faults.push_back("imgP" + slot + " shows \"" + table.Picture("imgP" + slot) + "\"");
        }
        const std::string computer = table.ComputerHand(k);
        const bool computerShown = table.Visible("picC" + slot);
        if (computerShown != (computer != " ")) faults.push_back("picC" + slot + " shown does not match ComputerHand");
        // The computer's tiles must show their backs; a visible face is a fault even when it is
        // the right tile.
        if (table.Picture("picC" + slot) != (computerShown ? std::string("back.ico") : std::string())) {
            faults.push_back("picC" + slot + " shows \"" + table.Picture("picC" + slot) + "\"");
        }
    }
}

void CheckBoneYardDisplay(const TableSnapshot& table, std::vector<std::string>& faults) {
    const bool picking = table.Picking();
    const int left = table.BoneYardCount();
    for (int k = 1; k <= 28; ++k) {
        const std::string name = "picD" + std::to_string(k);
        // The face-down tiles are compared with the bone yard only during picking.
        if (picking && table.Visible(name) != (table.BoneYard(k) != "NA")) {
            faults.push_back(name + " shown does not match BoneYard");
        }
    }
    // Pass and the draw pile exclude each other in play and are both hidden while picking: with 3
    // tiles left the pile shows, with 0 the pass button.
    if (table.Visible("cmdPass") != (!picking && left == 0)) faults.push_back("cmdPass shown wrongly");
    if (table.Visible("picDrawPile") != (!picking && left > 0)) faults.push_back("picDrawPile shown wrongly");
    const std::string caption = table.Caption("lblLeft");
    // Either side may have drawn last, so both spellings are accepted, as is a blank label.
    if (!caption.empty() && caption != TableChecks::PlayerDrawCaption(left) &&
        caption != TableChecks::ComputerDrawCaption(left)) {
        faults.push_back("lblLeft reads \"" + caption + "\" with " + std::to_string(left) + " left");
    }
    if (picking) {
        if (table.Caption("lblPick5") != TableChecks::Prompt(table.HandSize())) {
            faults.push_back("prompt \"" + table.Caption("lblPick5") + "\" while picking");
        }
        if (!table.Board().empty()) faults.push_back("tiles on the board while picking");
    }
}

void CheckScores(const TableSnapshot& table, std::vector<std::string>& faults) {
    const std::vector<std::pair<std::string, std::string>> labels{
        {"lblCTS", "ComputerTotalScore"}, {"lblYTS", "PlayerTotalScore"},
        {"lblCMS", "ComputerCountPoints"}, {"lblYMS", "PlayerCountPoints"}};
    for (const auto& [label, value] : labels) {
        const std::string caption = table.Caption(label);
        // A blank label passes whatever the value is; once it shows something, it must be the
        // current number.
        if (!caption.empty() && caption != std::to_string(table.Number(value))) {
            faults.push_back(label + " reads \"" + caption + "\" but " + value + " is " +
                             std::to_string(table.Number(value)));
        }
    }
    for (const char* value : {"ComputerCountPoints", "PlayerCountPoints", "ComputerTotalScore", "PlayerTotalScore"}) {
        if (table.Number(value) < 0) faults.push_back(std::string(value) + " is negative");
    }
}
}  // namespace

std::vector<std::string> TableChecks::Faults(const TableSnapshot& table) {
    std::vector<std::string> faults;
    CheckOptionGroups(table, faults);
    CheckTiles(table, faults);
    CheckBoard(table, faults);
    CheckHands(table, faults);
    CheckBoneYardDisplay(table, faults);
    CheckScores(table, faults);
    return faults;
}

std::string TableChecks::TileOf(const std::string& pips) {
    // A missing pip becomes '?', which sorts above the digits: "4" gives "?4.ico", a name
    // CheckTiles reports as not a tile.
    char a = pips.size() > 0 ? pips[0] : '?';
    char b = pips.size() > 1 ? pips[1] : '?';
    if (b > a) std::swap(a, b);
    return std::string{a, b} + ".ico";
}

// Below ten the spacing differs from the computer's caption by the leading space: 9 gives " 9
// Left" here and "9  Left" there, while 14 gives "14 Left" in both.
std::string TableChecks::PlayerDrawCaption(int n) {
    return n >= 10 ? std::to_string(n) + " Left" : " " + std::to_string(n) + "  Left";
}

std::string TableChecks::ComputerDrawCaption(int n) {
    return n >= 10 ? std::to_string(n) + " Left" : std::to_string(n) + "  Left";
}

std::string TableChecks::Prompt(int handSize) {
    return "Select " + std::to_string(handSize) + " Dominoes by Clicking the Mouse on a Domino";
}

}  // namespace dominoes::scenario
