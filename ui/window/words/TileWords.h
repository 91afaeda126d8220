#pragma once

#include <QString>

#include "Tile.h"

namespace dominoes {

// The one place that puts a tile into words: short for the status line and the review ("6-4"),
// spoken for a screen reader ("six four", "double five").
class TileWords {
public:
    // A tile by its pips, the high pip first: "6-4".
    static QString Short(Tile tile);
    // A laid tile by its pips as laid: "5-6".
    static QString Short(Face face);
    // A tile by its pips in the order shown: "six four", "double five".
    static QString Spoken(Face face);
    static QString Spoken(Tile tile) { return Spoken(Face::Upright(tile)); }
    // "blank", "one" ... "six"; empty for anything else.
    static QString Pips(int pips);
};

}  // namespace dominoes
