/*
 * Steps through a recorded match and adds the Master's verdict on the player's plays as the
 * verdicts come in. The constructor builds the widgets, turns the plays that can be weighed into
 * jobs, shows the first move and then starts the weighing on another thread. Show puts one move on
 * the screen, from the list, the buttons or the keys, while Take brings in one verdict at a time
 * on the window's thread. Both write their texts from the same state: at_, verdicts_, judged_ and
 * summary_.
 */
#include "ReviewWindow.h"

#include "pieces/FieldOpenEnds.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "words/AccessibleNames.h"
#include "words/FairnessWords.h"
#include "words/NumberText.h"
#include "pieces/PlayFieldView.h"
#include "ReviewWords.h"
#include "words/SeatWords.h"
#include "words/TileWords.h"
#include "Seats.h"
#include "pieces/TilePictures.h"

namespace dominoes {

namespace {

// The progress bar shows only when the weighing takes longer than this.
constexpr int kQuietMs = 500;
// A tile of a hand, in pixels.
const QSize kHandTile(24, 46);

QString Percent(double chance) { return NumberText::Percent(chance); }

// Points of chance, whole.
int Rounded(double points) { return static_cast<int>(std::lround(points)); }

// The tiles of a hand, in slot order.
std::vector<Tile> HandOf(const TableState& table, Seat seat) {
    std::vector<Tile> tiles;
    // A slot may be empty. Such slots are left out, so the tiles drawn close up and their
    // positions are no longer slot numbers.
    for (const auto& tile : table.Of(seat).Hand) {
        if (tile) tiles.push_back(*tile);
    }
    return tiles;
}

}  // namespace

// The order of the steps matters. Build makes the labels and the list that the later steps fill,
// verdicts_ and judged_ need their full size before a list line or an opinion reads them, and
// jobs_ must be complete before the summary counts it.
ReviewWindow::ReviewWindow(MatchRecord record, TilePictures& pictures, ai::SearchSettings settings,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), record_(std::move(record)), pictures_(pictures) {
    setObjectName(QStringLiteral("frmReview"));
    setWindowTitle(tr("Review Match"));
    setAccessibleName(tr("Review Match"));
    Build();
    verdicts_.resize(record_.moves.size());
    judged_.resize(record_.moves.size(), false);
    for (std::size_t i = 0; i < record_.moves.size(); ++i) {
        const RecordedMove& move = record_.moves[i];
        const auto* laid = std::get_if<TileLaid>(&move.event);
        // Weighed are the player's own plays, except an opening, and only with the table they were
        // chosen on. Everything else is marked as judged at once, so that it does not look like a
        // play still waiting for its verdict.
        if (laid == nullptr || laid->seat != Seat::Player || laid->opening || !move.before) {
            judged_[i] = true;
            continue;
        }
        jobs_.push_back(Job{static_cast<int>(i), *move.before, *laid});
    }
    // The match's fingerprint, as it was shown before its first pick.
    for (auto move = record_.moves.rbegin(); move != record_.moves.rend(); ++move) {
        // The search runs from the end, so the last table kept supplies the line.
        if (!move->after) continue;
        fingerprint_->setText(FairnessWords::ReviewLine(*move->after));
        fingerprint_->setAccessibleName(fingerprint_->text());
        break;
    }
    fingerprint_->setVisible(!fingerprint_->text().isEmpty());
    for (int i = 0; i < Moves(); ++i) list_->addItem(ListLine(i));
    if (Moves() > 0) Show(0);
    summaryLabel_->setText(SummaryText());
    // Verdicts are queued to the event loop, so none can arrive before the constructor has
    // returned.
    StartWeighing(settings);
}

// The weighing stops after the play it is weighing; nothing it finds is taken any more.
ReviewWindow::~ReviewWindow() = default;

void ReviewWindow::Build() {
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(
        tr("The Master weighs each of your plays from what you could see then: your hand, the "
           "board and the draws and passes, never the computer's hand."),
        this);
    note->setObjectName(QStringLiteral("lblReviewNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    fingerprint_ = new QLabel(this);
    fingerprint_->setObjectName(QStringLiteral("lblReviewFingerprint"));
    fingerprint_->setWordWrap(true);
    fingerprint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(fingerprint_);

    auto* middle = new QHBoxLayout;
    auto* board = new QVBoxLayout;
    // Each hand with a caption before it.
    const auto hand = [this, board](const char* name, const QString& caption) {
        auto* row = new QHBoxLayout;
        auto* title = new QLabel(caption, this);
        title->setMinimumWidth(120);
        row->addWidget(title);
        auto* tiles = new QLabel(this);
        tiles->setObjectName(QString::fromLatin1(name));
        row->addWidget(tiles, 1);
        board->addLayout(row);
        return tiles;
    };
    // At a table of more seats every other seat's hand, in turn order, by its name.
    const Seating seating = record_.moves.empty() || !record_.moves.front().after
                                ? Seating::Two
                                : record_.moves.front().after->Players;
    // The table after the first move tells how many seats there are, and an empty record counts as
    // two. ShowHands later goes by which of these labels were made. At a larger table
    // computerHand_ shows the hand of Seat::Right.
    if (seating == Seating::Two) {
        computerHand_ = hand("lblComputerHand", tr("Computer"));
    } else {
        computerHand_ = hand("lblComputerHand", SeatWords::Name(Seat::Right));
        if (Seats::Of(seating).seats == 4) acrossHand_ = hand("lblAcrossHand", SeatWords::Name(Seat::Across));
        leftHand_ = hand("lblLeftHand", SeatWords::Name(Seat::Left));
    }
    field_ = new PlayFieldView(pictures_, this);
    field_->setObjectName(QStringLiteral("picReviewField"));
    field_->setAccessibleName(tr("Board"));
    // Read only: the review's keys are the window's, and a click on a cell does nothing.
    field_->setFocusPolicy(Qt::NoFocus);
    // The whole layout of the move shown in view, as the table fitted to its layout shows it.
    field_->SetFitLayout(true, false);
    board->addWidget(field_, 1);
    playerHand_ = hand("lblPlayerHand", tr("You"));
    boneYard_ = new QLabel(this);
    boneYard_->setObjectName(QStringLiteral("lblBoneYard"));
    board->addWidget(boneYard_);
    middle->addLayout(board, 3);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstMoves"));
    list_->setAccessibleName(tr("Moves"));
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current item. The row of the move already shown needs
        // no second drawing.
        if (row >= 0 && row != at_) Show(row);
    });
    middle->addWidget(list_, 2);
    layout->addLayout(middle, 1);

    move_ = new QLabel(this);
    move_->setObjectName(QStringLiteral("lblMove"));
    move_->setWordWrap(true);
    layout->addWidget(move_);
    opinion_ = new QLabel(this);
    opinion_->setObjectName(QStringLiteral("lblOpinion"));
    opinion_->setWordWrap(true);
    layout->addWidget(opinion_);
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("lblSummary"));
    summaryLabel_->setWordWrap(true);
    layout->addWidget(summaryLabel_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("barWeighing"));
    progress_->setAccessibleName(tr("Plays weighed"));
    progress_->hide();
    layout->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* name, const QString& caption,
                                        const QString& description, Qt::Key key,
                                        void (ReviewWindow::*go)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleDescription(description);
        connect(b, &QPushButton::clicked, this, go);
        // The shortcut belongs to the window and not to the button, so the key works without the
        // button having the focus. It also stays active while the button is disabled.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, go);
        buttons->addWidget(b);
        return b;
    };
    first_ = button("cmdFirst", tr("&First"), tr("The first move (Home)"), Qt::Key_Home,
                    &ReviewWindow::First);
    previous_ = button("cmdPrevious", tr("&Previous"), tr("The move before (Left)"), Qt::Key_Left,
                       &ReviewWindow::Previous);
    next_ = button("cmdNext", tr("&Next"), tr("The move after (Right)"), Qt::Key_Right,
                   &ReviewWindow::Next);
    last_ = button("cmdLast", tr("&Last"), tr("The last move (End)"), Qt::Key_End,
                   &ReviewWindow::Last);
    buttons->addStretch(1);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(1100, 700);
}

void ReviewWindow::StartWeighing(ai::SearchSettings settings) {
    // Without jobs the range would be 0 to 0, which Qt draws as an endless busy bar. The return
    // below leaves the bar hidden in that case.
    progress_->setRange(0, static_cast<int>(jobs_.size()));
    progress_->setValue(0);
    if (jobs_.empty()) return;
    // A weighing that ends sooner never shows the bar, since the check is made when the timer
    // fires. With this window as its context, the timer's call is dropped if the window goes
    // first.
    QTimer::singleShot(kQuietMs, this, [this] {
        if (!Weighed()) progress_->show();
    });
    // The weighing reads only its own copies of the tables; each verdict comes back as it is
    // found.
    weighing_.Run([this, jobs = jobs_, settings](const JobRunner::Channel& channel) {
        const ai::MasterPlayer master(settings);
        for (const Job& job : jobs) {
            // Asked before each play, so that closing the window does not have to wait for the
            // rest of the match.
            if (!channel.Wanted()) return;
            std::optional<ai::PlayVerdict> verdict = ai::PlayVerdict::Judge(job.before, job.laid, master);
            const int move = job.move;
            // The window is touched only inside the posted step, on its own thread; the weighing
            // thread merely passes the pointer along. A false answer means that the job was
            // cancelled, and the remaining plays are skipped.
            if (!channel.Post([this, move, verdict] { Take(move, verdict); })) return;
        }
    });
}

// Runs once for each verdict posted, in the order of the jobs. The verdict, the summary and the
// count are brought up to date first, because the list line, the summary text and the opinion are
// all built from them.
void ReviewWindow::Take(int move, std::optional<ai::PlayVerdict> verdict) {
    const auto i = static_cast<std::size_t>(move);
    verdicts_[i] = verdict;
    judged_[i] = true;
    // A play may come back without a verdict. It still counts as weighed and moves the bar on, but
    // adds nothing to the summary.
    if (verdict) summary_.Add(*verdict);
    ++weighed_;
    progress_->setValue(weighed_);
    if (QListWidgetItem* item = list_->item(move)) item->setText(ListLine(move));
    summaryLabel_->setText(SummaryText());
    // The opinion label belongs to the move on the screen. A verdict on another move is not spoken
    // now; Show reads it when that move is reached.
    if (move == at_) SetSpoken(opinion_, OpinionText());
    if (Weighed()) {
        progress_->hide();
        emit weighed();
    }
}

// An empty answer can mean a number out of range, a play not yet weighed or a move that gets no
// verdict. Opinion tells the last two apart with judged_.
std::optional<ai::PlayVerdict> ReviewWindow::VerdictOf(int move) const {
    if (move < 0 || move >= Moves()) return std::nullopt;
    return verdicts_[static_cast<std::size_t>(move)];
}

void ReviewWindow::Show(int move) {
    // An empty record has to leave here, because the clamp below would get an upper bound of -1,
    // under its lower bound. With 10 moves, -1 becomes 0 and 10 becomes 9.
    if (Moves() == 0) return;
    move = std::clamp(move, 0, Moves() - 1);
    // Set before the texts are made, since MoveText and OpinionText read it.
    at_ = move;
    const RecordedMove& shown = record_.moves[static_cast<std::size_t>(move)];
    const TableState& table = *shown.after;
    field_->Mirror(table.board, std::nullopt, FieldOpenEnds::Of(table));
    FieldMarks marks;
    // Every seat but the player's shares the computer's mark, at a larger table too. The marks
    // start afresh for each move, so those of the move shown before do not stay behind.
    if (const auto* laid = std::get_if<TileLaid>(&shown.event)) {
        (laid->seat == Seat::Player ? marks.playerLast : marks.computerLast) = laid->cell;
        field_->EnsureVisible(laid->cell);
    }
    field_->SetMarks(marks);
    ShowHands(table);
    {
        // The move may have come from a button or a key, so the list has to follow. Its signal is
        // held back because the selection is a result of this call and not a new request.
        const QSignalBlocker quiet(list_);
        list_->setCurrentRow(move);
    }
    first_->setEnabled(move > 0);
    previous_->setEnabled(move > 0);
    // With 12 moves the last is number 11, and 11 < 11 turns Next and Last off. A match of one
    // move has all four buttons off.
    next_->setEnabled(move < Moves() - 1);
    last_->setEnabled(move < Moves() - 1);
    SetSpoken(move_, MoveText());
    SetSpoken(opinion_, OpinionText());
}

void ReviewWindow::SetSpoken(QLabel* label, const QString& text) {
    // A label with nothing to say (no opinion on the computer's moves) is not read at all.
    label->setVisible(!text.isEmpty());
    label->setText(text);
    label->setAccessibleName(text);
    // Told to screen readers each time, as the status line of the table is.
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    // Sent after the new name is set, so that a reader asking back for it gets the new words.
    QAccessible::updateAccessibility(&changed);
}

// Draws each hand as one strip of tiles and gives its label the same hand in words, as accessible
// name and tooltip. A title passed to draw must contain %1, where the list of tiles goes.
void ReviewWindow::ShowHands(const TableState& table) {
    const qreal ratio = devicePixelRatioF();
    const auto draw = [&](QLabel* label, Seat seat, const QString& title) {
        const std::vector<Tile> tiles = HandOf(table, seat);
        const int gap = 4;
        // Three tiles take 3 * (24 + 4) = 84 pixels. An empty hand would give 0 and so a null
        // pixmap that cannot be painted on, hence the minimum of 1.
        const int width = std::max(1, static_cast<int>(tiles.size()) * (kHandTile.width() + gap));
        // The pixmap is sized in device pixels: at a ratio of 2, a strip of 84 by 46 becomes 168
        // by 92. Once the ratio is set on it, the painter goes on counting in the smaller units.
        QPixmap strip(QSize(width, kHandTile.height()) * ratio);
        strip.setDevicePixelRatio(ratio);
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        QStringList words;
        int x = 0;
        for (const Tile tile : tiles) {
            painter.drawPixmap(x, 0, pictures_.Picture(TilePicture::Of(tile), kHandTile, ratio));
            x += kHandTile.width() + gap;
            words << TileWords::Spoken(tile);
        }
        // The painter has to let go of the strip before the label takes it.
        painter.end();
        label->setPixmap(strip);
        const QString list = words.isEmpty() ? tr("no tiles") : QLocale().createSeparatedList(words);
        label->setAccessibleName(title.arg(list));
        label->setToolTip(label->accessibleName());
    };
    if (acrossHand_ == nullptr && leftHand_ == nullptr) {
        draw(computerHand_, Seat::Computer, tr("The computer's hand: %1"));
    } else {
        // The title is filled in two rounds. The seat's name goes in for %1 and a literal %1 for
        // %2, both in one arg call, which leaves a place for the tiles that draw fills.
        const QString held = tr("%1's hand: %2");
        draw(computerHand_, Seat::Right, held.arg(SeatWords::Name(Seat::Right), QStringLiteral("%1")));
        if (acrossHand_ != nullptr) draw(acrossHand_, Seat::Across, held.arg(SeatWords::Name(Seat::Across), QStringLiteral("%1")));
        draw(leftHand_, Seat::Left, held.arg(SeatWords::Name(Seat::Left), QStringLiteral("%1")));
    }
    draw(playerHand_, Seat::Player, tr("Your hand: %1"));
    boneYard_->setText(tr("Bone yard: %n left", nullptr, table.BoneYardCount()));
    boneYard_->setAccessibleName(boneYard_->text());
}

QString ReviewWindow::Describe(int move) const {
    if (move < 0 || move >= Moves()) return {};
    return ReviewWords::Move(record_.moves[static_cast<std::size_t>(move)]);
}

QString ReviewWindow::MoveText() const {
    // The description goes in last, so that a percent sign with a digit in it is not taken for a
    // place to fill.
    return tr("Move %1 of %2: %3").arg(at_ + 1).arg(Moves()).arg(Describe(at_));
}

// The number is not checked here, so callers must pass a move of the record. Both the judged flag
// and the verdict are handed on, because a missing verdict alone does not say whether the play is
// still waiting.
QString ReviewWindow::Opinion(int move) const {
    const auto i = static_cast<std::size_t>(move);
    return ReviewWords::Opinion(record_.moves[i], judged_[i], verdicts_[i]);
}

QString ReviewWindow::OpinionText() const {
    // No move has been shown, as with an empty record, so there is nothing to index.
    if (at_ < 0) return {};
    return Opinion(at_);
}

QString ReviewWindow::SummaryText() const {
    if (jobs_.empty()) return tr("You made no play for the Master to weigh in this match.");
    if (!Weighed()) {
        // The translation call puts in %n, the number of jobs, and arg then fills %1: with 2 of 5
        // plays done the text reads 2 of 5.
        return tr("Plays weighed by the Master: %1 of %n.", nullptr, static_cast<int>(jobs_.size()))
            .arg(weighed_);
    }
    // The total here is the summary's own count of plays, not the number of jobs, since a job may
    // end without a verdict. The points lost are rounded once, on the sum, with halves going away
    // from zero: 2.5 is told as 3.
    return tr("Your plays that were the Master's choice: %1 of %n (%2).", nullptr, summary_.plays)
               .arg(summary_.matched)
               .arg(Percent(summary_.Share())) +
           QLatin1Char(' ') + tr("Chance lost in all, in points: %n.", nullptr, Rounded(summary_.lost));
}

// Builds the whole line anew each time, first without a verdict and again from Take, so a mark
// cannot be added twice. Moves count from 0 inside and from 1 in the text.
QString ReviewWindow::ListLine(int move) const {
    QString line = NumberText::Locale().toString(move + 1) + QStringLiteral(". ") + Describe(move);
    if (const std::optional<ai::PlayVerdict> verdict = VerdictOf(move)) {
        switch (verdict->Marked()) {
            case ai::PlayVerdict::Mark::Blunder: line += QStringLiteral(" ") + tr("(blunder)"); break;
            case ai::PlayVerdict::Mark::Mistake: line += QStringLiteral(" ") + tr("(mistake)"); break;
            case ai::PlayVerdict::Mark::None: break;
        }
    }
    return line;
}

}  // namespace dominoes
