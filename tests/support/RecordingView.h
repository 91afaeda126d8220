/*
 * Stands in for the real table view and turns the calls it receives into lists a test can read.
 * Message boxes are kept twice, as rendered text and as the message value. Window events share one
 * string list, which keeps their order among each other. Tiles laid, draws, passes and the like go
 * to lists of their own, so their order against the window events is not kept.
 */
#pragma once

#include <string>
#include <vector>

#include "TableView.h"
#include "TextCatalogue.h"

namespace dominoes::testing {

// A view for engine tests: remembers every message box and window event in order.
class RecordingView : public TableView {
public:
    struct Message {
        std::string title;
        std::string text;
        // Compares title and text, so a test can match whole lists of messages.
        bool operator==(const Message&) const = default;
    };

    void ShowMessage(const dominoes::Message& message) override {
        const std::string title = TextCatalogue::Render(message.title);
        messages.push_back({title, TextCatalogue::Render(message.text)});
        messageIds.push_back(message);
        events.push_back("message:" + title);
    }
    void CloseTableWindow() override { events.push_back("close"); }
    void ShowInterstitial() override { events.push_back("interstitial"); }
    void TableWindowLoaded() override {
        ++tableLoads;
        events.push_back("table");
    }
    void HideInterstitial() override { events.push_back("hide-interstitial"); }
    // Copies the keyword into a string, because a string_view does not own its characters.
    void ShowHelp(std::string_view keyword) override { helpKeywords.emplace_back(keyword); }
    void ExitProgram() override { exited = true; }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& m : messages) titles.push_back(m.title);
        return titles;
    }
    void OnTileLaid(const TileLaid& event) override { laid.push_back(event); }
    void OnDraw(Seat seat, int count) override { draws.push_back({seat, count}); }
    void OnPass(Seat seat) override { passes.push_back(seat); }
    void OnMatchEnded(const MatchEnded& event) override { matchEnds.push_back(event); }
    void OnGameEnded(const GameEnded& event) override { gameEnds.push_back(event); }
    void OnNewDeal(DealReason reason) override { deals.push_back(reason); }
    void OnSkillStepped(Skill from, Skill to) override { skillSteps.emplace_back(from, to); }

    // Leaves tableLoads, helpKeywords and exited as they are. TableInvariants may follow
    // tableLoads by reference and looks for a changed value: reset from 1 to 0 and loaded once
    // more, it would read 1 again and the new table would go unnoticed.
    void Clear() {
        messages.clear();
        messageIds.clear();
        events.clear();
        laid.clear();
        draws.clear();
        passes.clear();
        matchEnds.clear();
        gameEnds.clear();
        deals.clear();
        skillSteps.clear();
    }

    std::vector<Message> messages;
    std::vector<dominoes::Message> messageIds;
    std::vector<TileLaid> laid;
    std::vector<std::pair<Seat, int>> draws;
    std::vector<Seat> passes;
    std::vector<MatchEnded> matchEnds;
    std::vector<GameEnded> gameEnds;
    std::vector<DealReason> deals;
    std::vector<std::pair<Skill, Skill>> skillSteps;
    std::vector<std::string> events;
    std::vector<std::string> helpKeywords;
    int tableLoads = 0;
    bool exited = false;
};

}  // namespace dominoes::testing
