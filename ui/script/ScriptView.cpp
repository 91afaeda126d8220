/*
 * Writes what the game tells its view as JSON lines, each event passing through WriteEvent to
 * WriteLine.
 */
#include "ScriptView.h"

#include "Json.h"
#include "TextCatalogue.h"

namespace dominoes {

// The flush brings a failed write to light in the stream's state, which Run tests before each line
// it reads.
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

void ScriptView::ExitProgram() {
    exitChosen_ = true;
    WriteEvent({{"event", "exit"}});
}

}  // namespace dominoes
