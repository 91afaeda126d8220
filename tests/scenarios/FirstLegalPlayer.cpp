/*
 * Chooses the clicks of one move from a table snapshot and the program's own list of plays, sends
 * them, and returns them with the replies. Picking and opening are settled first and return early;
 * after that Move may send one try that must be refused, then plays, draws or passes. Spots turns
 * laid tiles into cells that can be clicked, for both the refused try and the real play. The
 * random choices come from random_, so the same seed on the same tables gives the same clicks.
 */
#include "FirstLegalPlayer.h"

#include <set>
#include <stdexcept>

namespace dominoes::scenario {

namespace {
// Spots also probes in this order to tell which laid tile a cell selects, so a new order would
// pair cells with the wrong targets.
constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, above, below
// How often a move starts with a try the program must refuse.
constexpr double kRefusalChance = 0.15;
// How often it draws, or passes with the bone yard empty, although a tile fits.
constexpr double kDrawChance = 0.6;
constexpr double kPassChance = 0.5;

bool OnBoard(int column, int row) { return column >= 0 && column <= 55 && row >= 0 && row <= 55; }

// A record holds its column in characters 3 and 4 and its row in 5 and 6, counted from 0: "2805"
// there means column 28, row 5.
int RecordColumn(const std::string& record) { return std::stoi(record.substr(3, 2)); }
int RecordRow(const std::string& record) { return std::stoi(record.substr(5, 2)); }

std::string RecordAt(const TableSnapshot& table, int column, int row) {
    for (const auto& record : table.Records()) {
        if (RecordColumn(record) == column && RecordRow(record) == row) return record;
    }
    return {};
}

std::string CellCommand(int column, int row) {
    return "click grdPlayField " + std::to_string(column) + " " + std::to_string(row);
}
}  // namespace

std::vector<FirstLegalPlayer::Spot> FirstLegalPlayer::Spots(const TableSnapshot& table) {
    // The placement looks only at the laid tile that the chosen cell selects, never at the cell
    // itself, so one cell per laid tile is enough.
    std::vector<Spot> spots;
    // A free cell can touch several laid tiles, so seen stops it from being examined twice, while
    // targets keeps the first cell found for a laid tile. A lone tile at 10,10 gives one spot, at
    // 9,10.
    std::set<std::pair<int, int>> seen;
    std::set<std::string> targets;
    for (const auto& record : table.Records()) {
        const int column = RecordColumn(record);
        const int row = RecordRow(record);
        for (const auto& side : kSides) {
            const int c = column + side[0];
            const int r = row + side[1];
            if (!OnBoard(c, r) || !table.CellEmpty(c, r) || !seen.insert({c, r}).second) continue;
            // The laid tile the cell selects: its first laid neighbour, left, right, above, below.
            for (const auto& probe : kSides) {
                const int pc = c + probe[0];
                const int pr = r + probe[1];
                if (OnBoard(pc, pr) && !table.CellEmpty(pc, pr)) {
                    std::string target = RecordAt(table, pc, pr);
                    if (targets.insert(target).second) spots.push_back({c, r, std::move(target)});
                    // The first laid neighbour decides. With tiles at 27,28 and 29,28, the free
                    // cell 28,28 selects the left one, and the right one needs another cell.
                    break;
                }
            }
        }
    }
    return spots;
}

// The first two characters are the pips, so "63.ico" matches a record that starts with "35".
// Shorter texts, such as the empty record from RecordAt, match nothing.
bool FirstLegalPlayer::SharesPip(const std::string& tile, const std::string& record) {
    if (tile.size() < 2 || record.size() < 2) return false;
    return tile[0] == record[0] || tile[0] == record[1] || tile[1] == record[0] || tile[1] == record[1];
}

std::vector<FirstLegalPlayer::Try> FirstLegalPlayer::Move(ScriptProcess& process,
                                                          const TableSnapshot& table) {
    std::vector<Try> tries;
    // The cell goes out before the tile click that depends on it. The returned reference points
    // into tries and is valid until the next send.
    auto send = [&](const std::string& cell, const std::string& command) -> Try& {
        Try attempt;
        attempt.cellCommand = cell;
        attempt.command = command;
        if (!cell.empty()) process.SendLine(cell);
        attempt.reply = process.Exchange(command);
        tries.push_back(std::move(attempt));
        return tries.back();
    };

    if (table.Picking()) {
        std::vector<int> shown;
        for (int k = 1; k <= 28; ++k) {
            if (table.Visible("picD" + std::to_string(k))) shown.push_back(k);
        }
        std::uniform_int_distribution<std::size_t> pick(0, shown.size() - 1);
        // The random number is a position in shown, not a tile number: with 3 and 7 left, position
        // 1 clicks picD7.
        send("", "click picD" + std::to_string(shown[pick(random_)]));
        return tries;
    }
    if (table.PlayerOwesOpening()) {
        for (int k = 1; k <= 9; ++k) {
            if (table.Visible("imgP" + std::to_string(k))) {
                send("", "click imgP" + std::to_string(k));
                return tries;
            }
        }
    }

    const JsonValue plays = process.Plays()["plays"];
    std::set<std::pair<int, std::string>> listed;  // slot and target record
    for (const auto& play : plays.Items()) {
        listed.insert({static_cast<int>(play["slot"].AsInt()),
                       RecordAt(table, static_cast<int>(play["target"][0].AsInt()),
                                static_cast<int>(play["target"][1].AsInt()))});
    }
    const auto spots = Spots(table);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(random_) < kRefusalChance) {
        for (int k = 1; k <= 28; ++k) {
            const std::string tile = table.PlayerHand(k);
            if (tile == " ") continue;
            bool tried = false;
            for (const auto& spot : spots) {
                // What remains shares a pip with the laid tile but is missing from the list, so
                // the program must refuse it. One such try is sent at most, and the list read
                // above is still used afterwards, which relies on the refusal changing nothing.
                if (!SharesPip(tile, spot.target) || listed.count({k, spot.target})) continue;
                send(CellCommand(spot.column, spot.row), "click imgP" + std::to_string(k))
                    .refusalExpected = true;
                tried = true;
                break;
            }
            if (tried) break;
        }
    }
    // Now and then it draws, or with the bone yard empty passes, although it could play, as a
    // player may: so the bone yard runs out and matches also end blocked.
    const bool drawAnyway = table.Visible("picDrawPile") && chance(random_) < kDrawChance;
    // A random number is drawn just when the control shows, so the sequence of draws depends on
    // the table as well as on the seed.
    const bool passAnyway = table.Visible("cmdPass") && chance(random_) < kPassChance;
    if (plays.size() > 0 && !drawAnyway && !passAnyway) {
        const JsonValue& play = plays[0];
        const int slot = static_cast<int>(play["slot"].AsInt());
        const std::string target = RecordAt(table, static_cast<int>(play["target"][0].AsInt()),
                                            static_cast<int>(play["target"][1].AsInt()));
        // The list names the laid tile, but the program is told a free cell, so the spot with the
        // same record supplies the cell to click.
        for (const auto& spot : spots) {
            if (spot.target != target) continue;
            Try& made = send(CellCommand(spot.column, spot.row), "click imgP" + std::to_string(slot));
            made.listed = true;
            made.column = static_cast<int>(play["cell"][0].AsInt());
            made.row = static_cast<int>(play["cell"][1].AsInt());
            made.tile = play["tile"].AsString();
            made.points = play["points"].AsInt();
            return tries;
        }
        throw std::runtime_error("plays lists a play against " + target +
                                 ", which no free cell chooses");
    }
    // Reached when no play is listed or one was passed over. If neither control shows, no click is
    // added.
    if (table.Visible("picDrawPile")) {
        send("", "click picDrawPile");
    } else if (table.Visible("cmdPass")) {
        send("", "click cmdPass");
    }
    return tries;
}

}  // namespace dominoes::scenario
