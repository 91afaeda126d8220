#pragma once

#include <optional>

#include "Board.h"

namespace dominoes {

class Coach;
class PlayHelp;
class WindowLifecycle;
class WindowOptions;

// The marks on the table window's hand and field, for the table as it stands: the playable and
// hinted tiles, the pointed tile and where it would land, the frames on the field, the cell a
// tile is still travelling to, and the chances of the tiles that fit (asked of the coach when
// the option is on and they are not known yet). Refresh() puts them on the window up.
class TableMarks {
public:
    TableMarks(const WindowLifecycle& windows, const WindowOptions& options)
        : windows_(windows), options_(options) {}

    void Attach(const PlayHelp& help, Coach& coach) {
        help_ = &help;
        coach_ = &coach;
    }
    // A tile is still travelling to this cell: it is not drawn there yet.
    void SetTravelling(std::optional<Board::Cell> cell) { travelling_ = cell; }
    void Refresh();

private:
    void ShowChances();

    const WindowLifecycle& windows_;
    const WindowOptions& options_;
    const PlayHelp* help_ = nullptr;
    Coach* coach_ = nullptr;
    std::optional<Board::Cell> travelling_;
};

}  // namespace dominoes
