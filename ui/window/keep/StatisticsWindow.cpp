/*
 * Shows the kept statistics as a table of tallies for one seating, with the ratings below, and
 * lets the player reset them. The constructor builds the widgets, then Fill() reads the numbers
 * afresh and writes the cells and the rating line; it runs again when another table is chosen and
 * after a reset. The numbers are not watched, so whoever changes them while the window is open has
 * to call Fill(). Columns follow the order of Headings(), rows come from RowOf().
 */
#include "StatisticsWindow.h"

#include "words/NumberText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "Statistics.h"
#include "words/OptionWords.h"
#include "words/SeatWords.h"
#include "words/VersionText.h"
#include "Seats.h"
#include "SkillLadder.h"
#include "Versions.h"

namespace dominoes {

namespace {

// Gives the free functions here the translation context of the class, so their texts sit beside
// those of tr(). QT_TRANSLATE_NOOP at the calls lets lupdate find the texts; n picks the plural
// form and fills %n.
QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("StatisticsWindow", text, nullptr, n); }

// The order is that of the cells built in Fill(): a column added or moved here has to be added or
// moved there too.
QStringList Headings() {
    return {Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Version")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Skill")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Played")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Won")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Lost")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Won %")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Best margin")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Average margin")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Longest streak")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Matches won")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "With hints")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "With undo")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Master's plays %")),
            Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Master's plays %, last 20"))};
}

QString Number(std::uint32_t n) { return NumberText::Locale().toString(n); }
// One decimal, so 66.67 shows as 66.7; a missing value becomes a dash, to keep it apart from a
// true 0.0.
QString Decimal(const std::optional<double>& value) {
    return value ? NumberText::Locale().toString(*value, 'f', 1) : QStringLiteral("-");
}

bool AskByBox(QWidget* parent) {
    return QMessageBox::question(parent, Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Reset Statistics")),
                                 Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Set every count back to zero?"))) ==
           QMessageBox::Yes;
}

}  // namespace

StatisticsWindow::StatisticsWindow(Statistics& statistics, QWidget* parent)
    : QDialog(parent), statistics_(statistics), confirm_(AskByBox) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(tr("Statistics"));
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    auto* tableLabel = new QLabel(tr("&Table:"), this);
    tables_ = new QComboBox(this);
    tables_->setObjectName(QStringLiteral("cboTable"));
    // The seating travels as item data, so findData() and the signal below do not depend on the
    // order or wording of the entries.
    for (const SeatingInfo& info : Seats::All()) tables_->addItem(SeatWords::TableName(info.seating), static_cast<int>(info.seating));
    tableLabel->setBuddy(tables_);
    choice->addWidget(tableLabel);
    choice->addWidget(tables_);
    choice->addStretch();
    layout->addLayout(choice);
    seating_ = statistics.TableInPlay();
    // Chosen before the signal is connected: ShowTable() would call Fill(), whose table_ and
    // ratings_ are not made yet.
    tables_->setCurrentIndex(tables_->findData(static_cast<int>(seating_)));
    connect(tables_, &QComboBox::currentIndexChanged, this,
            [this](int index) { ShowTable(static_cast<Seating>(tables_->itemData(index).toInt())); });
    table_ = new QTableWidget(kRows, static_cast<int>(Headings().size()), this);
    table_->setHorizontalHeaderLabels(Headings());
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(table_);
    auto* note = new QLabel(
        tr("A game counts when it ends, under the version and skill in force then. "
           "Games left with New are not counted. A tie is played but neither won "
           "nor lost, and ends a winning streak. Master's plays: the share of your plays, "
           "where you had a choice, that were the play the Master would have made from your "
           "seat; in all games, and in the last 20."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    ratings_ = new QLabel(this);
    ratings_->setObjectName(QStringLiteral("lblRatings"));
    ratings_->setWordWrap(true);
    layout->addWidget(ratings_);
    QStringList rungs;
    for (const Skill skill : SkillLadder::kRungs) {
        rungs << QStringLiteral("%1 %2").arg(OptionWords::SkillName(skill), Number(SkillLadder::Rating(skill)));
    }
    // Between equal ratings the expected score is one half, so a win earns half the factor: a
    // factor of 32 would show 16 points.
    auto* ratingNote = new QLabel(
        tr("Your rating moves after every match of two players against the rating of the skill "
           "you played (%1). It starts at %2; a win against a skill rated like you adds %3 points.")
            .arg(rungs.join(QStringLiteral(", ")), Number(SkillLadder::kStartRating),
                 Number(GameStatistics::kRatingFactor / 2)),
        this);
    ratingNote->setObjectName(QStringLiteral("lblRatingNote"));
    ratingNote->setWordWrap(true);
    layout->addWidget(ratingNote);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    reset_ = buttons->addButton(tr("&Reset..."), QDialogButtonBox::ResetRole);
    reset_->setObjectName(QStringLiteral("cmdReset"));
    connect(reset_, &QPushButton::clicked, this, &StatisticsWindow::AskReset);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Filled before the columns are measured, as their widths come from the cell texts and the
    // window's width from the columns. Choosing another table later leaves both as they are.
    Fill();
    table_->resizeColumnsToContents();
    resize(table_->horizontalHeader()->length() + 60, 420);
}

void StatisticsWindow::ShowTable(Seating seating) {
    seating_ = seating;
    const int index = tables_->findData(static_cast<int>(seating));
    // Changing the choice emits the signal that calls this method again; by then the index
    // matches, so the inner call just fills the table.
    if (tables_->currentIndex() != index) tables_->setCurrentIndex(index);
    Fill();
}

void StatisticsWindow::Fill() {
    const GameStatistics& numbers = statistics_.Numbers();
    for (const VersionInfo& v : Versions::All()) {
        for (const Skill skill : SkillLadder::kRungs) {
            const GameStatistics::Tally& t = numbers.Of(seating_, v.version, skill);
            // Without a win there is no best margin, so a dash is shown instead of the stored
            // number.
            const QStringList cells = {VersionText::Name(v),
                                       OptionWords::SkillName(skill),
                                       Number(t.played),
                                       Number(t.won),
                                       Number(t.lost),
                                       Decimal(t.WinPercent()),
                                       t.won ? Number(t.bestMargin) : QStringLiteral("-"),
                                       Decimal(t.AverageMargin()),
                                       Number(t.longestStreak),
                                       Number(t.matchesWon),
                                       Number(t.withHints),
                                       Number(t.withUndo),
                                       Decimal(t.plays.MatchedPercent()),
                                       Decimal(t.RecentPlays().MatchedPercent())};
            for (int c = 0; c < cells.size(); ++c) {
                table_->setItem(RowOf(v.version, skill), c, new QTableWidgetItem(cells[c]));
            }
        }
    }
    ratings_->setText(RatingText());
}

int StatisticsWindow::RowOf(Version version, Skill skill) {
    // Slots have to differ between versions, or their rows would overwrite each other. With three
    // skills, slot 2 and rung 1 would give row 2 * 3 + 1 = 7.
    return Versions::Of(version).statisticsSlot * GameStatistics::kSkills + SkillLadder::Rung(skill);
}

QString StatisticsWindow::RatingText() const {
    const GameStatistics& numbers = statistics_.Numbers();
    QStringList parts;
    for (const VersionInfo& v : Versions::All()) {
        const GameStatistics::Rating& r = numbers.RatingOf(v.version);
        // The translation fills %n and picks the plural form for the count; %1 and %2 are then
        // replaced together, so a percent sign in a name is not taken for a marker. Ratings are
        // rounded to whole points, 1512.5 to 1513.
        parts << Tr(QT_TRANSLATE_N_NOOP("StatisticsWindow", "%1 %2 (%n matches)"), static_cast<int>(r.matches))
                     .arg(VersionText::Name(v), NumberText::Locale().toString(std::lround(r.Value())));
    }
    return Tr(QT_TRANSLATE_NOOP("StatisticsWindow", "Your rating: %1.")).arg(parts.join(QStringLiteral(" · ")));
}

QString StatisticsWindow::Cell(int row, const QString& heading) const {
    // The heading is compared in the language shown; an unknown one gives -1 and, like a row
    // without an item, an empty text.
    const int column = static_cast<int>(Headings().indexOf(heading));
    const QTableWidgetItem* item = column < 0 ? nullptr : table_->item(row, column);
    return item != nullptr ? item->text() : QString();
}

void StatisticsWindow::AskReset() {
    if (!confirm_(this)) return;
    // Reset() comes first, so that Fill() shows the zeros and those who hear wasReset() find the
    // numbers and the window in step.
    statistics_.Reset();
    Fill();
    emit wasReset();
}

}  // namespace dominoes
