#pragma once

#include <array>
#include <cstdint>

#include "LaidBoard.h"

namespace dominoes::ai {

// The open ends of a Big Six layout for the simulator: one line along the centre row and, once
// the first double (the spinner) is laid, one line across it, so four arms: left, right, up and
// down. Each arm keeps the pip it takes and the value its end shows to the fives count (both
// halves of a double, else the outer pip; nothing for an up or down arm without a tile), so the
// count after every play is the engine's. The arms never meet: the layout is exact. The layout
// of shape Spinner (VersionInfo).
class BigSixLayout {
public:
    static constexpr bool kCountsFives = true;
    enum Arm : std::uint8_t { kLeftArm = 0, kRightArm = 1, kUpArm = 2, kDownArm = 3 };

    void Read(const LaidBoard& ledger);

    std::uint8_t OpenPips() const { return openPips_; }
    int EndCount() const { return hasSpinner_ ? 4 : 2; }
    int EndPip(int end) const { return arms_[static_cast<std::size_t>(end)].pip; }
    // Ends of one laid tile (the centre tile alone, or the spinner) are tried left, right, up,
    // down: a tile goes to the first of them with its pip.
    bool Leads(int end) const {
        for (int i = 0; i < end; ++i) {
            if (arms_[static_cast<std::size_t>(i)].target == arms_[static_cast<std::size_t>(end)].target &&
                arms_[static_cast<std::size_t>(i)].pip == arms_[static_cast<std::size_t>(end)].pip) {
                return false;
            }
        }
        return true;
    }
    int EndTarget(int end) const { return arms_[static_cast<std::size_t>(end)].target; }

    // The whole state in one number (for the endgame solver's keys): equal numbers, equal layouts.
    std::uint64_t StateKey() const {
        std::uint64_t key = 0;
        for (const ArmEnd& a : arms_) key = key << 12 | std::uint64_t{a.pip} | std::uint64_t{a.value} << 3 | std::uint64_t{a.target} << 7;
        return key << 7 | std::uint64_t{centreValue_} << 2 | std::uint64_t{centreAlone_} << 1 | std::uint64_t{hasSpinner_};
    }

    // The sum of the four arm ends, as the fives count adds them.
    int EndSum() const;
    // Lays a tile at an arm end that takes one of its pips; returns the fives points it scores.
    int Play(int tile, int end);
    // The points that play would score, the layout unchanged.
    int PointsIf(int tile, int end) const {
        BigSixLayout copy = *this;
        return copy.Play(tile, end);
    }

private:
    struct ArmEnd {
        std::uint8_t pip;
        std::uint8_t value;
        std::uint8_t target;
    };
    void Recount();

    std::array<ArmEnd, 4> arms_{};
    std::uint8_t centreValue_ = 0;  // the centre tile alone: a double once, else both pips
    bool centreAlone_ = true;
    bool hasSpinner_ = false;
    std::uint8_t openPips_ = 0;
};

}  // namespace dominoes::ai
