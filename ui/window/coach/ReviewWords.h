#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "MatchRecorder.h"
#include "PlayVerdict.h"

namespace dominoes {

// What the review of a match says: each move in words, a tile laid beside the tile it went
// against and by its cell, and the Master's opinion of a play of the player's.
class ReviewWords {
    // The words were the review window's first, and keep their translations.
    Q_DECLARE_TR_FUNCTIONS(dominoes::ReviewWindow)

public:
    static QString Move(const RecordedMove& move);
    // The opinion of a play of the player's: being weighed (`judged` false), none, or the
    // chances of the best play and of this one, with the Master's own play where it differs.
    static QString Opinion(const RecordedMove& move, bool judged, const std::optional<ai::PlayVerdict>& verdict);

private:
    // "the six four to the right of the four one (column 27, row 28)", or by its cell alone.
    static QString Placed(const QString& tile, Board::Cell cell, std::optional<Board::Cell> against,
                          const TableState* table);
};

}  // namespace dominoes
