#include "StateLine.h"

#include "Json.h"
#include "TextCatalogue.h"

namespace dominoes {

namespace {
void AppendTexts(std::string& out, std::string_view name, const Table28<ShortText>& table) {
    Json::AppendKey(out, name);
    out += '[';
    for (int i = 1; i <= 28; ++i) {
        if (i > 1) out += ',';
        Json::AppendString(out, table[i].view());
    }
    out += ']';
}

void AppendText(std::string& out, std::string_view name, const std::optional<ShortText>& text) {
    Json::AppendKey(out, name);
    if (text) {
        Json::AppendString(out, text->view());
    } else {
        out += "null";
    }
}

void AppendNumber(std::string& out, std::string_view name, const std::optional<int>& value) {
    Json::AppendKey(out, name);
    Json::AppendNumber(out, value);
}

// The typed values under the names and numbers the state line has always used.
std::optional<int> Flag(bool on) { return on ? 1 : 0; }
std::optional<int> Flag(const std::optional<bool>& on) {
    if (!on) return std::nullopt;
    return *on ? 1 : 0;
}
std::optional<int> PhaseNumber(const std::optional<Phase>& phase) {
    if (!phase) return std::nullopt;
    return static_cast<int>(*phase);
}
template <typename Group, typename Pick>
std::optional<int> SnapshotNumber(const std::optional<Options>& snapshot, Pick pick) {
    if (!snapshot) return std::nullopt;
    return static_cast<int>(static_cast<Group>(pick(*snapshot)));
}
std::optional<int> EndValue(const TableState& s, std::size_t i) {
    if (!s.EndValues) return std::nullopt;
    return (*s.EndValues)[i];
}
}  // namespace

std::string StateLine::Write(const TableState& s) {
    std::string out = "{";
    Json::AppendKey(out, "event");
    Json::AppendString(out, "state");
    AppendTexts(out, "FaceDownTiles", s.FaceDownTiles);
    AppendTexts(out, "BoneYard", s.BoneYard);
    AppendTexts(out, "PlayerHand", s.Player.Hand);
    AppendTexts(out, "ComputerHand", s.Computer.Hand);
    AppendTexts(out, "OpenEnds", s.OpenEnds);

    Json::AppendKey(out, "Board");
    out += '[';
    bool first = true;
    for (int column = 0; column < Board::kSize; ++column) {
        for (int row = 0; row < Board::kSize; ++row) {
            if (!s.board.IsOccupied(column, row)) continue;
            if (!first) out += ',';
            first = false;
            out += '[' + std::to_string(column) + ',' + std::to_string(row) + ',';
            Json::AppendString(out, s.board.PictureAt(column, row).view());
            out += ']';
        }
    }
    out += ']';
    Json::AppendKey(out, "Cursor");
    out += '[' + std::to_string(s.board.Column()) + ',' + std::to_string(s.board.Row()) + ']';

    AppendNumber(out, "SpotChosen", Flag(s.SpotChosen));
    AppendNumber(out, "PlayResult", Flag(s.PlayResult));
    AppendNumber(out, "PlayerPassed", Flag(s.Player.Passed));
    AppendNumber(out, "ComputerPassed", Flag(s.Computer.Passed));
    AppendNumber(out, "OpeningSlot", s.OpeningSlot);
    AppendNumber(out, "GamePhase", PhaseNumber(s.GamePhase));
    AppendNumber(out, "SkillLevel",
                 SnapshotNumber<Skill>(s.Snapshot, [](const Options& o) { return o.skill; }));
    AppendNumber(out, "GameVersion",
                 SnapshotNumber<Version>(s.Snapshot, [](const Options& o) { return o.version; }));
    AppendNumber(out, "DrawSize",
                 SnapshotNumber<HandSize>(s.Snapshot, [](const Options& o) { return o.handSize; }));
    AppendText(out, "TileInPlay", s.TileInPlay);
    AppendText(out, "TargetEnd", s.TargetEnd);
    AppendText(out, "ChosenCell", s.ChosenCell);
    AppendText(out, "DrawnTile", s.DrawnTile);
    AppendNumber(out, "ComputerMatchScore", s.Computer.MatchScore);
    AppendNumber(out, "PlayerMatchScore", s.Player.MatchScore);
    AppendNumber(out, "ComputerCountPoints", s.Computer.CountPoints);
    AppendNumber(out, "PlayerCountPoints", s.Player.CountPoints);
    AppendNumber(out, "ComputerTotalScore", s.Computer.TotalScore);
    AppendNumber(out, "PlayerTotalScore", s.Player.TotalScore);
    AppendNumber(out, "EndValue1", EndValue(s, 0));
    AppendNumber(out, "EndValue2", EndValue(s, 1));
    AppendNumber(out, "EndValue3", EndValue(s, 2));
    AppendNumber(out, "EndValue4", EndValue(s, 3));
    AppendNumber(out, "ComputerEndSum", s.Computer.EndSum);
    AppendNumber(out, "PlayerEndSum", s.Player.EndSum);

    Json::AppendKey(out, "Checked");
    out += '[';
    first = true;
    for (Menu m : {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E, Menu::mnuBeginner,
                   Menu::mnuExpert, Menu::mnuMaster, Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms}) {
        if (!s.Checked(m)) continue;
        if (!first) out += ',';
        first = false;
        Json::AppendString(out, MenuName(m));
    }
    out += ']';

    Json::AppendKey(out, "Visible");
    out += '[';
    first = true;
    for (int id = 0; id < ControlId::kCount; ++id) {
        if (!s.controls.Visible(id)) continue;
        if (!first) out += ',';
        first = false;
        Json::AppendString(out, ControlId::Name(id));
    }
    out += ']';

    Json::AppendKey(out, "Pictures");
    out += '{';
    for (int k = 1; k <= 28; ++k) {
        if (!s.controls.PlayerPicture(k).empty()) {
            Json::AppendKey(out, "imgP" + std::to_string(k));
            Json::AppendString(out, s.controls.PlayerPicture(k).view());
        }
    }
    for (int k = 1; k <= 28; ++k) {
        if (!s.controls.ComputerPicture(k).empty()) {
            Json::AppendKey(out, "picC" + std::to_string(k));
            Json::AppendString(out, s.controls.ComputerPicture(k).view());
        }
    }
    out += '}';

    Json::AppendKey(out, "Captions");
    out += '{';
    for (Caption c : {Caption::lblLeft, Caption::lblPick5, Caption::lblCMS, Caption::lblYMS,
                      Caption::lblCTS, Caption::lblYTS}) {
        Json::AppendKey(out, CaptionName(c));
        Json::AppendString(out, TextCatalogue::Render(s.controls.CaptionText(c)));
    }
    out += "}}";
    return out;
}

}  // namespace dominoes
