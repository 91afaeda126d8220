#include "TableStyle.h"

namespace dominoes {

const TableLook& TableLook::Of(TableStyle style) {
    // The documented white table: what the window has always looked like.
    static const TableLook classic{.page = Qt::white,
                                   .field = Qt::white,
                                   .gridLine = QColor(0xc8, 0xc8, 0xc8),
                                   .text = Qt::black,
                                   .accent = Qt::blue,
                                   .markInk = QColor(0x10, 0x10, 0x40),
                                   .markHalo = Qt::white};
    // A green baize: cream captions and gold headings, readable on the cloth (each at least
    // 4.5 to 1 against it), gold marks over a dark halo; no grid lines, tiles that butt against
    // each other with a soft shadow, face-down tiles shaped like dominoes.
    static const TableLook felt{.page = QColor(0x1e, 0x5c, 0x3a),
                                .field = QColor(0x23, 0x6b, 0x44),
                                .fieldFrame = QColor(0x10, 0x36, 0x22),
                                .text = QColor(0xf6, 0xf0, 0xdc),
                                .accent = QColor(0xff, 0xd7, 0x6e),
                                .panel = QColor(0x17, 0x4a, 0x2e),
                                .markInk = QColor(0xff, 0xe0, 0x82),
                                .markHalo = QColor(0x0b, 0x26, 0x17),
                                .flushTiles = true,
                                .shadows = true,
                                .dominoBacks = true,
                                .tableDress = true};
    // Dim greys for a dark desktop, with faint grid lines and light captions.
    static const TableLook dark{.page = QColor(0x20, 0x21, 0x24),
                                .field = QColor(0x2a, 0x2b, 0x2f),
                                .gridLine = QColor(0x3d, 0x40, 0x46),
                                .fieldFrame = QColor(0x5f, 0x63, 0x68),
                                .text = QColor(0xe8, 0xea, 0xed),
                                .accent = QColor(0x8a, 0xb4, 0xf8),
                                .panel = QColor(0x30, 0x31, 0x36),
                                .markInk = QColor(0xfd, 0xd6, 0x63),
                                .markHalo = QColor(0x10, 0x10, 0x12),
                                .shadows = true,
                                .dominoBacks = true,
                                .tableDress = true};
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
