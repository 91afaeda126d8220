#include "FirstLegalPlayer.h"

#include <set>

namespace dominoes::scenario {

namespace {
constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, above, below

bool OnBoard(int column, int row) { return column >= 0 && column <= 55 && row >= 0 && row <= 55; }

std::string RecordAt(const TableSnapshot& table, int column, int row) {
    for (const auto& record : table.Records()) {
        if (std::stoi(record.substr(3, 2)) == column && std::stoi(record.substr(5, 2)) == row) return record;
    }
    return {};
}
}  // namespace

std::vector<FirstLegalPlayer::Spot> FirstLegalPlayer::Spots(const TableSnapshot& table) {
    // The placement looks only at the laid tile that the chosen cell selects, never at the cell
    // itself, so one cell per laid tile is enough.
    std::vector<Spot> spots;
    std::set<std::pair<int, int>> seen;
    std::set<std::string> targets;
    for (const auto& record : table.Records()) {
        const int column = std::stoi(record.substr(3, 2));
        const int row = std::stoi(record.substr(5, 2));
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
                    break;
                }
            }
        }
    }
    return spots;
}

bool FirstLegalPlayer::SharesPip(const std::string& tile, const std::string& record) {
    if (tile.size() < 2 || record.size() < 2) return false;
    return tile[0] == record[0] || tile[0] == record[1] || tile[1] == record[0] || tile[1] == record[1];
}

std::vector<FirstLegalPlayer::Try> FirstLegalPlayer::Move(ScriptProcess& process,
                                                          const TableSnapshot& table) {
    std::vector<Try> tries;
    auto send = [&](const std::string& cell, const std::string& command) {
        Try attempt;
        attempt.cellCommand = cell;
        attempt.command = command;
        if (!cell.empty()) process.SendLine(cell);
        attempt.reply = process.Exchange(command);
        attempt.refused = attempt.reply.HasMessage("Domino Can't Be Played");
        tries.push_back(std::move(attempt));
        return !tries.back().refused;
    };

    if (table.Picking()) {
        std::vector<int> shown;
        for (int k = 1; k <= 28; ++k) {
            if (table.Visible("picD" + std::to_string(k))) shown.push_back(k);
        }
        std::uniform_int_distribution<std::size_t> pick(0, shown.size() - 1);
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
    std::string board = table.Version();
    for (const auto& record : table.Records()) board += " " + record;
    if (board != refusedOn_) {
        refusedOn_ = board;
        refused_.clear();
    }
    const auto spots = Spots(table);
    for (int k = 1; k <= 28; ++k) {
        const std::string tile = table.PlayerHand(k);
        if (tile == " ") continue;
        for (const auto& spot : spots) {
            if (!SharesPip(tile, spot.target) || refused_.count({tile, spot.target})) continue;
            const std::string cell = "click grdPlayField " + std::to_string(spot.column) + " " +
                                     std::to_string(spot.row);
            if (send(cell, "click imgP" + std::to_string(k))) return tries;
            refused_.insert({tile, spot.target});
        }
    }
    if (table.Visible("picDrawPile")) {
        send("", "click picDrawPile");
    } else if (table.Visible("cmdPass")) {
        send("", "click cmdPass");
    }
    return tries;
}

}  // namespace dominoes::scenario
