#include "ScriptView.h"

#include "Json.h"
#include "TextCatalogue.h"

namespace dominoes {

void ScriptView::WriteLine(const std::string& line) { out_ << line << '\n' << std::flush; }

void ScriptView::ShowMessage(const Message& message) {
    std::string line = "{\"event\":\"message\",\"title\":";
    Json::AppendString(line, TextCatalogue::Render(message.title));
    line += ",\"text\":";
    Json::AppendString(line, TextCatalogue::Render(message.text));
    line += '}';
    WriteLine(line);
}

void ScriptView::TableWindowLoaded() { WriteLine("{\"event\":\"table\"}"); }

void ScriptView::ShowHelp(std::string_view keyword) {
    std::string line = "{\"event\":\"help\",\"keyword\":";
    Json::AppendString(line, keyword);
    line += '}';
    WriteLine(line);
}

void ScriptView::ExitProgram() {
    exitChosen_ = true;
    WriteLine("{\"event\":\"exit\"}");
}

}  // namespace dominoes
