#include "StateLine.h"

#include "Json.h"
#include "Seats.h"
#include "TablePresenter.h"
#include "TextCatalogue.h"
#include "TileText.h"

namespace dominoes {

namespace {
// The file name of the picture a hand slot shows: a tile by its name ("65.ico"), a back as
// "back.ico".
ShortText PictureName(const TilePicture& picture) {
    if (picture.IsBack()) return ShortText("back.ico");
    if (const auto face = picture.FaceShown()) return text::PictureName(*face);
    return ShortText();
}

// The 28 entries of a table, index 1 first, each in the game's text form.
template <typename T, typename Form>
JsonLine Texts(const Table28<T>& table, Form form) {
    JsonLine list = JsonLine::array();
    for (std::size_t i = 1; i <= 28; ++i) list.push_back(form(table[i]).view());
    return list;
}

// Null marks an unset value, apart from a text that is set but empty. The view may point into a
// temporary, which lives until the return statement has copied the characters into the JSON value.
template <typename T, typename Form>
JsonLine OptionalText(const std::optional<T>& value, Form form) {
    if (!value) return nullptr;
    return form(*value).view();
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

// The controls a click can reach at a table of more than two seats, as the two-seat window names
// them: the face-down tiles while picking, the player's hand, the bone yard or the pass button,
// the play field. The other hands are shown by their counts (Seats), not as controls.
bool Clickable(int id) {
    if (id >= ControlId::kFirstPicC) return false;
    if (id >= ControlId::kFirstPicD) return true;
    return id == ControlId::Of(Control::picDrawPile) || id == ControlId::Of(Control::cmdPass) ||
           id == ControlId::Of(Control::grdPlayField);
}

// A number of each side, in the order of the sides.
template <typename Of>
JsonLine BySide(const TableState& s, Of of) {
    JsonLine list = JsonLine::array();
    for (int side = 0; side < Seats::Sides(s.Players); ++side) list.push_back(of(s.SideOf(Seats::LeadOf(s.Players, side))));
    return list;
}

// What a table of more than two seats adds: every seat in turn order, the seat to move, every
// side's scores.
void AddSeats(const TableState& s, JsonLine& line) {
    JsonLine seats = JsonLine::array();
    for (const Seat seat : s.SeatsInPlay()) {
        seats.push_back({{"seat", Seats::Name(seat)},
                         {"team", Seats::SideOf(s.Players, seat)},
                         {"tiles", s.TilesHeld(seat)},
                         {"passed", s.Of(seat).Passed ? 1 : 0}});
    }
    line["Seats"] = std::move(seats);
    line["Turn"] = Seats::Name(s.ToMove);
    line["SideMatchScores"] = BySide(s, [](const Side& side) { return side.MatchScore; });
    line["SideCountPoints"] = BySide(s, [](const Side& side) { return side.CountPoints; });
    line["SideTotalScores"] = BySide(s, [](const Side& side) { return static_cast<int>(side.TotalScore); });
}
}  // namespace

std::string StateLine::Write(const TableState& s) {
    // A table of more than two seats keeps the members that still mean what they meant (the
    // player's, the board's, the options'); those of the computer give way to every seat's.
    const bool two = s.Players == Seating::Two;
    JsonLine line = JsonLine::object();
    line["event"] = "state";
    line["FaceDownTiles"] = Texts(s.FaceDownTiles, text::TileName);
    line["BoneYard"] = Texts(s.BoneYard, text::BoneYardEntry);
    line["PlayerHand"] = Texts(s.Player.Hand, text::HandEntry);
    if (two) line["ComputerHand"] = Texts(s.Computer.Hand, text::HandEntry);
    line["OpenEnds"] = Texts(s.OpenEnds, text::LedgerEntry);

    JsonLine board = JsonLine::array();
    for (int column = 0; column < Board::kSize; ++column) {
        for (int row = 0; row < Board::kSize; ++row) {
            const std::optional<Face> face = s.board.FaceAt(column, row);
            if (!face) continue;
            board.push_back({column, row, text::PictureName(*face).view()});
        }
    }
    line["Board"] = std::move(board);
    line["Cursor"] = {s.board.Column(), s.board.Row()};

    line["SpotChosen"] = Json::Number(Flag(s.SpotChosen));
    line["PlayResult"] = Json::Number(Flag(s.PlayResult));
    line["PlayerPassed"] = Json::Number(Flag(s.Player.Passed));
    if (two) line["ComputerPassed"] = Json::Number(Flag(s.Computer.Passed));
    line["OpeningSlot"] = Json::Number(s.OpeningSlot);
    line["GamePhase"] = Json::Number(PhaseNumber(s.GamePhase));
    line["SkillLevel"] = Json::Number(
        SnapshotNumber<Skill>(s.Snapshot, [](const Options& o) { return o.skill; }));
    line["GameVersion"] = Json::Number(
        SnapshotNumber<Version>(s.Snapshot, [](const Options& o) { return o.version; }));
    line["DrawSize"] = Json::Number(
        SnapshotNumber<HandSize>(s.Snapshot, [](const Options& o) { return o.handSize; }));
    line["TileInPlay"] = OptionalText(s.TileInPlay, [](const TileNote& n) { return text::Of(n); });
    line["TargetEnd"] = OptionalText(s.TargetEnd, text::Record);
    line["ChosenCell"] = OptionalText(s.ChosenCell, [](const CellNote& n) { return text::Of(n); });
    line["DrawnTile"] = OptionalText(s.DrawnTile, [](const DrawNote& n) { return text::Of(n); });
    // At a table of more seats the player's are the player's side's (its team's in Partners).
    if (two) line["ComputerMatchScore"] = Json::Number(s.Computer.MatchScore);
    line["PlayerMatchScore"] = Json::Number(s.Player.MatchScore);
    if (two) line["ComputerCountPoints"] = Json::Number(s.Computer.CountPoints);
    line["PlayerCountPoints"] = Json::Number(s.Player.CountPoints);
    if (two) line["ComputerTotalScore"] = Json::Number(s.Computer.TotalScore);
    line["PlayerTotalScore"] = Json::Number(s.Player.TotalScore);
    line["EndValue1"] = Json::Number(EndValue(s, 0));
    line["EndValue2"] = Json::Number(EndValue(s, 1));
    line["EndValue3"] = Json::Number(EndValue(s, 2));
    line["EndValue4"] = Json::Number(EndValue(s, 3));
    if (two) line["ComputerEndSum"] = Json::Number(s.Computer.EndSum);
    line["PlayerEndSum"] = Json::Number(s.Player.EndSum);

    JsonLine checked = JsonLine::array();
    // The option entries carry the check marks; the commands never do.
    for (int i = 0; i < static_cast<int>(Menu::kCount); ++i) {
        const Menu m = static_cast<Menu>(i);
        if (s.Checked(m)) checked.push_back(MenuName(m));
    }
    // The Players entry comes after the Draw entries, and shows where a two-seat line has always
    // listed none: Two is listed only at a table of more seats.
    if (!two || s.options.seating != Seating::Two) checked.push_back(Seats::Of(s.options.seating).scriptName);
    line["Checked"] = std::move(checked);

    const Controls controls = TablePresenter::Present(s);
    JsonLine visible = JsonLine::array();
    for (int id = 0; id < ControlId::kCount; ++id) {
        if (controls.Visible(id) && (two || Clickable(id))) visible.push_back(ControlId::Name(id));
    }
    line["Visible"] = std::move(visible);

    JsonLine pictures = JsonLine::object();
    for (int k = 1; k <= 28; ++k) {
        if (!controls.PlayerPicture(k).Empty()) {
            pictures["imgP" + std::to_string(k)] = PictureName(controls.PlayerPicture(k)).view();
        }
    }
    for (int k = 1; k <= 28 && two; ++k) {
        if (!controls.ComputerPicture(k).Empty()) {
            pictures["picC" + std::to_string(k)] = PictureName(controls.ComputerPicture(k)).view();
        }
    }
    line["Pictures"] = std::move(pictures);

    // The score panel's labels are the two-seat table's; a table of more seats lists its sides.
    JsonLine captions = JsonLine::object();
    for (Caption c : {Caption::lblLeft, Caption::lblPick5, Caption::lblCMS, Caption::lblYMS,
                      Caption::lblCTS, Caption::lblYTS}) {
        if (!two && c != Caption::lblLeft && c != Caption::lblPick5) continue;
        captions[std::string(CaptionName(c))] = TextCatalogue::Render(controls.CaptionText(c));
    }
    line["Captions"] = std::move(captions);
    if (!two) AddSeats(s, line);
    return Json::Write(line);
}

}  // namespace dominoes
