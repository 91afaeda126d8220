#pragma once

class QLabel;

namespace dominoes {

class TableControls;

// The sizes the table's captions are drawn at: a caption wider than its label smaller rather
// than cut off, and the captions of one kind (the two score headings, the four score names) at
// one size, the smallest any of them needed.
class CaptionFonts {
public:
    // The size a label was laid out with, before any fitting.
    static void NoteDesign(QLabel& label);
    static void Fit(QLabel& label);
    static void MatchSiblings(const TableControls& controls);
};

}  // namespace dominoes
