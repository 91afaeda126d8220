#pragma once

#include <QElapsedTimer>
#include <QObject>

#include "GameEvents.h"
#include "pieces/MoveAnimation.h"
#include "pieces/SoundPlayer.h"
#include "table/WindowChoices.h"

namespace dominoes {

class WindowOptions;

// The table's sounds. Each of the game's events asks the player of sounds for its sound once,
// while Options, Sound is on, at the volume chosen: a tile laid (the player's, or the
// computer's a little darker), a draw from the bone yard, a pass, the shuffle of a new game or
// of the next match (the table the program opens with is dealt silently), and a match or a
// game won or lost (a tie is silent). Nothing else asks: not the cursor, the focus, the
// pointer, Undo or a table window made again. Turning Sound on or choosing a volume from the
// menu plays the player's click at that volume, so that the player hears what was chosen.
//
// The sounds of one click come one after another, as a real table makes them: each at least a
// gap after the one before, the computer's tile once it has travelled to its cell. Each is
// played when the event loop turns, so a click's answer never waits for a sound. A sound still
// waiting is not played once the table has been put back (Undo) or Sound has been turned off.
class TableSounds : public QObject, public GameListener {
    Q_OBJECT

  public:
    struct Spacing {
        int gapMs = 150;
        int travelMs = MoveAnimation::kDurationMs;
    };

    TableSounds(SoundPlayer& player, const WindowOptions& options, QObject* parent = nullptr);

    // Another player of sounds (a test's), from now on.
    void UsePlayer(SoundPlayer& player) { player_ = &player; }
    void SetSpacing(const Spacing& spacing) { spacing_ = spacing; }

    void OnTileLaid(const TileLaid& event) override;
    void OnDraw(Seat seat, int count) override;
    void OnPass(Seat seat) override;
    void OnMatchEnded(const MatchEnded& event) override;
    void OnGameEnded(const GameEnded& event) override;
    void OnNewDeal(DealReason reason) override;
    void OnRestored() override;

  private:
    // The sound played after the ones asked before it, and not before `notBeforeMs`.
    void Ask(Sound sound, int notBeforeMs = 0);
    // An option chosen from the menu: the player's click when it turned Sound on or chose a
    // volume.
    void Chosen();

    SoundPlayer* player_;
    const WindowOptions& options_;
    Spacing spacing_;
    QElapsedTimer clock_;
    // When the next sound may start, on the clock.
    qint64 nextFree_ = 0;
    // Counts the times the table was put back: a sound asked before one is not played.
    int round_ = 0;
    // The options as they stood before the last change, and as they stand.
    WindowChoices before_;
    WindowChoices now_;
};

}  // namespace dominoes
