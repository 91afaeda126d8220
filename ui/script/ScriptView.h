#pragma once

#include <ostream>

#include <nlohmann/json_fwd.hpp>

#include "TableView.h"

namespace dominoes {

// The text view of the game: every event is one JSON line, flushed at once. At a table of more
// than two seats it also prints every move, naming its seat: a tile laid, the tiles drawn, a
// pass (the two-seat game prints none of them).
class ScriptView : public TableView {
public:
    explicit ScriptView(std::ostream& out) : out_(out) {}

    // The table at which the moves of the next outcome are made.
    void SeatedAt(Seating seating) { seating_ = seating; }
    void OnTileLaid(const TileLaid& event) override;
    void OnDraw(Seat seat, int count) override;
    void OnPass(Seat seat) override;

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
    Seating seating_ = Seating::Two;
};

}  // namespace dominoes
