#pragma once

#include <string>

#include "Command.h"
#include "Controls.h"
#include "Game.h"
#include "Seats.h"

namespace dominoes::bench {

// One click as the headless player makes it: the game's own command, made again on another
// game or written as a line of the script mode.
using Click = Command;

// Makes the click on a game; false when it could not reach its control.
inline bool PlayOn(const Click& click, Game& game) {
    return game.Click(click) || click.kind == Click::Kind::MenuEntry;
}

// The same click as a command of the script mode.
inline std::string ScriptLine(const Click& click) {
    switch (click.kind) {
        case Click::Kind::FaceDownTile: return "click picD" + std::to_string(click.slot);
        case Click::Kind::HandSlot: return "click imgP" + std::to_string(click.slot);
        case Click::Kind::ComputerTile: return "click picC" + std::to_string(click.slot);
        case Click::Kind::Cell:
            return "click grdPlayField " + std::to_string(click.cell.column) + " " +
                   std::to_string(click.cell.row);
        case Click::Kind::BoneYard: return "click picDrawPile";
        case Click::Kind::Pass: return "click cmdPass";
        case Click::Kind::MenuEntry: return "click " + std::string(MenuName(click.menu));
        case Click::Kind::Redo: return "";
        case Click::Kind::Players: return "click " + std::string(Seats::Of(click.seating).scriptName);
    }
    return "";
}

}  // namespace dominoes::bench
