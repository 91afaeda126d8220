#include "Ledger.h"

namespace dominoes {

void Ledger::Add(Entries& entries, const LaidTile& laid, bool keepSpinnerEntry) {
    const int first = keepSpinnerEntry && !laid.face.IsDouble() ? 2 : 1;
    for (int i = first; i <= 28; ++i) {
        std::optional<LaidTile>& entry = entries[static_cast<std::size_t>(i)];
        if (!entry) {
            // Field by field: the tile just laid is put together from its parts where it is
            // handed in, and a copy whole would read it back in wider pieces than were written.
            LaidTile& kept = entry.emplace();
            kept.face.first = laid.face.first;
            kept.face.second = laid.face.second;
            kept.face.lying = laid.face.lying;
            kept.cell.column = laid.cell.column;
            kept.cell.row = laid.cell.row;
            if (laid.against) kept.against = Board::Cell{laid.against->column, laid.against->row};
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
