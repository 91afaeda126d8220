#include "CommandGenerator.h"

#include <array>

#include "LegalPlays.h"
#include "Seats.h"
#include "TablePresenter.h"
#include "SpotSelection.h"
#include "Versions.h"

namespace dominoes::fuzz {

namespace {

// New, every version's entry, then the other entries but Exit. The Master is left out: its
// search would make sessions slow without reaching more of the engine than the other skills do.
constexpr std::array<Menu, 7> kOtherMenus = {Menu::mnuBeginner, Menu::mnuExpert, Menu::mnu5Doms,
                                             Menu::mnu7Doms,    Menu::mnu9Doms,  Menu::mnuHelp,
                                             Menu::mnuUndo};
// Filled at compile time, so an entry written past the computed size stops the build.
constexpr auto kMenusButExit = [] {
    std::array<Menu, 1 + kVersionCount + kOtherMenus.size()> menus{};
    std::size_t n = 0;
    menus[n++] = Menu::mnuNew;
    for (const VersionInfo& v : Versions::All()) menus[n++] = v.menu;
    for (Menu m : kOtherMenus) menus[n++] = m;
    return menus;
}();

// Lines the program must refuse or ignore without a change: unknown words, numbers out of
// range, missing and extra words, odd blanks.
constexpr std::array<const char*, 32> kOddLines = {
    "click",
    "click picD",
    "click picD0",
    "click picD29",
    "click picD01",
    "click imgP00",
    "click imgP-1",
    "click picC+3",
    "click picC1 extra",
    "click imgP99999999999999999999",
    "click grdPlayField",
    "click grdPlayField 1",
    "click grdPlayField 1 2 3",
    "click grdPlayField 56 0",
    "click grdPlayField 0 56",
    "click grdPlayField -1 5",
    "click grdPlayField 999 1",
    "click grdPlayField 0x1 2",
    "click grdPlayField 28 +28",
    "click lblLeft",
    "click lblPick5",
    "click frmDom",
    "click mnuNew mnuNew",
    "click mnuexit",
    "state extra",
    "quit now",
    "CLICK picD1",
    "clik picD1",
    "\tclick\tpicDrawPile\t",
    "click cmdPass\r",
    "  #click mnuNew",
    "\xff\xfe click",
};

int ShownCount(const Controls& c, int (*id)(int), std::array<int, 28>& slots) {
    // Packs the shown numbers at the front of slots: with 2, 5 and 9 shown it returns 3, and an
    // argument of 7 picks slots[7 % 3], which is 5. Entries from n on keep their old content, and
    // callers must rule out 0 before the modulo.
    int n = 0;
    for (int k = 1; k <= 28; ++k) {
        if (c.Visible(id(k))) slots[static_cast<std::size_t>(n++)] = k;
    }
    return n;
}

std::string Cell(int column, int row) {
    return "click grdPlayField " + std::to_string(column) + " " + std::to_string(row);
}

constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

// The order of the tests is the order of a game: face-down picks, the opening, a legal play, then
// a draw, and a pass only when no draw is offered. A state line is the last resort, so there is
// always a line to run.
CommandGenerator::Action CommandGenerator::PlayStep(const TableState& s, std::uint8_t arg) {
    const Controls c = TablePresenter::Present(s);
    std::array<int, 28> slots{};
    const bool canDraw = c.Visible(Control::picDrawPile);
    const auto draw = [] { return Action{{"click picDrawPile"}}; };

    if (const int n = ShownCount(c, ControlId::PicD, slots); n > 0) {
        return Action{{"click picD" + std::to_string(slots[arg % static_cast<unsigned>(n)])}};
    }
    // Now and then a draw although a play may be possible.
    if (arg < 12 && canDraw) return draw();

    bool laid = false;
    // Open ends are numbered from 1; with none set the table counts as empty.
    for (std::size_t i = 1; i <= 28 && !laid; ++i) laid = s.OpenEnds[i].has_value();
    if (!laid) {
        // The player's Big Six opening: any tile of the hand.
        if (const int n = ShownCount(c, ControlId::ImgP, slots); n > 0) {
            return Action{{"click imgP" + std::to_string(slots[arg % static_cast<unsigned>(n)])}};
        }
    }
    const std::vector<LegalPlay> plays = LegalPlays::All(s, Seat::Player);
    if (!plays.empty()) {
        const LegalPlay& play = plays[arg % plays.size()];
        const auto cell = SpotSelection::CellChoosing(s.board, play.target);
        if (cell) {
            // The cell click goes first to choose the end, then the tile is laid there.
            return Action{{Cell(cell->column, cell->row), "click imgP" + std::to_string(play.slot)}};
        }
    }
    if (canDraw) return draw();
    if (c.Visible(Control::cmdPass)) return Action{{"click cmdPass"}};
    return Action{{"state"}};
}

CommandGenerator::Action CommandGenerator::Malformed(std::uint8_t arg) {
    // Two picks beyond the table stand for raw bytes: with 32 odd lines, argument 66 gives 32, a
    // bare raw line, and 67 gives 33, raw text after "click ".
    const std::size_t pick = arg % (kOddLines.size() + 2);
    if (pick < kOddLines.size()) return Action{{kOddLines[pick]}, true};
    // Raw bytes from the input, as a whole line or as the name of a control.
    std::string raw;
    const int length = Byte() % 24;
    for (int i = 0; i < length && !Done(); ++i) {
        // One line stays one line, so that the session replays from a script file.
        const char c = static_cast<char>(Byte());
        raw += c == '\n' ? ' ' : c;
    }
    return Action{{pick == kOddLines.size() ? raw : "click " + raw}, true};
}

CommandGenerator::Action CommandGenerator::Next(const TableState& s) {
    const std::uint8_t op = Byte();
    const std::uint8_t arg = Byte();
    const Controls c = TablePresenter::Present(s);
    std::array<int, 28> slots{};
    if (op < kHandTile) return PlayStep(s, arg);
    if (op < kCellByTile) {
        const int n = ShownCount(c, ControlId::ImgP, slots);
        const int k = n > 0 ? slots[arg % static_cast<unsigned>(n)] : arg % 28 + 1;
        return Action{{"click imgP" + std::to_string(k)}, true};
    }
    if (op < kDrawPile) {
        std::vector<std::pair<int, int>> cells;
        for (const Board::Cell& laid : s.board.LaidCells()) {
            for (const auto& step : kSteps) {
                const int column = laid.column + step[0];
                const int row = laid.row + step[1];
                if (Board::OnBoard(column, row) && !s.board.IsOccupied(column, row)) {
                    cells.emplace_back(column, row);
                }
            }
        }
        if (cells.empty()) return Action{{Cell(28, 28)}, true};
        const auto& cell = cells[arg % cells.size()];
        return Action{{Cell(cell.first, cell.second)}, true};
    }
    if (op < kPass) return Action{{"click picDrawPile"}, true};
    if (op < kAnyControl) return Action{{"click cmdPass"}, true};
    if (op < kAnyCell) return Action{{"click " + ControlId::Name(arg % ControlId::kCount)}, true};
    if (op < kMenu) return Action{{Cell(arg % 64, Byte() % 64)}, true};
    if (op < kMalformed) {
        // From kPlayersMenu on, an entry of Options, Players: the table of the next New.
        if (arg >= kPlayersMenu) {
            const auto& tables = Seats::All();
            return Action{{"click " + std::string(tables[(arg - kPlayersMenu) % tables.size()].scriptName)}};
        }
        const Menu menu = kMenusButExit[arg % kMenusButExit.size()];
        return Action{{"click " + std::string(MenuName(menu))}};
    }
    if (op < kComputerOrFaceDown) return Malformed(arg);
    if (op < kState) {
        const std::string k = std::to_string((arg >> 1) % 28 + 1);
        return Action{{(arg & 1) != 0 ? "click picC" + k : "click picD" + k}, true};
    }
    if (op < kComment) return Action{{"state"}};
    if (op < kExit) return Action{{arg % 2 == 0 ? "" : "# a note"}, true};
    if (op == kExit) return Action{{arg < 16 ? "click mnuExit" : "state"}};
    return Action{{arg < 16 ? "quit" : ""}};
}

}  // namespace dominoes::fuzz
