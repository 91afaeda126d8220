#pragma once

#include <initializer_list>
#include <string_view>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Controls.h"
#include "Game.h"
#include "MasterPlayer.h"
#include "RecordingView.h"
#include "TileTexts.h"

namespace dominoes::testing {


// A game on a freshly loaded table with helpers to arrange a position by hand: hands, laid
// tiles with their records, the bone yard and the options. Arranged positions bypass the deal,
// so a test states exactly the tiles it is about.
class TestTable {
public:
    explicit TestTable(std::uint32_t seed = 1);
    // With `master` choosing the computer's plays while the Master skill is checked.
    TestTable(std::uint32_t seed, SeatStrategy& master);

    Game& game() { return game_; }
    TableState& state() { return game_.Arrange(); }
    ClickFlow& steps() { return game_.Steps(); }
    // The view, told first what the steps run by hand came to.
    RecordingView& view() {
        game_.Flush();
        return view_;
    }

    // Ends picking without an opening: face-down tiles hidden, bone yard shown, hands empty,
    // bone yard empty, board shown and empty, GamePhase 1.
    void ClearForPlay();

    // Options, set as check marks.
    void SetVersion(Menu version);
    void SetSkill(Menu skill);
    void SetDraw(Menu draw);

    // Seats the table of `seating` as a New would (the Players option checked too), with empty
    // extra seats and nothing else changed.
    void SeatTable(Seating seating);

    // Puts tiles into hand slots 1, 2, ... (or the given slots) with their controls shown.
    void GivePlayer(std::initializer_list<const char*> tiles);
    void GiveComputer(std::initializer_list<const char*> tiles);
    // Any seat's hand, the player's and the computer's (Right's) too; the hand is emptied first.
    void GiveSeat(Seat seat, std::initializer_list<const char*> tiles);
    void PutPlayer(int slot, const char* tile);
    void PutComputer(int slot, const char* tile);
    // Fills the bone yard entries from index 1 and shows the bone yard, or shows the pass
    // button when it is left empty.
    void SetBoneYard(std::initializer_list<const char*> tiles);

    // Lays a tile on the board from its record ("6682828") into the first free ledger entry
    // (or the given entry), with the matching picture. The record of public moves begins after
    // the tiles laid by hand, as it does for a game kept before it was kept.
    void Lay(const char* rec);
    void LayAt(int entry, const char* rec);

    // Clicks a cell then a hand slot: the player's two-click play.
    void Play(int column, int row, int slot);

    int PlayerTiles() const;
    int ComputerTiles() const;
    int TilesOf(Seat seat) const;
    std::string Picture(int column, int row) const;
    std::vector<std::string> Records() const;
    // GamePhase as its number, 0 when unset; and set from a number (nothing for unset).
    int PhaseNumber() const;
    void SetPhaseNumber(std::optional<int> phase);
    // The words a label shows.
    std::string CaptionOf(Caption caption) const;
    // What the table window shows now.
    Controls Look() const;
    bool Shown(int controlId) const { return Look().Visible(controlId); }
    bool Shown(Control control) const { return Look().Visible(control); }

private:
    RecordingView view_;
    ai::MasterPlayer master_;
    Game game_;
};

}  // namespace dominoes::testing
