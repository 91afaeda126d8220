#pragma once

#include <string>

#include "TableState.h"

namespace dominoes {

// The answer to `fairness`: the fingerprint of the deal in play, fixed before its first pick,
// and once a match of the run has ended, what the last one's fingerprint committed to:
//
//     {"event":"fairness","commitment":HEX}
//     {"event":"fairness","commitment":HEX,"previous":{"commitment":HEX,"seed":S,"deal":[...]}}
//
// HEX: the 64 hexadecimal digits of the SHA-256; S: the deal's text that was hashed (its
// secret and its order, DealSeal.h), which `dominoes --verify-deal HEX S` checks; deal: the 28
// tile names in the order they lay face down, position 1 first.
class FairnessLine {
public:
    static std::string Write(const TableState& state);
};

}  // namespace dominoes
