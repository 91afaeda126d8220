#include "TableStyle.h"

namespace dominoes {

namespace {

// The documented white table: what the window has always looked like.
TableLook ClassicLook() {
    TableLook look;
    look.page = Qt::white;
    look.field = Qt::white;
    look.gridLine = QColor(0xc8, 0xc8, 0xc8);
    look.fieldFrame = Qt::black;
    look.text = Qt::black;
    look.accent = Qt::blue;
    look.markInk = QColor(0x10, 0x10, 0x40);
    look.markHalo = Qt::white;
    return look;
}

// A green baize: cream captions and gold headings, readable on the cloth (each at least 4.5 to
// 1 against it), gold marks over a dark halo.
TableLook FeltLook() {
    TableLook look;
    look.page = QColor(0x1e, 0x5c, 0x3a);
    look.field = QColor(0x23, 0x6b, 0x44);
    look.fieldFrame = QColor(0x10, 0x36, 0x22);
    look.text = QColor(0xf6, 0xf0, 0xdc);
    look.accent = QColor(0xff, 0xd7, 0x6e);
    look.panel = QColor(0x17, 0x4a, 0x2e);
    look.markInk = QColor(0xff, 0xe0, 0x82);
    look.markHalo = QColor(0x0b, 0x26, 0x17);
    look.flushTiles = true;
    look.shadows = true;
    look.dominoBacks = true;
    return look;
}

// Dim greys for a dark desktop, with faint grid lines and light captions.
TableLook DarkLook() {
    TableLook look;
    look.page = QColor(0x20, 0x21, 0x24);
    look.field = QColor(0x2a, 0x2b, 0x2f);
    look.gridLine = QColor(0x3d, 0x40, 0x46);
    look.fieldFrame = QColor(0x5f, 0x63, 0x68);
    look.text = QColor(0xe8, 0xea, 0xed);
    look.accent = QColor(0x8a, 0xb4, 0xf8);
    look.panel = QColor(0x30, 0x31, 0x36);
    look.markInk = QColor(0xfd, 0xd6, 0x63);
    look.markHalo = QColor(0x10, 0x10, 0x12);
    look.shadows = true;
    look.dominoBacks = true;
    return look;
}

}  // namespace

const TableLook& TableLook::Of(TableStyle style) {
    static const TableLook classic = ClassicLook();
    static const TableLook felt = FeltLook();
    static const TableLook dark = DarkLook();
    switch (style) {
        case TableStyle::Felt:
            return felt;
        case TableStyle::Dark:
            return dark;
        case TableStyle::Classic:
            break;
    }
    return classic;
}

}  // namespace dominoes
