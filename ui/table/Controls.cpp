/*
 * Translates control numbers, captions and menu entries to their script names, and control and
 * menu names back again. The name tables are indexed by enum value, so their order is part of the
 * mapping. Numbered tiles and slots have no table: their names are built from a prefix and a
 * number, and SlotAfter parses them back.
 */
#include "Controls.h"

#include "Versions.h"

namespace dominoes {

namespace {
constexpr std::array<std::string_view, ControlId::kNamed> kNamedControls = {
    "cmdPass", "picDrawPile", "lblDrawPile", "lblLeft", "lblC", "lblP", "lblPick5",
    "grdPlayField", "lblMatch", "lblCompMS", "lblCMS", "lblYourMS", "lblYMS", "lblTotal",
    "lblCompTS", "lblCTS", "lblYourTS", "lblYTS"};
constexpr std::array<std::string_view, static_cast<std::size_t>(Caption::kCount)> kCaptions = {
    "lblLeft", "lblPick5", "lblCMS", "lblYMS", "lblCTS", "lblYTS"};
// Entry order must follow Menu; a missing name at the end would compile as an empty view.
constexpr std::array<std::string_view, static_cast<std::size_t>(Menu::kCount)> kMenus = {
    "mnuNew", "mnuUndo", "mnuExit", "mnuClassic", "mnuBigSix", "mnuE2E", "mnuBeginner",
    "mnuExpert", "mnuAdept", "mnuVeteran", "mnuChampion", "mnuMaster", "mnuAdaptive", "mnu5Doms",
    "mnu7Doms", "mnu9Doms", "mnuHelp"};

// The number after a prefix, 1..28, or nothing.
std::optional<int> SlotAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Refusing a leading zero leaves one spelling per slot: "picD7" is read, "picD07" is not. Two
    // digits at most keep k below 100.
    if (digits.empty() || digits.size() > 2 || digits[0] == '0') return std::nullopt;
    int k = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        k = k * 10 + (c - '0');
    }
    if (k < 1 || k > 28) return std::nullopt;
    return k;
}
}  // namespace

// The ranges are tested in ascending order, so each test relies on the ones before it. With 18
// named controls imgP starts at 46, and id 50 gives "imgP5". The id must lie in 0..kCount-1.
std::string ControlId::Name(int id) {
    if (id < kNamed) return std::string(kNamedControls[static_cast<std::size_t>(id)]);
    if (id < kFirstImgP) return "picD" + std::to_string(id - kFirstPicD + 1);
    if (id < kFirstPicC) return "imgP" + std::to_string(id - kFirstImgP + 1);
    return "picC" + std::to_string(id - kFirstPicC + 1);
}

// Matching is exact, including case. It reverses Name: "picC28" gives 74 + 28 - 1 = 101, the last
// id.
std::optional<int> ControlId::FromName(std::string_view name) {
    for (std::size_t i = 0; i < kNamedControls.size(); ++i) {
        if (kNamedControls[i] == name) return static_cast<int>(i);
    }
    if (auto k = SlotAfter(name, "picD")) return PicD(*k);
    if (auto k = SlotAfter(name, "imgP")) return ImgP(*k);
    if (auto k = SlotAfter(name, "picC")) return PicC(*k);
    return std::nullopt;
}

std::string_view CaptionName(Caption caption) {
    return kCaptions[static_cast<std::size_t>(caption)];
}

std::string_view MenuName(Menu menu) { return kMenus[static_cast<std::size_t>(menu)]; }

std::optional<Menu> MenuFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMenus.size(); ++i) {
        if (kMenus[i] == name) return static_cast<Menu>(i);
    }
    return std::nullopt;
}

}  // namespace dominoes
