#pragma once

#include <string>

#include "Controls.h"
#include "Game.h"

namespace dominoes::bench {

// One click of the table window as the headless player makes it: enough to make it again on
// another game, or to write it as a line of the script mode.
struct Click {
    enum class Kind : unsigned char { FaceDownTile, PlayerTile, Cell, DrawPile, Pass, MenuEntry };

    Kind kind = Kind::Pass;
    unsigned char a = 0;  // slot, column or menu entry
    unsigned char b = 0;  // row

    static Click FaceDown(int k) { return {Kind::FaceDownTile, Byte(k), 0}; }
    static Click Player(int k) { return {Kind::PlayerTile, Byte(k), 0}; }
    static Click At(int column, int row) { return {Kind::Cell, Byte(column), Byte(row)}; }
    static Click Draw() { return {Kind::DrawPile, 0, 0}; }
    static Click PassButton() { return {Kind::Pass, 0, 0}; }
    static Click Choose(Menu entry) { return {Kind::MenuEntry, static_cast<unsigned char>(entry), 0}; }

    // Makes the click on a game; false when the control was not shown.
    bool On(Game& game) const {
        switch (kind) {
            case Kind::FaceDownTile: return game.ClickFaceDownTile(a);
            case Kind::PlayerTile: return game.ClickPlayerTile(a);
            case Kind::Cell: return game.ClickCell(a, b);
            case Kind::DrawPile: return game.ClickDrawPile();
            case Kind::Pass: return game.ClickPass();
            case Kind::MenuEntry: game.ClickMenu(static_cast<Menu>(a)); return true;
        }
        return false;
    }

    // The same click as a command of the script mode.
    std::string ScriptLine() const {
        switch (kind) {
            case Kind::FaceDownTile: return "click picD" + std::to_string(a);
            case Kind::PlayerTile: return "click imgP" + std::to_string(a);
            case Kind::Cell:
                return "click grdPlayField " + std::to_string(a) + " " + std::to_string(b);
            case Kind::DrawPile: return "click picDrawPile";
            case Kind::Pass: return "click cmdPass";
            case Kind::MenuEntry: return "click " + std::string(MenuName(static_cast<Menu>(a)));
        }
        return "";
    }

private:
    static unsigned char Byte(int value) { return static_cast<unsigned char>(value); }
};

}  // namespace dominoes::bench
