/*
 * Tracks just the two ends of one line: Read takes them from the ledger, Play replaces one, and
 * both refresh the mask of open pips through Recount.
 */
#include "EndToEndLayout.h"

#include "Tiles.h"

namespace dominoes::ai {

void EndToEndLayout::Read(const LaidBoard& ledger) {
    std::array<OpenEnd, LaidBoard::kMaxEnds> open{};
    const int n = ledger.OpenEnds(open);
    for (std::size_t i = 0; i < 2; ++i) {
        ends_[i] = static_cast<int>(i) < n ? End{open[i].pip, open[i].target} : End{tiles::kNoPip, 0};
    }
    Recount();
}

void EndToEndLayout::Recount() {
    std::uint8_t pips = 0;
    for (const End& e : ends_) {
        if (e.pip != tiles::kNoPip) pips |= static_cast<std::uint8_t>(1u << e.pip);
    }
    openPips_ = pips;
}

int EndToEndLayout::Play(int tile, int end) {
    End& e = ends_[static_cast<std::size_t>(end)];
    // Laying 3-5 on an end that shows 3 leaves 5; a double leaves the pip unchanged.
    e = End{static_cast<std::uint8_t>(tiles::OtherPip(tile, e.pip)), static_cast<std::uint8_t>(tile)};
    Recount();
    return 0;
}

}  // namespace dominoes::ai
