#pragma once

#include <QString>

#include "TableState.h"

namespace dominoes {

// The words of the deal's fingerprint (DealSeal.h): the short line of the status area, the
// whole fingerprint and the deal revealed after its match, how to check it, and what the
// fingerprint proves and what it does not.
class FairnessWords {
public:
    // "Deal 3fa91c0e7b2d": the short fingerprint of the deal in play; empty when it has none.
    static QString StatusLine(const TableState& state);
    // The same for a screen reader, and its tooltip: the whole fingerprint.
    static QString Spoken(const TableState& state);
    static QString Whole(const TableState& state);
    // The review: the short fingerprint of the match reviewed, or nothing.
    static QString ReviewLine(const TableState& ended);
    // What a deal of the last match that ended reveals, and the commands that check it (as
    // typed in a terminal; the same in every language).
    static QString VerifyCommand(const RevealedDeal& deal);
    static QString HashCommand(const RevealedDeal& deal);
    // What the fingerprint proves, and what it does not.
    static QString Explanation();
    // The deal in play has no fingerprint (a game kept by an earlier version); no match has
    // ended yet.
    static QString NoFingerprint();
    static QString NothingRevealed();
};

}  // namespace dominoes
