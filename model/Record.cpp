#include "Record.h"

namespace dominoes::record {

namespace {
char Digit(int value) { return static_cast<char>('0' + value % 10); }

// Two digits of a board coordinate; values outside 0..99 never reach a record (the board is
// 56 cells wide) and are folded into range rather than overflowing the field.
void TwoDigits(char* out, int value) {
    if (value < 0) value = -value;
    out[0] = Digit(value / 10);
    out[1] = Digit(value);
}
}  // namespace

ShortText CellKey(int column, int row) {
    char key[5] = {};
    TwoDigits(key, column);
    TwoDigits(key + 2, row);
    return ShortText(key);
}

ShortText Make(const ShortText& laid, int column, int row) {
    return laid.Sub(0, 3) + CellKey(column, row).view();
}

}  // namespace dominoes::record
