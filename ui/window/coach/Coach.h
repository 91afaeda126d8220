#pragma once

#include <QObject>
#include <QTimer>
#include <optional>
#include <vector>

#include "JobRunner.h"
#include "PlayAdvice.h"
#include "SeatView.h"

namespace dominoes {

class Game;

// The Master's advice for the player's plays (ai::PlayAdvice), worked out off the window's
// thread so that the window never stops: the position on the table is copied and weighed in the
// background, and its chances come back here. A result is kept only if its position is still on
// the table when it comes; one for a position gone is dropped. Positions are told apart by the
// player's view of them, which is all the advice reads. The pointer turns busy while the
// weighing takes longer than a moment. Nothing in the game changes.
class Coach : public QObject {
    Q_OBJECT

public:
    using Advice = std::vector<ai::PlayAdvice::Entry>;

    explicit Coach(const Game& game, QObject* parent = nullptr);
    ~Coach() override;
    Coach(const Coach&) = delete;
    Coach& operator=(const Coach&) = delete;

    // The advice for the position on the table is wanted: it is worked out unless it is known
    // or under way. ready() tells when it is known.
    void Want();
    // The advice for the position on the table, or none while it is not known.
    const Advice* Known() const;
    // A position is being weighed.
    bool Working() const { return jobs_.Busy(); }
    // How many results came for a position no longer on the table.
    int Dropped() const { return dropped_; }

    // The time the weighing may take before the pointer turns busy.
    static constexpr int kBusyAfterMs = 300;

signals:
    // The advice for the position on the table is known.
    void ready();

private:
    SeatView ViewNow() const;
    // The weighing of a position has come.
    void Finished(SeatView weighed, Advice advice);
    void ShowBusy(bool on);

    const Game& game_;
    std::optional<SeatView> known_;
    Advice advice_;
    // The position being weighed, and whether another was wanted meanwhile.
    std::optional<SeatView> running_;
    bool again_ = false;
    JobRunner jobs_;
    QTimer busy_;
    bool busyShown_ = false;
    int dropped_ = 0;
};

}  // namespace dominoes
