#pragma once

#include <ostream>

#include <nlohmann/json_fwd.hpp>

#include "TableView.h"

namespace dominoes {

// The text view of the game: every event is one JSON line, flushed at once.
class ScriptView : public TableView {
public:
    explicit ScriptView(std::ostream& out) : out_(out) {}

    void ShowMessage(const Message& message) override;
    void CloseTableWindow() override {}
    void ShowInterstitial() override {}
    void TableWindowLoaded() override;
    void HideInterstitial() override {}
    void ShowHelp(std::string_view keyword) override;
    void ExitProgram() override;

    void WriteLine(const std::string& line);
    // Writes one event as its JSON line.
    void WriteEvent(const nlohmann::ordered_json& event);
    bool ExitChosen() const { return exitChosen_; }

private:
    std::ostream& out_;
    bool exitChosen_ = false;
};

}  // namespace dominoes
