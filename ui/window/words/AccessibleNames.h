#pragma once

#include <QString>
#include <optional>

#include "Board.h"

#include "Controls.h"
#include "TilePicture.h"

namespace dominoes {

// The words a screen reader says for the table's controls (its tiles put into words by
// TileWords): "Six four" for a tile of the hand,
// "Face-down domino 12", "Column 20, row 28: six four, lying" for a cell, "Bone yard, 14 left",
// "Your match score 15". Every word goes through the translation context kContext, so the names
// can be translated like the rest of the window.
class AccessibleNames {
public:
    static constexpr const char* kContext = "AccessibleNames";

    // A tile shown face up, as a name of its own: "Six four"; empty for nothing or a back.
    static QString Tile(const TilePicture& picture);
    // What a cell of the play field holds: "empty", "double five, upright, open on both ends"
    // (how many of the tile's sides could take a tile now, when any could).
    static QString CellContents(const std::optional<Face>& face, int openSides = 0);
    // "Column 28, row 28: double five, upright, open on both ends".
    static QString Cell(int column, int row, const std::optional<Face>& face, int openSides = 0);
    // What entering the play field tells: the cell under the cursor (`cursorCell`, as Cell says
    // it) and where the last tile laid is.
    static QString FieldEntered(const QString& cursorCell, std::optional<Board::Cell> cursor,
                                std::optional<Board::Cell> lastLaid);
    static QString FaceDown(int k);
    // The computer's slot k: "Computer's domino 3", with its tile once it is shown face up.
    static QString ComputerTile(int k, const TilePicture& picture);
    static QString BoneYard(int left);
    // The label holding a score (lblCMS, lblYMS, lblCTS, lblYTS) with the value it shows.
    static QString Score(Control label, const QString& value);

    // What the marks on a tile of the hand mean: it fits, or a hint raised it.
    static QString Fits();
    static QString HintRaised();
    // Where a hand tile would land if played now: "lands at column 27, row 28".
    static QString Landing(Board::Cell cell);
    // The chance to win the game a hand tile gives, already written as a percent: "62 % to win
    // the game".
    static QString Chance(const QString& percent);
};

}  // namespace dominoes
