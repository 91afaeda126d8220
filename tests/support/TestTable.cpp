/*
 * Arranges positions by writing straight into the game's state, and plays and reads them through
 * the game itself. The setters go through state(), which bypasses the rules, while Play goes
 * through the same clicks as a player. The constructor starts the game, so there is a table to
 * rearrange from the outset.
 */
#include "TestTable.h"

#include <stdexcept>

#include "TablePresenter.h"
#include "TextCatalogue.h"
#include "TileText.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes::testing {


// Here master_ is only bound to a reference, as it is not built yet. Members are built in
// declaration order, so view_ and master_ must stay declared before game_, which is given both.
TestTable::TestTable(std::uint32_t seed) : TestTable(seed, master_) {}

TestTable::TestTable(std::uint32_t seed, SeatStrategy& master)
    : game_(view_, RandomSource(seed), master) {
    game_.Start();
}

void TestTable::ClearForPlay() {
    TableState& s = state();
    for (auto& entry : s.BoneYard) entry.reset();
    s.Picking = false;
    s.Prompt.reset();
    s.FieldShown = true;
    s.GamePhase = Phase::Playing;
    // Drops what the view has recorded so far, so that a test sees only what follows.
    view_.Clear();
}

void TestTable::SetVersion(Menu version) {
    // A menu entry that stands for no version gives Classic.
    state().options.version = Versions::FromMenu(version).value_or(Version::Classic);
}

void TestTable::SetSkill(Menu skill) {
    // Any entry but mnuExpert gives Beginner; another skill has to be set through the options
    // directly.
    state().options.skill = skill == Menu::mnuExpert ? Skill::Expert : Skill::Beginner;
}

void TestTable::SetDraw(Menu draw) {
    state().options.handSize = draw == Menu::mnu7Doms   ? HandSize::Seven
                               : draw == Menu::mnu9Doms ? HandSize::Nine
                                                        : HandSize::Five;
}

void TestTable::PutPlayer(int slot, const char* name) {
    state().Player.Hand[static_cast<std::size_t>(slot)] = T(name);
}

void TestTable::PutComputer(int slot, const char* name) {
    state().Computer.Hand[static_cast<std::size_t>(slot)] = T(name);
}

void TestTable::SeatTable(Seating seating) {
    state().SeatTable(seating);
    state().options.seating = seating;
}

void TestTable::GiveSeat(Seat seat, std::initializer_list<const char*> tiles) {
    HandTiles& hand = state().Of(seat).Hand;
    // Slots count from 1 and index 0 stays empty. The list must fit the hand.
    hand.fill(std::nullopt);
    std::size_t slot = 1;
    for (const char* t : tiles) hand[slot++] = T(t);
}

// Overwrites slots from 1 and leaves the later ones: three tiles given over a hand of five keep
// the old tiles in slots 4 and 5.
void TestTable::GivePlayer(std::initializer_list<const char*> tiles) {
    int slot = 1;
    for (const char* t : tiles) PutPlayer(slot++, t);
}

void TestTable::GiveComputer(std::initializer_list<const char*> tiles) {
    int slot = 1;
    for (const char* t : tiles) PutComputer(slot++, t);
}

void TestTable::SetBoneYard(std::initializer_list<const char*> tiles) {
    TableState& s = state();
    int j = 1;
    for (const char* t : tiles) {
        // The free-entry text leaves a gap at its index, and still counts towards the size that
        // sets CountShown.
        s.BoneYard[j++] = ShortText(t) == text::kFree ? std::nullopt : std::optional<Tile>(T(t));
    }
    s.CountShown = tiles.size() != 0;
}

void TestTable::LayAt(int entry, const char* rec) {
    TableState& s = state();
    const LaidTile laid = R(rec);
    s.OpenEnds[static_cast<std::size_t>(entry)] = laid;
    // The board lays at its cursor, so the cursor moves first. Ledger and board get the same tile
    // and must agree.
    s.board.MoveTo(laid.cell.column, laid.cell.row);
    s.board.Lay(laid.face);
    s.board.ResetCursor();
    // A tile laid by hand was not seen laid: the record begins after it.
    if (s.History.Count() == 0) s.History = MoveHistory::StartingAt(s.History.LaidBefore() + 1);
}

// With all 28 entries taken, nothing is laid.
void TestTable::Lay(const char* rec) {
    for (int i = 1; i <= 28; ++i) {
        if (!state().OpenEnds[static_cast<std::size_t>(i)]) {
            LayAt(i, rec);
            return;
        }
    }
}

void TestTable::Play(int column, int row, int slot) {
    ClickCell(game_, column, row);
    ClickPlayerTile(game_, slot);
}

int TestTable::PlayerTiles() const {
    return game_.State().TilesHeld(Seat::Player);
}

int TestTable::ComputerTiles() const {
    return game_.State().TilesHeld(Seat::Computer);
}

int TestTable::TilesOf(Seat seat) const { return game_.State().TilesHeld(seat); }

std::string TestTable::Picture(int column, int row) const {
    const std::optional<Face> face = game_.State().board.FaceAt(column, row);
    return face ? text::PictureName(*face).str() : std::string();
}

int TestTable::PhaseNumber() const {
    const auto& phase = game_.State().GamePhase;
    return phase ? static_cast<int>(*phase) : 0;
}

void TestTable::SetPhaseNumber(std::optional<int> phase) {
    // The number is cast unchecked, so it must be one of Phase's values.
    state().GamePhase =
        phase ? std::optional<Phase>(static_cast<Phase>(*phase)) : std::optional<Phase>();
}

Controls TestTable::Look() const { return TablePresenter::Present(game_.State()); }

std::string TestTable::CaptionOf(Caption caption) const {
    return TextCatalogue::Render(Look().CaptionText(caption));
}

std::vector<std::string> TestTable::Records() const {
    std::vector<std::string> records;
    for (const std::optional<LaidTile>& laid : game_.State().OpenEnds) {
        // Free entries are skipped, so positions in the result are not entry numbers: with entries
        // 1 and 3 filled, the record of entry 3 is at index 1.
        if (laid) records.push_back(text::Record(*laid).str());
    }
    return records;
}

}  // namespace dominoes::testing
