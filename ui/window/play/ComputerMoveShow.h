#pragma once

#include <optional>

#include "GameEvents.h"

namespace dominoes {

class TableMarks;
class TilePictures;
class WindowLifecycle;
class WindowOptions;

// The computer's tile of a click, shown travelling from its hand slot to its cell once the
// click has been answered (while moves are animated); meanwhile its cell does not draw it.
class ComputerMoveShow {
public:
    ComputerMoveShow(const WindowLifecycle& windows, const WindowOptions& options,
                     TilePictures& pictures, TableMarks& marks)
        : windows_(windows), options_(options), pictures_(pictures), marks_(marks) {}

    // The tile the computer laid in the click running (its last, if it laid more).
    void Note(const TileLaid& laid) { move_ = laid; }
    void Forget() { move_.reset(); }
    bool Noted() const { return move_.has_value(); }
    // The noted tile travels now, on the table window up.
    void Show();

private:
    const WindowLifecycle& windows_;
    const WindowOptions& options_;
    TilePictures& pictures_;
    TableMarks& marks_;
    std::optional<TileLaid> move_;
};

}  // namespace dominoes
