#pragma once

#include "DealSeal.h"
#include "RandomSource.h"

namespace dominoes {

// Where the secret of each deal's fingerprint comes from (DealSeal.h). Never from the game's
// random source: the deal is drawn from it exactly as it always was, and taking a secret draws
// nothing from it and changes nothing of it.
//
// - FromSeed: worked out from where the random source stands when the deal begins, its seed
//   and the numbers drawn from it: the first 16 bytes of the SHA-256 of the text
//   "dominoes deal salt SEED DRAWS" (both in decimal). The same seed gives the same deals and
//   the same fingerprints, run after run (--seed N, the tests). Whoever knows the seed can
//   work out the secret, as they can work out the deal itself.
// - Fresh: 16 bytes of the system's entropy (std::random_device) at each deal, so that nothing
//   of the deal can be read out of its fingerprint. For games dealt from the clock.
class SaltSource {
public:
    static SaltSource FromSeed() { return SaltSource(false); }
    static SaltSource Fresh() { return SaltSource(true); }

    // The secret of the deal about to be drawn from `random`.
    DealSeal::Salt For(const RandomSource& random) const;
    static DealSeal::Salt Derived(const RandomSource& random);

    bool IsFresh() const { return fresh_; }

private:
    explicit SaltSource(bool fresh) : fresh_(fresh) {}
    bool fresh_;
};

}  // namespace dominoes
