/*
 * Fills and searches the entries in order from 1; index 0 is never used, which frees it to mean
 * "not found".
 */
#include "Ledger.h"

namespace dominoes {

void Ledger::Add(Entries& entries, const LaidTile& laid, bool keepSpinnerEntry) {
    // A non-double skips entry 1 even while it is free: 5-3 laid first goes into entry 2, and a
    // later double takes entry 1.
    const int first = keepSpinnerEntry && !laid.face.IsDouble() ? 2 : 1;
    for (int i = first; i <= 28; ++i) {
        std::optional<LaidTile>& entry = entries[static_cast<std::size_t>(i)];
        if (!entry) {
            entry = laid;
            return;
        }
    }
}

int Ledger::EntryAt(const Entries& entries, int column, int row) {
    for (int i = 1; i <= 28; ++i) {
        const std::optional<LaidTile>& entry = entries[static_cast<std::size_t>(i)];
        if (entry && entry->cell.column == column && entry->cell.row == row) return i;
    }
    return 0;
}

const LaidTile* Ledger::At(const Entries& entries, int column, int row) {
    const int i = EntryAt(entries, column, row);
    return i == 0 ? nullptr : &*entries[static_cast<std::size_t>(i)];
}

}  // namespace dominoes
