#pragma once

#include <cstdint>

#include "Board.h"
#include "Menu.h"
#include "Options.h"

namespace dominoes {

// One click of the player, as a typed value: what the window's controls and menus, the script
// mode's lines, the undo history, the benches and the fuzzer all hand to the game.
struct Command {
    enum class Kind : std::uint8_t {
        FaceDownTile,  // a face-down tile, `slot` 1..28
        HandSlot,      // a tile of the player's hand, `slot` 1..28
        ComputerTile,  // a tile of the computer's hand, `slot` 1..28
        Cell,          // a cell of the play field
        BoneYard,      // the bone yard
        Pass,          // the pass button
        MenuEntry,     // a menu entry
        Redo,          // the undone move made again
        Players        // an entry of Options, Players: the table the next New seats
    };
    Kind kind = Kind::Pass;
    int slot = 0;
    Board::Cell cell{};
    Menu menu = Menu::mnuNew;
    Seating seating = Seating::Two;

    static constexpr Command FaceDown(int k) { return {Kind::FaceDownTile, k, {}, Menu::mnuNew}; }
    static constexpr Command Hand(int k) { return {Kind::HandSlot, k, {}, Menu::mnuNew}; }
    static constexpr Command Computer(int k) { return {Kind::ComputerTile, k, {}, Menu::mnuNew}; }
    static constexpr Command At(int column, int row) {
        return {Kind::Cell, 0, {column, row}, Menu::mnuNew};
    }
    static constexpr Command Draw() { return {Kind::BoneYard, 0, {}, Menu::mnuNew}; }
    static constexpr Command PassTurn() { return {Kind::Pass, 0, {}, Menu::mnuNew}; }
    static constexpr Command Choose(Menu entry) { return {Kind::MenuEntry, 0, {}, entry}; }
    static constexpr Command RedoMove() { return {Kind::Redo, 0, {}, Menu::mnuNew}; }
    static constexpr Command ChoosePlayers(Seating seating) {
        return {Kind::Players, 0, {}, Menu::mnuNew, seating};
    }

    bool operator==(const Command&) const = default;
};

}  // namespace dominoes
