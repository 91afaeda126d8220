/*
 * Wraps one parsed JSON state line and answers questions about it, so scenario code compares plain
 * strings, numbers and lists. Each answer is read from state_ when it is asked for; nothing is
 * cached. The fixed tables of 28 go through Entry, which turns a null into an empty string, and
 * the list builders then drop blank entries. What is shown or ticked is looked up by control name
 * in the "Visible" and "Checked" arrays, and Picking, Version and HandSize are worked out from
 * those lookups.
 */
#include "TableSnapshot.h"

#include <algorithm>
#include <stdexcept>

namespace dominoes::scenario {

// The check reads state_, not the parameter, because the parameter has already been moved from
// when the body runs. Any line whose "event" is not "state" throws here, so the other methods can
// take the layout of a state line for granted.
TableSnapshot::TableSnapshot(JsonValue state) : state_(std::move(state)) {
    if (state_.Text("event") != "state") throw std::runtime_error("not a state line");
}

// Callers count from 1 while the JSON array counts from 0: k = 1 reads index 0 and k = 28 reads
// index 27. The range check comes first because k = 0 would wrap to a huge index in the cast to
// std::size_t.
std::string TableSnapshot::Entry(std::string_view table, int k) const {
    if (k < 1 || k > 28) throw std::runtime_error("entry out of range");
    const JsonValue& value = state_[table][static_cast<std::size_t>(k - 1)];
    return value.IsNull() ? std::string() : value.AsString();
}

std::vector<std::string> TableSnapshot::PlayerTiles() const {
    std::vector<std::string> tiles;
    for (int k = 1; k <= 28; ++k) {
        // A hand slot without a tile may hold a single space or come out of Entry empty; both are
        // skipped. Gaps close up, so a position in the result is not a slot number.
        if (const auto tile = PlayerHand(k); tile != " " && !tile.empty()) tiles.push_back(tile);
    }
    return tiles;
}

std::vector<std::string> TableSnapshot::ComputerTiles() const {
    std::vector<std::string> tiles;
    for (int k = 1; k <= 28; ++k) {
        if (const auto tile = ComputerHand(k); tile != " " && !tile.empty()) tiles.push_back(tile);
    }
    return tiles;
}

int TableSnapshot::BoneYardCount() const {
    int n = 0;
    for (int k = 1; k <= 28; ++k) {
        // An absent bone yard entry is marked "NA", unlike a hand slot, which uses a space.
        if (const auto tile = BoneYard(k); tile != "NA" && !tile.empty()) ++n;
    }
    return n;
}

std::vector<std::string> TableSnapshot::Records() const {
    std::vector<std::string> records;
    for (int k = 1; k <= 28; ++k) {
        if (const auto record = OpenEnds(k); record != "NA" && !record.empty()) records.push_back(record);
    }
    return records;
}

long long TableSnapshot::Number(std::string_view name, long long fallback) const {
    const JsonValue& value = state_[name];
    return value.IsNull() ? fallback : value.AsInt();
}

std::string TableSnapshot::Text(std::string_view name) const {
    const JsonValue& value = state_[name];
    return value.IsNull() ? std::string() : value.AsString();
}

bool TableSnapshot::Visible(std::string_view control) const {
    for (const auto& item : state_["Visible"].Items()) {
        if (item.AsString() == control) return true;
    }
    return false;
}

std::vector<std::string> TableSnapshot::VisibleControls() const {
    std::vector<std::string> names;
    for (const auto& item : state_["Visible"].Items()) names.push_back(item.AsString());
    // Sorted, so two snapshots compare equal whatever order the controls were listed in;
    // CheckedMenus keeps the order of the JSON.
    std::sort(names.begin(), names.end());
    return names;
}

bool TableSnapshot::Checked(std::string_view menu) const {
    for (const auto& item : state_["Checked"].Items()) {
        if (item.AsString() == menu) return true;
    }
    return false;
}

std::vector<std::string> TableSnapshot::CheckedMenus() const {
    std::vector<std::string> names;
    for (const auto& item : state_["Checked"].Items()) names.push_back(item.AsString());
    return names;
}

std::string TableSnapshot::Caption(std::string_view label) const {
    return state_["Captions"].Text(label, "?");
}

std::string TableSnapshot::Picture(std::string_view control) const {
    return state_["Pictures"].Text(control, "");
}

std::vector<TableSnapshot::Cell> TableSnapshot::Board() const {
    std::vector<Cell> cells;
    for (const auto& item : state_["Board"].Items()) {
        cells.push_back({static_cast<int>(item[0].AsInt()), static_cast<int>(item[1].AsInt()),
                         item[2].AsString()});
    }
    return cells;
}

bool TableSnapshot::CellEmpty(int column, int row) const { return CellPicture(column, row).empty(); }

// An unlisted cell gives an empty string, which is what CellEmpty tests for. Column and row must
// both match, and the first match wins.
std::string TableSnapshot::CellPicture(int column, int row) const {
    for (const auto& item : state_["Board"].Items()) {
        if (item[0].AsInt() == column && item[1].AsInt() == row) return item[2].AsString();
    }
    return {};
}

int TableSnapshot::CursorColumn() const { return static_cast<int>(state_["Cursor"][0].AsInt()); }
int TableSnapshot::CursorRow() const { return static_cast<int>(state_["Cursor"][1].AsInt()); }

bool TableSnapshot::Picking() const {
    for (int k = 1; k <= 28; ++k) {
        if (Visible("picD" + std::to_string(k))) return true;
    }
    return false;
}

bool TableSnapshot::PlayerOwesOpening() const {
    // A null GamePhase becomes the fallback -1 and so never equals 2.
    return !Picking() && Number("GamePhase") == 2 && state_["Board"].size() == 0;
}

// Classic and Big Six are tested in turn, and "E2E" is the answer when neither is ticked, even if
// no version entry is ticked at all. HandSize falls back to 9 in the same way.
std::string TableSnapshot::Version() const {
    if (Checked("mnuClassic")) return "Classic";
    if (Checked("mnuBigSix")) return "BigSix";
    return "E2E";
}

int TableSnapshot::HandSize() const {
    if (Checked("mnu5Doms")) return 5;
    if (Checked("mnu7Doms")) return 7;
    return 9;
}

int TableSnapshot::Pips(const std::vector<std::string>& tiles) {
    int pips = 0;
    // Only the first two characters count, and both must be digits: "63.ico" adds 6 + 3 = 9. A
    // shorter name must not be passed in, while an empty list gives 0.
    for (const auto& tile : tiles) pips += (tile[0] - '0') + (tile[1] - '0');
    return pips;
}

}  // namespace dominoes::scenario
