#include "TestTable.h"

#include "Record.h"
#include "TileName.h"

namespace dominoes::testing {

TestTable::TestTable(std::uint32_t seed) : game_(view_, RandomSource(seed)) { game_.Start(); }

void TestTable::ClearForPlay() {
    TableState& s = state();
    for (int k = 1; k <= 28; ++k) {
        s.controls.Hide(ControlId::PicD(k));
        s.BoneYard[k] = kNA;
    }
    s.controls.SetCaption(Caption::lblPick5, " ");
    s.controls.Show(Control::grdPlayField);
    s.controls.Show(Control::cmdPass);
    s.GamePhase = 1;
    view_.Clear();
}

void TestTable::SetVersion(Menu version) {
    Controls& c = state().controls;
    for (Menu m : {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E}) c.Check(m, m == version);
}

void TestTable::SetSkill(Menu skill) {
    Controls& c = state().controls;
    c.Check(Menu::mnuBeginner, skill == Menu::mnuBeginner);
    c.Check(Menu::mnuExpert, skill == Menu::mnuExpert);
}

void TestTable::SetDraw(Menu draw) {
    Controls& c = state().controls;
    for (Menu m : {Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms}) c.Check(m, m == draw);
}

void TestTable::PutPlayer(int slot, const char* name) {
    state().PlayerHand[slot] = ShortText(name);
    state().controls.SetPlayerPicture(slot, ShortText(name));
    state().controls.Show(ControlId::ImgP(slot));
}

void TestTable::PutComputer(int slot, const char* name) {
    state().ComputerHand[slot] = ShortText(name);
    state().controls.SetComputerPicture(slot, "back.ico");
    state().controls.Show(ControlId::PicC(slot));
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
    const bool empty = tiles.size() == 0;
    s.controls.Show(Control::picDrawPile, !empty);
    s.controls.Show(Control::lblDrawPile, !empty);
    s.controls.Show(Control::lblLeft, !empty);
    s.controls.Show(Control::cmdPass, empty);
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
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += game_.state.controls.Visible(ControlId::ImgP(k)) ? 1 : 0;
    return n;
}

int TestTable::ComputerTiles() const {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += game_.state.controls.Visible(ControlId::PicC(k)) ? 1 : 0;
    return n;
}

std::string TestTable::Picture(int column, int row) const {
    return game_.state.board.PictureAt(column, row).str();
}

std::vector<std::string> TestTable::Records() const {
    std::vector<std::string> records;
    for (int i = 1; i <= 28; ++i) {
        if (!(game_.state.OpenEnds[i] == kNA)) records.push_back(game_.state.OpenEnds[i].str());
    }
    return records;
}

}  // namespace dominoes::testing
