/*
 * Shrinks label fonts until their captions fit, then evens them out within a group. NoteDesign has
 * to run while a label still has its design font, Fit works from that noted size, and
 * MatchSiblings comes last, since a later Fit would set sizes apart again.
 */
#include "CaptionFonts.h"

#include <QLabel>
#include <algorithm>
#include <initializer_list>

#include "Controls.h"
#include "pieces/TableControls.h"

namespace dominoes {

void CaptionFonts::NoteDesign(QLabel& label) { label.setProperty("designPixels", label.font().pixelSize()); }

void CaptionFonts::Fit(QLabel& label) {
    // A label never noted reads as 0, and a font sized in points was noted as -1; both are left
    // alone.
    const int design = label.property("designPixels").toInt();
    if (design <= 0) return;
    QFont font = label.font();
    // Measuring starts from the design size, not the current one, so a shorter caption gets its
    // full size back.
    font.setPixelSize(design);
    const int needed = QFontMetrics(font).horizontalAdvance(label.text());
    const int room = label.width() - 2;
    if (needed > room && room > 0) {
        // With design 20, room 90 and needed 120 this gives 15.
        font.setPixelSize(std::max(1, design * room / needed));
    }
    if (font != label.font()) label.setFont(font);
}

void CaptionFonts::MatchSiblings(const TableControls& controls) {
    const std::initializer_list<Control> headings = {Control::lblMatch, Control::lblTotal};
    const std::initializer_list<Control> names = {Control::lblCompMS, Control::lblYourMS,
                                                  Control::lblCompTS, Control::lblYourTS};
    for (const auto& group : {headings, names}) {
        int smallest = 0;
        // Zero means no label has been measured yet.
        for (const Control c : group) {
            const int pixels = controls.Label(c)->font().pixelSize();
            smallest = smallest == 0 ? pixels : std::min(smallest, pixels);
        }
        for (const Control c : group) {
            QLabel* label = controls.Label(c);
            if (label->font().pixelSize() == smallest) continue;
            QFont font = label->font();
            font.setPixelSize(smallest);
            label->setFont(font);
        }
    }
}

}  // namespace dominoes
