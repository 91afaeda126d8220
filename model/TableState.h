#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Board.h"
#include "Controls.h"
#include "ShortText.h"

namespace dominoes {

// Tables of the game are indexed 1..28, as the rules count; entry 0 is never used.
template <typename T>
using Table28 = std::array<T, 29>;

// Scratch of the highest-double opening.
struct OpeningScratch {
    Table28<int> playerDoubles{};
    Table28<int> computerDoubles{};
    bool playerHoldsDoubleBlank = false;
    bool computerHoldsDoubleBlank = false;
    int playerLeads = 0;
    int computerLeads = 0;
    ShortText openingDouble;
    ShortText openingTile;
    ShortText horizontalName;
};

// The one model of a game. It outlives every rebuild of the table window; the load of the
// window re-initialises the values of a match. A value that has never been written since the
// program started is empty (std::nullopt), which is not the same as 0.
struct TableState {
    Table28<ShortText> TileNames{};
    Table28<ShortText> FaceDownTiles{};
    Table28<ShortText> BoneYard{};
    Table28<ShortText> PlayerHand{};
    Table28<ShortText> ComputerHand{};
    Table28<ShortText> OpenEnds{};

    Board board;
    Controls controls;
    OpeningScratch opening;

    std::optional<int> SpotChosen;
    std::optional<int> PlayResult;
    std::optional<int> PlayerPassed;
    std::optional<int> ComputerPassed;
    std::optional<int> OpeningSlot;
    std::optional<int> GamePhase;
    std::optional<int> SkillLevel;
    std::optional<int> GameVersion;
    std::optional<int> DrawSize;

    std::optional<ShortText> TileInPlay;
    std::optional<ShortText> TargetEnd;
    std::optional<ShortText> ChosenCell;
    std::optional<ShortText> DrawnTile;

    std::optional<int> ComputerMatchScore;
    std::optional<int> PlayerMatchScore;
    std::optional<int> ComputerCountPoints;
    std::optional<int> PlayerCountPoints;
    std::int16_t ComputerTotalScore = 0;
    std::int16_t PlayerTotalScore = 0;
    std::optional<int> EndValue1;
    std::optional<int> EndValue2;
    std::optional<int> EndValue3;
    std::optional<int> EndValue4;
    std::optional<int> ComputerEndSum;
    std::optional<int> PlayerEndSum;

    Table28<std::int16_t> HandKeys{};
    Table28<std::int16_t> SortedKeys{};

    // Number of bone yard entries that still hold a tile.
    int BoneYardCount() const;
    // The options in force are the check marks.
    bool Checked(Menu m) const { return controls.Checked(m); }
};

}  // namespace dominoes
