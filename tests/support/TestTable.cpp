#include "TestTable.h"

#include "Record.h"
#include "TablePresenter.h"
#include "TextCatalogue.h"
#include "TileName.h"
#include "Versions.h"

namespace dominoes::testing {

TestTable::TestTable(std::uint32_t seed) : game_(view_, RandomSource(seed), master_) {
    game_.Start();
}

void TestTable::ClearForPlay() {
    TableState& s = state();
    for (int k = 1; k <= 28; ++k) s.BoneYard[k] = kNA;
    s.Picking = false;
    s.Prompt.reset();
    s.FieldShown = true;
    s.GamePhase = Phase::Playing;
    view_.Clear();
}

void TestTable::SetVersion(Menu version) {
    state().options.version = Versions::FromMenu(version).value_or(Version::Classic);
}

void TestTable::SetSkill(Menu skill) {
    state().options.skill = skill == Menu::mnuExpert ? Skill::Expert : Skill::Beginner;
}

void TestTable::SetDraw(Menu draw) {
    state().options.handSize = draw == Menu::mnu7Doms   ? HandSize::Seven
                               : draw == Menu::mnu9Doms ? HandSize::Nine
                                                        : HandSize::Five;
}

void TestTable::PutPlayer(int slot, const char* name) {
    state().Player.Hand[slot] = ShortText(name);
}

void TestTable::PutComputer(int slot, const char* name) {
    state().Computer.Hand[slot] = ShortText(name);
}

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
    for (const char* t : tiles) s.BoneYard[j++] = ShortText(t);
    s.CountShown = tiles.size() != 0;
}

void TestTable::LayAt(int entry, const char* rec) {
    TableState& s = state();
    const ShortText r(rec);
    s.OpenEnds[entry] = r;
    s.board.MoveTo(record::Column(r), record::Row(r));
    const ShortText pips = r.Sub(0, 2);
    s.board.LayPicture(record::Kind(r) == record::kLying ? tile::HorizontalName(pips)
                                                         : pips + ".ico");
    s.board.ResetCursor();
}

void TestTable::Lay(const char* rec) {
    for (int i = 1; i <= 28; ++i) {
        if (state().OpenEnds[i] == kNA) {
            LayAt(i, rec);
            return;
        }
    }
}

void TestTable::Play(int column, int row, int slot) {
    game_.ClickCell(column, row);
    game_.ClickPlayerTile(slot);
}

int TestTable::PlayerTiles() const {
    return game_.State().TilesHeld(Seat::Player);
}

int TestTable::ComputerTiles() const {
    return game_.State().TilesHeld(Seat::Computer);
}

std::string TestTable::Picture(int column, int row) const {
    return game_.State().board.PictureAt(column, row).str();
}

int TestTable::PhaseNumber() const {
    const auto& phase = game_.State().GamePhase;
    return phase ? static_cast<int>(*phase) : 0;
}

void TestTable::SetPhaseNumber(std::optional<int> phase) {
    state().GamePhase =
        phase ? std::optional<Phase>(static_cast<Phase>(*phase)) : std::optional<Phase>();
}

Controls TestTable::Look() const { return TablePresenter::Present(game_.State()); }

std::string TestTable::CaptionOf(Caption caption) const {
    return TextCatalogue::Render(Look().CaptionText(caption));
}

std::vector<std::string> TestTable::Records() const {
    std::vector<std::string> records;
    for (int i = 1; i <= 28; ++i) {
        if (!(game_.State().OpenEnds[i] == kNA)) records.push_back(game_.State().OpenEnds[i].str());
    }
    return records;
}

}  // namespace dominoes::testing
