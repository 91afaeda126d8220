/*
 * Draws a small score table with a heading line, one line for each side and a frame while it has
 * the keyboard focus. The setters store texts and look and ask for a repaint only when something
 * changed. Painting keeps no state: it works out the layout again from the widget's size, the
 * stored values and the font.
 */
#include "ScoreBoard.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

namespace dominoes {

ScoreBoard::ScoreBoard(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void ScoreBoard::SetHeadings(const QString& match, const QString& total) {
    if (match == matchHeading_ && total == totalHeading_) return;
    matchHeading_ = match;
    totalHeading_ = total;
    update();
}

void ScoreBoard::SetRows(std::vector<Row> rows) {
    if (rows == rows_) return;
    rows_ = std::move(rows);
    update();
}

void ScoreBoard::SetLook(TableStyle style, bool highContrast) {
    if (style == style_ && highContrast == highContrast_) return;
    style_ = style;
    highContrast_ = highContrast;
    update();
}

// No update() is needed, since setFont() repaints the widget itself. The size is kept in pixels
// because painting scales font().pixelSize(), which is -1 for a font set in points.
void ScoreBoard::SetFontPixels(int pixels) {
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(std::max(1, pixels));
    if (bold != font()) setFont(bold);
}

void ScoreBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ScoreBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ScoreBoard::paintEvent(QPaintEvent* /*event*/) {
    const TableLook& look = TableLook::Of(style_);
    QPainter painter(this);
    const QColor ink = highContrast_ ? QColor(Qt::black) : look.text;
    const QColor accent = highContrast_ ? QColor(Qt::black) : look.accent;
    if (highContrast_) painter.fillRect(rect(), Qt::white);
    // The lines share the height; the numbers take two columns at the right, the names the rest,
    // each drawn smaller where its words would not fit.
    const int line = height() / kLines;
    // Whole-number division leaves the spare pixels to the names: a width of 203 gives two columns
    // of 50 and 103 for the names.
    const int number = width() / 4;
    const QRect names(0, 0, width() - 2 * number, height());
    const auto cell = [&](int row, int column) {
        if (column == 0) return QRect(names.left(), row * line, names.width(), line);
        // QRect::right() is the last pixel inside the rectangle, so the + 1 starts the numbers
        // just past the names.
        return QRect(names.right() + 1 + (column - 1) * number, row * line, number, line);
    };
    const auto write = [&](const QRect& box, const QString& text, int align, const QColor& colour, bool bold) {
        QFont font = this->font();
        font.setBold(bold);
        const int needed = QFontMetrics(font).horizontalAdvance(text);
        // The 2 is the one-pixel inset at either side of the text. A 20-pixel font needing 96 in a
        // box of 50 becomes 20 * 48 / 96 = 10.
        if (needed > box.width() - 2 && box.width() > 2) font.setPixelSize(std::max(1, font.pixelSize() * (box.width() - 2) / needed));
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(box.adjusted(1, 0, -1, 0), align | Qt::AlignVCenter | Qt::TextSingleLine, text);
    };
    write(cell(0, 1), matchHeading_, Qt::AlignRight, accent, true);
    write(cell(0, 2), totalHeading_, Qt::AlignRight, accent, true);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const Row& r = rows_[i];
        // The player's side is the first row, and stands out in the accent colour.
        const QColor colour = i == 0 ? accent : ink;
        write(cell(row, 0), r.side, Qt::AlignLeft, colour, true);
        write(cell(row, 1), r.match, Qt::AlignRight, colour, i == 0);
        write(cell(row, 2), r.total, Qt::AlignRight, colour, i == 0);
    }
    if (hasFocus()) {
        const int pen = std::max(2, line / 8);
        // Inset by about half the pen, so that the black stroke stays inside the widget.
        const QRect outer = rect().adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2);
        painter.setBrush(Qt::NoBrush);
        // The white stroke is two pixels wider, leaving a light edge beside the black one.
        painter.setPen(QPen(Qt::white, pen + 2));
        painter.drawRect(outer);
        painter.setPen(QPen(Qt::black, pen));
        painter.drawRect(outer);
    }
}

}  // namespace dominoes
