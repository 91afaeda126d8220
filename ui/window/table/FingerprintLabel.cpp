#include "FingerprintLabel.h"

#include "TableState.h"
#include "words/FairnessWords.h"

namespace dominoes {

FingerprintLabel::FingerprintLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lblFingerprint"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As tall as the status line beside it, which keeps room for two lines.
    setFixedHeight(2 * fontMetrics().lineSpacing());
    hide();
}

void FingerprintLabel::Show(const TableState& state) {
    const QString line = FairnessWords::StatusLine(state);
    if (text() == line) return;
    setText(line);
    setAccessibleName(FairnessWords::Spoken(state));
    setToolTip(FairnessWords::Whole(state));
    setVisible(!line.isEmpty());
}

}  // namespace dominoes
