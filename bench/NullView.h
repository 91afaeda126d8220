#pragma once

#include <string_view>

#include "TableView.h"

namespace dominoes::bench {

// A view that shows nothing: every message box is answered at once. It keeps count, from the
// game's events, of what a headless player needs to know: how many matches and games ended and
// how many deals had to be redone.
class NullView : public TableView {
public:
    void ShowMessage(const Message& /*message*/) override { ++messages; }
    void OnMatchEnded(const MatchEnded& /*event*/) override {
        ++matchesEnded;
        matchEndedSinceDeal_ = true;
    }
    void OnGameEnded(const GameEnded& /*event*/) override { ++gamesEnded; }
    void OnNewDeal(DealReason reason) override {
        // A new deal with no match played since the last one: a deal without doubles.
        if (reason != DealReason::Start && !matchEndedSinceDeal_) ++redeals;
        matchEndedSinceDeal_ = false;
    }
    void CloseTableWindow() override {}
    void ShowInterstitial() override {}
    void TableWindowLoaded() override {}
    void HideInterstitial() override {}
    void ShowHelp(std::string_view /*keyword*/) override {}
    void ExitProgram() override {}

    long long messages = 0;
    long long matchesEnded = 0;
    long long gamesEnded = 0;
    long long redeals = 0;

private:
    bool matchEndedSinceDeal_ = false;
};

}  // namespace dominoes::bench
