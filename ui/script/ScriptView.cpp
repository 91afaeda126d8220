/*
 * Turns the game's view calls into JSON lines. Each handler builds one ordered object with the
 * event name first and passes it through WriteEvent to WriteLine, which alone touches the stream.
 * The move handlers also depend on the seating last given to SeatedAt.
 */
#include "ScriptView.h"

#include "Json.h"
#include "Seats.h"
#include "TextCatalogue.h"
#include "TileText.h"

namespace dominoes {

void ScriptView::WriteLine(const std::string& line) { out_ << line << '\n' << std::flush; }

void ScriptView::WriteEvent(const nlohmann::ordered_json& event) { WriteLine(Json::Write(event)); }

void ScriptView::ShowMessage(const Message& message) {
    WriteEvent({{"event", "message"},
                {"title", TextCatalogue::Render(message.title)},
                {"text", TextCatalogue::Render(message.text)}});
}

void ScriptView::TableWindowLoaded() { WriteEvent({{"event", "table"}}); }

void ScriptView::ShowHelp(std::string_view keyword) {
    WriteEvent({{"event", "help"}, {"keyword", keyword}});
}

void ScriptView::OnTileLaid(const TileLaid& event) {
    // The seating starts as Two, so SeatedAt must come before the first move of a larger table, or
    // its moves are dropped silently.
    if (seating_ == Seating::Two) return;
    WriteEvent({{"event", "laid"},
                {"seat", Seats::Name(event.seat)},
                {"tile", text::TileName(event.tile).view()},
                {"cell", {event.cell.column, event.cell.row}},
                {"points", event.points},
                {"opening", event.opening ? 1 : 0}});
}

void ScriptView::OnDraw(Seat seat, int count) {
    if (seating_ == Seating::Two) return;
    WriteEvent({{"event", "drew"}, {"seat", Seats::Name(seat)}, {"count", count}});
}

void ScriptView::OnPass(Seat seat) {
    if (seating_ == Seating::Two) return;
    WriteEvent({{"event", "passed"}, {"seat", Seats::Name(seat)}});
}

void ScriptView::ExitProgram() {
    // Ends nothing here: the flag stays set for ExitChosen, and the event is still written.
    exitChosen_ = true;
    WriteEvent({{"event", "exit"}});
}

}  // namespace dominoes
