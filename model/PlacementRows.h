#pragma once

#include <array>

#include "PlacementRule.h"

// The placement rows of every version, in the order they are tried. Each version's entry in
// the table of versions (Versions.h) names its rows; the engine's placement and the Master's
// simulator both read them from there.
namespace dominoes::placement {

namespace rows {
using R = PlacementRule;
using S = R::Side;
using E = R::EndTile;
using T = R::Tile;
using O = R::Order;
inline constexpr bool kLying = true;
inline constexpr bool kUpright = false;

// Under the Classic rules a lying tile takes tiles on its left and right, an upright tile above
// and below, and every double on all four sides. A tile laid left or right lies, one laid above
// or below stands, except a double, which is laid across the line.
inline constexpr std::array kClassic = {
    R{S::Left, E::Lying, T::Double, O::MatchFirst, kUpright},
    R{S::Left, E::Lying, T::NotDouble, O::OtherFirst, kLying},
    R{S::Left, E::UprightDouble, T::Any, O::OtherFirst, kLying},
    R{S::Right, E::Lying, T::Double, O::MatchFirst, kUpright},
    R{S::Right, E::Lying, T::NotDouble, O::MatchFirst, kLying},
    R{S::Right, E::UprightDouble, T::Any, O::MatchFirst, kLying},
    R{S::Above, E::LyingDouble, T::Any, O::OtherFirst, kUpright},
    R{S::Above, E::Upright, T::NotDouble, O::OtherFirst, kUpright},
    R{S::Above, E::Upright, T::Double, O::MatchFirst, kLying},
    R{S::Below, E::LyingDouble, T::Any, O::MatchFirst, kUpright},
    R{S::Below, E::Upright, T::NotDouble, O::MatchFirst, kUpright},
    R{S::Below, E::Upright, T::Double, O::MatchFirst, kLying},
};

// Big Six: only the spinner (the first double of the match) branches four ways; other doubles
// continue the line they were laid across, and no double takes a double.
inline constexpr std::array kBigSix = {
    R{S::Left, E::LyingNotDouble, T::Double, O::MatchFirst, kUpright},
    R{S::Left, E::LyingNotDouble, T::NotDouble, O::OtherFirst, kLying},
    R{S::Left, E::UprightDouble, T::NotDouble, O::OtherFirst, kLying},
    R{S::Right, E::LyingNotDouble, T::Double, O::MatchFirst, kUpright},
    R{S::Right, E::LyingNotDouble, T::NotDouble, O::MatchFirst, kLying},
    R{S::Right, E::UprightDouble, T::NotDouble, O::MatchFirst, kLying},
    R{S::Above, E::LyingDouble, T::NotDouble, O::OtherFirst, kUpright},
    R{S::Above, E::Spinner, T::NotDouble, O::OtherFirst, kUpright},
    R{S::Above, E::UprightNotDouble, T::Double, O::MatchFirst, kLying},
    R{S::Above, E::UprightNotDouble, T::NotDouble, O::OtherFirst, kUpright},
    R{S::Below, E::LyingDouble, T::NotDouble, O::MatchFirst, kUpright},
    R{S::Below, E::Spinner, T::NotDouble, O::MatchFirst, kUpright},
    R{S::Below, E::UprightNotDouble, T::Double, O::MatchFirst, kLying},
    R{S::Below, E::UprightNotDouble, T::NotDouble, O::MatchFirst, kUpright},
};

// End to End follows one track: from the centre left along row 28, up column 20, right along
// row 26; and right along row 28, down column 36, left along row 30. Only the position of the
// probed cell and the side pip decide; the open pip always faces the way the branch grows.
inline constexpr std::array kEndToEnd = {
    R{S::Left, E::Any, T::Any, O::OtherFirst, kLying, 21, 55, 28, 28},
    R{S::Left, E::Any, T::Any, O::OtherFirst, kUpright, 20, 20, 28, 28},
    R{S::Left, E::Any, T::Any, O::OtherFirst, kLying, 0, 35, 30, 30},
    R{S::Right, E::Any, T::Any, O::MatchFirst, kLying, 0, 35, 28, 28},
    R{S::Right, E::Any, T::Any, O::MatchFirst, kUpright, 36, 36, 28, 28},
    R{S::Right, E::Any, T::Any, O::MatchFirst, kLying, 21, 55, 26, 26},
    R{S::Above, E::Any, T::Any, O::OtherFirst, kUpright, 20, 20, 27, 27},
    R{S::Above, E::Any, T::Any, O::MatchFirst, kLying, 20, 20, 26, 26},
    R{S::Below, E::Any, T::Any, O::MatchFirst, kUpright, 36, 36, 29, 29},
    R{S::Below, E::Any, T::Any, O::OtherFirst, kLying, 36, 36, 30, 30},
};
}  // namespace rows

using rows::kBigSix;
using rows::kClassic;
using rows::kEndToEnd;

}  // namespace dominoes::placement
