#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "TableStyle.h"

namespace dominoes {

// The scores of every side at a table of more than two seats, as a small table: a heading row
// (the match, the game's total), then a row for each side, the player's own first. The match
// column holds the count points of the match running until it is scored, as the two-seat panel
// does. The keyboard reaches it; a screen reader reads its name (set by whoever fills it in).
class ScoreBoard : public QWidget {
    Q_OBJECT

public:
    struct Row {
        QString side;
        QString match;
        QString total;
        bool operator==(const Row&) const = default;
    };

    explicit ScoreBoard(QWidget* parent = nullptr);

    void SetHeadings(const QString& match, const QString& total);
    void SetRows(std::vector<Row> rows);
    const std::vector<Row>& Rows() const { return rows_; }
    void SetLook(TableStyle style, bool highContrast);
    void SetFontPixels(int pixels);
    // Rows of text the board holds at most (a heading and four sides).
    static constexpr int kLines = 5;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString matchHeading_;
    QString totalHeading_;
    std::vector<Row> rows_;
    TableStyle style_ = TableStyle::Classic;
    bool highContrast_ = false;
};

}  // namespace dominoes
