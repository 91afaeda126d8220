#pragma once

#include <QColor>
#include <array>
#include <optional>

namespace dominoes {

// How the table looks: Classic (the white table with its grid, the default), Felt (a green
// cloth, no grid lines, tiles that butt against each other with a soft shadow) or Dark (for
// dark desktops). The style changes colours and the finish of the tiles, never where anything
// is or what it does, but for the classic table's split hand.
enum class TableStyle { Classic, Felt, Dark };

// The colours and the finish of one style.
struct TableLook {
    QColor page;   // the table around the controls
    QColor field;  // the play field under the tiles
    // The lines between the cells of the play field; none for a field without lines.
    std::optional<QColor> gridLine = std::nullopt;
    // The line round the play field; none for the desktop's own.
    std::optional<QColor> fieldFrame = std::nullopt;
    QColor text;        // the captions
    QColor accent;      // the headings, the scores and the prompt
    // Behind the prompt and the face-down tiles; none for the desktop's own button colour.
    std::optional<QColor> panel = std::nullopt;
    // The marks on the tiles: the line, and the halo that keeps it clear of what lies under it.
    QColor markInk;
    QColor markHalo;
    // Tiles fill their cells edge to edge, so that the tiles of a line butt against each other.
    bool flushTiles = false;
    // A soft shadow under each tile of the play field.
    bool shadows = false;
    // The face-down tiles are shaped like dominoes (twice as tall as wide); else square.
    bool dominoBacks = false;
    // The hand lies in one row, its caption after it, rather than split by its caption; the
    // status line and the message boxes take the table's colours; the field fitted to the
    // layout shows no scroll bars (it is panned by dragging).
    bool tableDress = false;

    static const TableLook& Of(TableStyle style);
};

// Every style, in the order the menu offers them.
inline constexpr std::array<TableStyle, 3> kTableStyles = {TableStyle::Classic, TableStyle::Felt,
                                                          TableStyle::Dark};

}  // namespace dominoes
