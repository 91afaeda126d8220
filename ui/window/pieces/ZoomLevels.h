#pragma once

namespace dominoes {

// The tile sizes the player can choose, as a percentage of the size that fits the screen: a few
// steps from 75% to 300%, 100% being the actual size.
class ZoomLevels {
public:
    static constexpr int kActual = 100;
    static constexpr int kSmallest = 75;
    static constexpr int kLargest = 300;

    // The next step up or down; the largest and the smallest stay where they are.
    static int In(int percent);
    static int Out(int percent);
    // A percentage brought into the range.
    static int Clamp(int percent);
};

}  // namespace dominoes
