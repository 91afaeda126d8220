#include "StateLine.h"

#include "Json.h"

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
}  // namespace

std::string StateLine::Write(const TableState& s) {
    std::string out = "{";
    Json::AppendKey(out, "event");
    Json::AppendString(out, "state");
    AppendTexts(out, "FaceDownTiles", s.FaceDownTiles);
    AppendTexts(out, "BoneYard", s.BoneYard);
    AppendTexts(out, "PlayerHand", s.PlayerHand);
    AppendTexts(out, "ComputerHand", s.ComputerHand);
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

    AppendNumber(out, "SpotChosen", s.SpotChosen);
    AppendNumber(out, "PlayResult", s.PlayResult);
    AppendNumber(out, "PlayerPassed", s.PlayerPassed);
    AppendNumber(out, "ComputerPassed", s.ComputerPassed);
    AppendNumber(out, "OpeningSlot", s.OpeningSlot);
    AppendNumber(out, "GamePhase", s.GamePhase);
    AppendNumber(out, "SkillLevel", s.SkillLevel);
    AppendNumber(out, "GameVersion", s.GameVersion);
    AppendNumber(out, "DrawSize", s.DrawSize);
    AppendText(out, "TileInPlay", s.TileInPlay);
    AppendText(out, "TargetEnd", s.TargetEnd);
    AppendText(out, "ChosenCell", s.ChosenCell);
    AppendText(out, "DrawnTile", s.DrawnTile);
    AppendNumber(out, "ComputerMatchScore", s.ComputerMatchScore);
    AppendNumber(out, "PlayerMatchScore", s.PlayerMatchScore);
    AppendNumber(out, "ComputerCountPoints", s.ComputerCountPoints);
    AppendNumber(out, "PlayerCountPoints", s.PlayerCountPoints);
    AppendNumber(out, "ComputerTotalScore", s.ComputerTotalScore);
    AppendNumber(out, "PlayerTotalScore", s.PlayerTotalScore);
    AppendNumber(out, "EndValue1", s.EndValue1);
    AppendNumber(out, "EndValue2", s.EndValue2);
    AppendNumber(out, "EndValue3", s.EndValue3);
    AppendNumber(out, "EndValue4", s.EndValue4);
    AppendNumber(out, "ComputerEndSum", s.ComputerEndSum);
    AppendNumber(out, "PlayerEndSum", s.PlayerEndSum);

    Json::AppendKey(out, "Checked");
    out += '[';
    first = true;
    for (Menu m : {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E, Menu::mnuBeginner,
                   Menu::mnuExpert, Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms}) {
        if (!s.controls.Checked(m)) continue;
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
        Json::AppendString(out, s.controls.CaptionText(c));
    }
    out += "}}";
    return out;
}

}  // namespace dominoes
