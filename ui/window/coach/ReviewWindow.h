#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "JobRunner.h"
#include "MasterSearch.h"
#include "MatchRecorder.h"
#include "PlayVerdict.h"
#include "VerdictSummary.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace dominoes {

class PlayFieldView;
class TilePictures;

// Game, Review Match: the last finished match played again move by move, read only. The board
// as the play field draws it, both hands face up, the bone yard count, the list of moves
// (plays, draws, passes, the end), and for each of the player's plays the Master's opinion: the
// chance to win the game before it and after it, its preferred play when that is another, and a
// mark for a play that gave much away. The plays are weighed on a thread of their own, one after
// the other, from what the player could see then; a bar shows the progress when it takes long,
// and closing the window stops the work. Nothing of the game is touched.
class ReviewWindow : public QWidget {
    Q_OBJECT

public:
    ReviewWindow(MatchRecord record, TilePictures& pictures, ai::SearchSettings settings = {},
                 QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // The move shown, 0 to Moves() - 1.
    int At() const { return at_; }
    int Moves() const { return static_cast<int>(record_.moves.size()); }
    void Show(int move);
    void First() { Show(0); }
    void Previous() { Show(at_ - 1); }
    void Next() { Show(at_ + 1); }
    void Last() { Show(Moves() - 1); }

    // Whether every play has been weighed.
    bool Weighed() const { return weighed_ == static_cast<int>(jobs_.size()); }
    // The verdict on a move, once weighed; none for a move that is no play of the player's.
    std::optional<ai::PlayVerdict> VerdictOf(int move) const;
    const ai::VerdictSummary& Summary() const { return summary_; }

    // The words shown: what the move shown was, the Master's opinion of it, the summary, and a
    // line of the move list.
    QString MoveText() const;
    QString OpinionText() const;
    QString SummaryText() const;
    QString ListLine(int move) const;
    // What a move was, in words.
    QString Describe(int move) const;

    PlayFieldView* Field() const { return field_; }
    QListWidget* MoveList() const { return list_; }
    // The match's short fingerprint, as the table showed it before its first pick.
    QLabel* Fingerprint() const { return fingerprint_; }
    QProgressBar* Progress() const { return progress_; }

signals:
    // Every play has been weighed.
    void weighed();

private:
    struct Job {
        int move = 0;
        TableState before;
        TileLaid laid;
    };
    void Build();
    void StartWeighing(ai::SearchSettings settings);
    // A verdict from the thread, on the window's own thread.
    void Take(int move, std::optional<ai::PlayVerdict> verdict);
    void ShowHands(const TableState& table);
    void SetSpoken(QLabel* label, const QString& text);
    QString Opinion(int move) const;

    MatchRecord record_;
    TilePictures& pictures_;
    std::vector<Job> jobs_;
    std::vector<std::optional<ai::PlayVerdict>> verdicts_;
    std::vector<bool> judged_;
    ai::VerdictSummary summary_;
    int weighed_ = 0;
    int at_ = -1;
    JobRunner weighing_;

    PlayFieldView* field_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* fingerprint_ = nullptr;
    QLabel* computerHand_ = nullptr;
    // At a table of more seats: the hands of Across and Left (none where no one sits).
    QLabel* acrossHand_ = nullptr;
    QLabel* leftHand_ = nullptr;
    QLabel* playerHand_ = nullptr;
    QLabel* boneYard_ = nullptr;
    QLabel* move_ = nullptr;
    QLabel* opinion_ = nullptr;
    QLabel* summaryLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
};

}  // namespace dominoes
