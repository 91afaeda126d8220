#pragma once

#include <QDialog>
#include <functional>

#include "GameStatistics.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace dominoes {

class Statistics;

// The Statistics window of the Game menu: for the table chosen above it (two players, three,
// four or partners; the one in play when the window opens), one row for each version and skill
// with the games played, won and lost, the share won, the best and average winning margins, the
// longest winning streak, the matches won and the games that used a hint or an undo; a note on
// what counts; the player's rating in each version and how it moves; Reset (after a
// confirmation) and Close.
class StatisticsWindow : public QDialog {
    Q_OBJECT

public:
    // Asked before Reset; true to go on. By default a question box.
    using Confirm = std::function<bool(QWidget* parent)>;

    StatisticsWindow(Statistics& statistics, QWidget* parent = nullptr);

    // Shows the numbers as they are now, of the table chosen.
    void Fill();
    // Shows the tallies of another table.
    void ShowTable(Seating seating);
    Seating TableShown() const { return seating_; }
    QComboBox* TableChoice() const { return tables_; }
    void SetConfirm(Confirm confirm) { confirm_ = std::move(confirm); }

    QTableWidget* Table() const { return table_; }
    QPushButton* ResetButton() const { return reset_; }
    // The text of a cell: the row of a version and skill, the column by its heading.
    QString Cell(int row, const QString& heading) const;

    // A row for each version (in the order of their statistics slots) and skill (from the
    // weakest, SkillLadder).
    static constexpr int kRows = GameStatistics::kTallies;
    static int RowOf(Version version, Skill skill);
    // The player's rating in each version, under the table.
    QString RatingText() const;
    QLabel* Ratings() const { return ratings_; }

signals:
    // The counts went back to zero (and were written, or tried to be).
    void wasReset();

private:
    void AskReset();

    Statistics& statistics_;
    QTableWidget* table_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* ratings_ = nullptr;
    QComboBox* tables_ = nullptr;
    Seating seating_ = Seating::Two;
    Confirm confirm_;
};

}  // namespace dominoes
