/*
 * Turns the table state's seal and revealed deal into one JSON line, with members in the order
 * they are added.
 */
#include "FairnessLine.h"

#include "Json.h"
#include "TileText.h"

namespace dominoes {

std::string FairnessLine::Write(const TableState& s) {
    JsonLine line = JsonLine::object();
    line["event"] = "fairness";
    // Without a seal the member stays, as null, whereas "previous" is left out altogether.
    line["commitment"] = s.Seal ? JsonLine(s.Seal->Hex()) : JsonLine(nullptr);
    if (s.Revealed) {
        JsonLine deal = JsonLine::array();
        for (const Tile tile : s.Revealed->order) deal.push_back(text::TileName(tile).view());
        line["previous"] = {{"commitment", s.Revealed->seal.Hex()},
                            {"seed", s.Revealed->Text()},
                            {"deal", std::move(deal)}};
    }
    return Json::Write(line);
}

}  // namespace dominoes
