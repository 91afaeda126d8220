#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "GameEvents.h"
#include "SeatNarration.h"
#include "TableState.h"
#include "Text.h"

namespace dominoes {

// The words of the status line: what just happened in a click, and what the player can do
// now ("Computer laid 6-4 and scores 10. Your turn."), including who won a match or the game
// and by how much. It hears the game's events during a click and puts them into words as far
// as they have come: before each message box of the click, and once the click is over. It
// never replaces a message box, but a refusal told in one ("Try another location!") leads the
// line. A screen reader hears each event of a click once, in order: Untold() gives the
// sentences not yet told in the click (a box's own text is read with the box, so it is not told
// again), and what the player can do now only once the click is over. Where a box tells part of
// a sentence of the line, the reader is told only the rest: the computer's draws before the box
// that says it drew the last tile, not the pass that "Computer Must Pass!" tells, and only the
// score of a match whose winner a box names. The line itself always says it all. At a table of
// more than two seats every other seat's move is a sentence of its own that names the seat, in
// the order they were made (SeatNarration), and the ends of a match and a game name the side.
class StatusNarrator : public GameListener {
public:
    // A click starts: what the last one told is forgotten. `before` is the table the click
    // starts from (to name the tile a pick takes, and to see the bone yard's count change).
    void BeginClick(const TableState* before = nullptr);
    // The click running makes an undone move again (Redo).
    void Redoing() { click_.redoing = true; }
    // The line after the click, for the table as it stands now; or, while the moves of the
    // click are still being shown (`clickOver` false), as far as they have come.
    QString Line(const TableState& state, bool clickOver = true) const;
    // The sentences of the line for `state` that were not told yet in this click, noted as told
    // now; `clickOver` adds what the player can do now. Empty when there is nothing new.
    QString Untold(const TableState& state, bool clickOver);


    // A game taken up again: the computer's last tile (framed on the table) is told as if just
    // laid, so that the line describes the table as it stands.
    void TakenUp(std::optional<TileLaid> computerLast);

    // A message box the game showed during the click.
    void OnMessage(const Message& message);
    // Routine news the game would have shown in a box, told on the line instead: the computer's
    // pass and the bone yard emptied are told in the line's own words, the rule of a blocked
    // match in the box's.
    void OnQuietNews(const Message& message);
    // Whether a box is routine news: the computer's pass, the bone yard emptied, the rule of a
    // blocked match (whose end has a box of its own).
    static bool Routine(const Message& message);

    void OnTileLaid(const TileLaid& event) override;
    void OnDraw(Seat seat, int count) override;
    void OnPass(Seat seat) override;
    void OnMatchEnded(const MatchEnded& event) override;
    void OnGameEnded(const GameEnded& event) override;
    void OnNewDeal(DealReason reason) override;
    void OnRestored() override;
    void OnSkillStepped(Skill from, Skill to) override;

private:
    // A sentence of the line, and what of it a reader is told (empty: a box tells it all).
    struct Sentence {
        QString shown;
        QString spoken;
    };
    // The sentences of the line, in order.
    QList<Sentence> Sentences(const TableState& state, bool clickOver) const;
    QString BoneYardSentence(const TableState& state) const;
    // The computer's draws in the click so far: those before the box that says it drew the last
    // tile are known by the bone yard's count before the event that tells them comes.
    int ComputerDraws(const TableState& state) const;
    // What the computer did: `draws` tiles drawn, then the tile it laid (as `tile` says it), or
    // the pass if `passed`.
    QString ComputerSentence(int draws, bool passed, const QString& tile) const;
    // The score of the match's winner alone, for the reader once a box has named the winner.
    QString ScoreSentence() const;
    // What the player did, as the line shows it or as a reader is told it.
    QString PlayerSentence(const TableState& state, bool spoken) const;
    QString MatchSentence() const;
    QString GameSentence() const;
    // What the other seats did, in sentences of their own: the computer's at two seats, one for
    // each move at a table of more.
    void AddOthers(QList<Sentence>& parts, const TableState& state) const;
    // What each side still held when its match ended, while the table of that end is shown.
    static QString HeldSentences(const TableState& state);
    static QString YourTurn(const TableState& state);

    // What the click so far has heard and told, all of it forgotten when the next click begins.
    struct Click {
        std::optional<TileLaid> computerLaid;
        std::optional<TileLaid> playerLaid;
        // The player's hand before the click, while picking.
        std::optional<HandTiles> handBefore;
        int computerDraws = 0;
        bool computerPassed = false;
        bool computerDrewLast = false;  // a box told that the computer drew the last tile
        bool computerPassBox = false;   // a box told that the computer passes
        // How many of the computer's draws the reader was told in this click.
        int computerDrawsTold = 0;
        bool playerDrew = false;
        bool playerPassed = false;
        bool redoing = false;
        // The bone yard's count before the click, once picking was over.
        std::optional<int> boneYardBefore;
        bool emptyBox = false;  // a box told that the bone yard is empty
        // The rule of a blocked match, told on the line instead of in its box.
        QString blockedRule;
        std::optional<MatchEnded> matchEnd;
        bool blockedBox = false;  // a blocked match is told before it is scored
        bool winnerBox = false;   // a box named the winner of the match
        std::optional<GameEnded> gameEnd;
        // Adaptive Skill moved the computer at the match end: from, to.
        std::optional<std::pair<Skill, Skill>> stepped;
        bool newDeal = false;
        bool restored = false;
        QString refusal;
        // The moves of the other seats at a table of more than two.
        SeatNarration seats;
        // The sentences told to the reader in this click, a box's text included.
        QStringList told;
    };
    Click click_;
};

}  // namespace dominoes
