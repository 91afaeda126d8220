#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "Options.h"
#include "PlacementRule.h"

namespace dominoes::ai {

// The sides of a laid tile that take a tile under a version's placement rows, worked out from
// the rows once, at compile time, into what the simulator asks: for each side, the areas of
// neighbour cells where some row holds, and for each area the kinds of laid tile (lying or
// upright, a double or not, the spinner or not) that a row lets take a tile there. Which tile
// it takes (a double or not) is left to the layouts. The rows stay the one source: the
// engine's placement reads the same ones.
class OpenSides {
public:
    constexpr OpenSides() = default;
    constexpr explicit OpenSides(RuleTable rows) {
        for (const PlacementRule& rule : rows) Add(rule);
    }

    // Whether a laid tile takes a tile on a side (0 left, 1 right, 2 above, 3 below) whose
    // neighbour cell (column, row) is free.
    bool Takes(bool lying, bool isDouble, bool isSpinner, int side, int column, int row) const {
        const unsigned kind = KindOf(lying, isDouble, isSpinner);
        const auto s = static_cast<std::size_t>(side);
        for (std::size_t i = 0; i < counts_[s]; ++i) {
            const Area& a = areas_[s][i];
            if (((a.kinds >> kind) & 1u) != 0 && column >= a.minColumn && column <= a.maxColumn &&
                row >= a.minRow && row <= a.maxRow) {
                return true;
            }
        }
        return false;
    }

    // The open sides of a version, from its rows in the table of versions.
    static const OpenSides& Of(Version version);

private:
    // More distinct cell areas on one side than any version has.
    static constexpr std::size_t kMaxAreas = 8;
    struct Area {
        std::uint8_t kinds = 0;  // bit KindOf(...) set for each kind of laid tile
        std::int8_t minColumn = 0;
        std::int8_t maxColumn = 0;
        std::int8_t minRow = 0;
        std::int8_t maxRow = 0;
    };

    static constexpr unsigned KindOf(bool lying, bool isDouble, bool isSpinner) {
        return (lying ? 1u : 0u) | (isDouble ? 2u : 0u) | (isSpinner ? 4u : 0u);
    }

    constexpr void Add(const PlacementRule& rule) {
        std::uint8_t kinds = 0;
        for (unsigned k = 0; k < 8; ++k) {
            const bool lying = (k & 1u) != 0;
            if (PlacementRule::EndHolds(rule.end, lying, !lying, (k & 2u) != 0, (k & 4u) != 0)) {
                kinds = static_cast<std::uint8_t>(kinds | (1u << k));
            }
        }
        if (kinds == 0) return;
        const auto s = static_cast<std::size_t>(rule.side);
        for (std::size_t i = 0; i < counts_[s]; ++i) {
            Area& a = areas_[s][i];
            if (a.minColumn == rule.minColumn && a.maxColumn == rule.maxColumn &&
                a.minRow == rule.minRow && a.maxRow == rule.maxRow) {
                a.kinds = static_cast<std::uint8_t>(a.kinds | kinds);
                return;
            }
        }
        // At compile time this stops the build: kMaxAreas must grow.
        if (counts_[s] == kMaxAreas) throw std::length_error("too many cell areas on one side");
        areas_[s][counts_[s]++] = Area{kinds, rule.minColumn, rule.maxColumn, rule.minRow, rule.maxRow};
    }

    std::array<std::array<Area, kMaxAreas>, 4> areas_{};
    std::array<std::uint8_t, 4> counts_{};
};

}  // namespace dominoes::ai
