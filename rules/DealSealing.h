#pragma once

#include "DealSeal.h"
#include "TableState.h"

namespace dominoes {

// The deal's fingerprint at the two moments that matter: the load of a table window seals the
// tiles just shuffled onto the face-down positions, before anything is picked; the end of the
// match reveals what the seal committed to (DealSeal.h).
class DealSealing {
public:
    static void Seal(TableState& state, const DealSeal::Salt& salt) {
        state.Seal = DealSeal::Of(salt, state.Order());
    }
    // A deal without a seal (kept by a version that made none) reveals nothing.
    static void Reveal(TableState& state) {
        if (state.Seal) state.Revealed = RevealedDeal{*state.Seal, state.Order()};
    }
};

}  // namespace dominoes
