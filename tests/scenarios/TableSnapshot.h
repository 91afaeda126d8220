#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "JsonValue.h"

namespace dominoes::scenario {

// Read access to one state line of the program, by the names of the game's own values.
class TableSnapshot {
public:
    struct Cell {
        int column = 0;
        int row = 0;
        std::string picture;
        bool operator==(const Cell&) const = default;
    };

    TableSnapshot() = default;
    explicit TableSnapshot(JsonValue state);

    const JsonValue& json() const { return state_; }

    // Entry k (1..28) of a table of 28: "PlayerHand", "ComputerHand", "BoneYard", "OpenEnds",
    // "FaceDownTiles".
    std::string Entry(std::string_view table, int k) const;
    std::string PlayerHand(int k) const { return Entry("PlayerHand", k); }
    std::string ComputerHand(int k) const { return Entry("ComputerHand", k); }
    std::string BoneYard(int k) const { return Entry("BoneYard", k); }
    std::string OpenEnds(int k) const { return Entry("OpenEnds", k); }

    // Tile names held by a side, in slot order.
    std::vector<std::string> PlayerTiles() const;
    std::vector<std::string> ComputerTiles() const;
    int BoneYardCount() const;
    // The records of OpenEnds that are not "NA", in index order.
    std::vector<std::string> Records() const;

    // A number member; `fallback` when it is null.
    long long Number(std::string_view name, long long fallback = -1) const;
    bool IsNull(std::string_view name) const { return state_[name].IsNull(); }
    std::string Text(std::string_view name) const;

    bool Visible(std::string_view control) const;
    std::vector<std::string> VisibleControls() const;
    bool Checked(std::string_view menu) const;
    std::vector<std::string> CheckedMenus() const;
    std::string Caption(std::string_view label) const;
    // The picture shown by a hand control, or "" when it shows none.
    std::string Picture(std::string_view control) const;

    std::vector<Cell> Board() const;
    bool CellEmpty(int column, int row) const;
    std::string CellPicture(int column, int row) const;
    int CursorColumn() const;
    int CursorRow() const;

    // Picking is running: some face-down tile is still shown.
    bool Picking() const;
    // The player owes the Big Six opening play: picking is over and the board is empty.
    bool PlayerOwesOpening() const;
    // The version checked in the menu: "Classic", "BigSix" or "E2E".
    std::string Version() const;
    int HandSize() const;

    // Sum of the pips of the tiles in a hand.
    static int Pips(const std::vector<std::string>& tiles);

private:
    JsonValue state_;
};

}  // namespace dominoes::scenario
