#pragma once

#include <array>
#include <cstdint>

#include "LaidBoard.h"

namespace dominoes::ai {

// The open ends of an End to End layout for the simulator: one line with two ends. The track on
// the board always has room for the whole set, so only the two pips matter: the layout is exact.
// The layout of shape Line (VersionInfo); its two ends are read under the ledger's version's rows.
class EndToEndLayout {
public:
    static constexpr bool kCountsFives = false;

    void Read(const LaidBoard& ledger);

    std::uint8_t OpenPips() const { return openPips_; }
    int EndCount() const { return 2; }
    int EndPip(int end) const { return ends_[static_cast<std::size_t>(end)].pip; }
    // While the opening tile is alone both ends are its sides: the left one is tried first.
    bool Leads(int end) const {
        return end == 0 || ends_[0].target != ends_[1].target || ends_[0].pip != ends_[1].pip;
    }
    int EndTarget(int end) const { return ends_[static_cast<std::size_t>(end)].target; }

    // The state in one number (for the endgame solver's keys), the same for the two ends swapped:
    // the line plays alike from either end, so both states have the same worth.
    std::uint64_t StateKey() const {
        const unsigned a = ends_[0].pip | static_cast<unsigned>(ends_[0].target) << 3;
        const unsigned b = ends_[1].pip | static_cast<unsigned>(ends_[1].target) << 3;
        return a < b ? a << 8 | b : b << 8 | a;
    }

    int Play(int tile, int end);
    int PointsIf(int, int) const { return 0; }

private:
    struct End {
        std::uint8_t pip;
        std::uint8_t target;
    };
    void Recount();

    std::array<End, 2> ends_{};
    std::uint8_t openPips_ = 0;
};

}  // namespace dominoes::ai
