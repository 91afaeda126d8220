#pragma once

#include <string_view>

#include "TableView.h"

namespace dominoes::bench {

// A view that shows nothing: every message box is answered at once. It keeps count of what a
// headless player needs to know: how many matches ended and how many deals had to be redone.
class NullView : public TableView {
public:
    void ShowMessage(std::string_view /*text*/, std::string_view title) override {
        ++messages;
        // The only box that comes right before a rebuild without a match having been played.
        if (title == "Sorry!") redealPending_ = true;
        if (title == "Game Is Over") ++gamesEnded;
    }
    void CloseTableWindow() override {
        if (redealPending_) {
            ++redeals;
            redealPending_ = false;
        } else {
            ++matchesEnded;
        }
    }
    void ShowInterstitial() override {}
    void TableWindowLoaded() override {}
    void HideInterstitial() override {}
    void RepaintNow() override {}
    void ShowHelp(std::string_view /*keyword*/) override {}
    void ExitProgram() override {}

    long long messages = 0;
    long long matchesEnded = 0;
    long long gamesEnded = 0;
    long long redeals = 0;

private:
    bool redealPending_ = false;
};

}  // namespace dominoes::bench
