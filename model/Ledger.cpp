#include "Ledger.h"

#include "Record.h"
#include "TileName.h"

namespace dominoes {

void Ledger::Add(Entries& entries, const ShortText& laid, int column, int row,
                 bool keepSpinnerEntry) {
    const int first = keepSpinnerEntry && !tile::IsDouble(laid) ? 2 : 1;
    const ShortText rec = record::Make(laid, column, row);
    for (int i = first; i <= 28; ++i) {
        if (entries[i] == kNA) {
            entries[i] = rec;
            return;
        }
    }
}

int Ledger::EntryWithKey(const Entries& entries, const ShortText& key) {
    for (int i = 1; i <= 28; ++i) {
        if (!(entries[i] == kNA) && record::HasKey(entries[i], key)) return i;
    }
    return 0;
}

int Ledger::EntryAt(const Entries& entries, int column, int row) {
    return EntryWithKey(entries, record::CellKey(column, row));
}

const ShortText* Ledger::RecordAt(const Entries& entries, int column, int row) {
    const int i = EntryAt(entries, column, row);
    return i == 0 ? nullptr : &entries[i];
}

}  // namespace dominoes
