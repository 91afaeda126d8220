#include "ScriptView.h"

#include "Json.h"

namespace dominoes {

void ScriptView::WriteLine(const std::string& line) { out_ << line << '\n' << std::flush; }

void ScriptView::ShowMessage(std::string_view text, std::string_view title) {
    std::string line = "{\"event\":\"message\",\"title\":";
    Json::AppendString(line, title);
    line += ",\"text\":";
    Json::AppendString(line, text);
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
