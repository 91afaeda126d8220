#pragma once

#include <string>
#include <vector>

#include "TableView.h"

namespace dominoes::testing {

// A view for engine tests: remembers every message box and window event in order.
class RecordingView : public TableView {
public:
    struct Message {
        std::string title;
        std::string text;
        bool operator==(const Message&) const = default;
    };

    void ShowMessage(std::string_view text, std::string_view title) override {
        messages.push_back({std::string(title), std::string(text)});
        events.push_back("message:" + std::string(title));
    }
    void CloseTableWindow() override { events.push_back("close"); }
    void ShowInterstitial() override { events.push_back("interstitial"); }
    void TableWindowLoaded() override {
        ++tableLoads;
        events.push_back("table");
    }
    void HideInterstitial() override { events.push_back("hide-interstitial"); }
    void RepaintNow() override { ++repaints; }
    void ShowHelp(std::string_view keyword) override { helpKeywords.emplace_back(keyword); }
    void ExitProgram() override { exited = true; }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& m : messages) titles.push_back(m.title);
        return titles;
    }
    void Clear() {
        messages.clear();
        events.clear();
    }

    std::vector<Message> messages;
    std::vector<std::string> events;
    std::vector<std::string> helpKeywords;
    int tableLoads = 0;
    int repaints = 0;
    bool exited = false;
};

}  // namespace dominoes::testing
