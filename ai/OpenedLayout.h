#pragma once

#include <cstdint>

#include "LaidBoard.h"
#include "Tiles.h"
#include "Versions.h"

namespace dominoes::ai {

// The layout with one tile laid in the centre, as the openings lay it: a double upright where
// doubles branch, every other tile (and a double where doubles lie in line) lying.
template <class Layout>
Layout OpenedLayout(Version version, int tile) {
    const bool dbl = tiles::IsDouble(tile);
    const Face face{static_cast<std::uint8_t>(tiles::High(tile)), static_cast<std::uint8_t>(tiles::Low(tile)),
                    !(dbl && !Versions::Of(version).doublesInLine)};
    LaidBoard ledger(version);
    ledger.Add(face, LaidBoard::kCentre, LaidBoard::kCentre);
    Layout layout;
    layout.Read(ledger);
    return layout;
}

}  // namespace dominoes::ai
