#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "PlacementRows.h"
#include "Translatable.h"
#include "VersionInfo.h"

namespace dominoes {

// The table of versions: one VersionInfo for each Version, in the order of the enum, which is
// also the order of the Version menu. Every question that depends on the version in force is
// answered from here: the placement rows, the spinner, the fives count, how a match opens, the
// game limit, the menu entry and the texts, the help section, the Master's layout and the
// statistics slot.
//
// To add a version:
//  1. model/Options.h: a Version before kPastLast. Its number is what the save files, the
//     settings and the state line's GameVersion hold.
//  2. model/Menu.h: its Menu entry after the other version entries (before mnuBeginner), and
//     ui/table/Controls.cpp: the entry's name in kMenus, which is also its script-mode name.
//  3. model/PlacementRows.h: its placement rows.
//  4. Here: its entry, every field filled in.
//  5. translations/*.ts: its menu caption and name, context "Versions" (build the target
//     update_translations, then translate; the TranslationsComplete test fails until then).
//  6. assets/help*.html: its section, with the anchor its entry names, in every language.
//  7. model/Text.h and model/TextCatalogue.cpp (and the translations, context "Engine"): only
//     for a message of its own; and the words "three versions" in AboutText and in the help.
//  8. A layout of a shape that none of VersionInfo::Layout describes: a new Layout, a class in
//     ai/ and its case in ai/LayoutOf.h.
//  9. ai/MatchOutcomeTable.inc: its match outcomes (dominoes_ai_selfplay --outcomes); the game
//     odds fall back to a plain guess without them.
// 10. save/GameStatistics: the file holds 3 tallies for each version, so a new version changes
//     its size: raise kFormat and read the older files as the versions they knew.
// 11. fuzz/make_corpus.py: the menu entries after the versions move by one place, and the
//     corpus needs a whole game of the new version (SessionReplayTest asks every version for a
//     game end).
// The click flow (Versions::FromMenu), the check marks (IsChecked) and the state line's
// Checked list (every menu entry in order) find the new entry by themselves.
// 12. README.md and the script-mode document: the lists of versions and of menu entries.
// The compiler checks the table against the enum and the Version menu below; tests/model's
// VersionsTest checks the menu entries, names, key letters and help anchors, tests/ai's
// SimulatorTest and OpenSidesTest every version's layout and open sides against the engine,
// and the window's MenuTest the menu.
class Versions {
public:
    static constexpr std::span<const VersionInfo> All() { return kTable; }

    // The entry of a version; the first one for a number that is no version.
    static constexpr const VersionInfo& Of(Version version) {
        return kTable[static_cast<std::size_t>(IndexOf(version))];
    }
    // 0 for the first version, 1 for the next...; 0 for a number that is no version.
    static constexpr int IndexOf(Version version) {
        const int number = static_cast<int>(version);
        return IsVersion(number) ? number - 1 : 0;
    }
    // Whether a number read from a file or the settings is a version.
    static constexpr bool IsVersion(int number) { return number >= 1 && number <= kVersionCount; }

    // The version a menu entry chooses; nothing for the other entries.
    static constexpr std::optional<Version> FromMenu(Menu entry) {
        for (const VersionInfo& v : kTable) {
            if (v.menu == entry) return v.version;
        }
        return std::nullopt;
    }

    // The versions for which `holds(entry)` is true, as bits by version number (bit 1 for the
    // first version), and the test of one version against them: the property of the version
    // in force in a few instructions, for the Master's playouts.
    template <class Predicate>
    static constexpr std::uint32_t BitsWhere(Predicate holds) {
        std::uint32_t bits = 0;
        for (const VersionInfo& v : kTable) {
            if (holds(v)) bits |= std::uint32_t{1} << static_cast<unsigned>(v.version);
        }
        return bits;
    }
    static constexpr bool Has(std::uint32_t bits, Version version) {
        const auto number = static_cast<unsigned>(version);
        return number < 32 && ((bits >> number) & 1u) != 0;
    }

    // The version a command-line name stands for ("bigsix"); nothing for another word.
    static constexpr std::optional<Version> FromCommandName(std::string_view name) {
        for (const VersionInfo& v : kTable) {
            if (v.commandName == name) return v.version;
        }
        return std::nullopt;
    }

private:
    using Opening = VersionInfo::Opening;
    using Layout = VersionInfo::Layout;

    static constexpr std::array<VersionInfo, kVersionCount> kTable = {{
        {
            .version = Version::Classic,
            .key = "Classic",
            .commandName = "classic",
            .menu = Menu::mnuClassic,
            .menuText = TRANSLATABLE("Versions", "&Classic"),
            .name = TRANSLATABLE("Versions", "Classic"),
            .helpAnchor = "Classic",
            .placement = placement::kClassic,
            .spinner = false,
            .countsFives = false,
            .doublesInLine = false,
            .opening = Opening::HighestDouble,
            .gameLimits = {99, 99, 99},
            .layout = Layout::Branching,
            .statisticsSlot = 0,
        },
        {
            .version = Version::BigSix,
            .key = "BigSix",
            .commandName = "bigsix",
            .menu = Menu::mnuBigSix,
            .menuText = TRANSLATABLE("Versions", "Big &Six"),
            .name = TRANSLATABLE("Versions", "Big Six"),
            .helpAnchor = "BigSix",
            .placement = placement::kBigSix,
            .spinner = true,
            .countsFives = true,
            .doublesInLine = false,
            .opening = Opening::WinnerChooses,
            .gameLimits = {99, 149, 199},
            .layout = Layout::Spinner,
            .statisticsSlot = 1,
        },
        {
            .version = Version::EndToEnd,
            .key = "EndToEnd",
            .commandName = "e2e",
            .menu = Menu::mnuE2E,
            .menuText = TRANSLATABLE("Versions", "End &to End"),
            .name = TRANSLATABLE("Versions", "End to End"),
            .helpAnchor = "EndToEnd",
            .placement = placement::kEndToEnd,
            .spinner = false,
            .countsFives = false,
            .doublesInLine = true,
            .opening = Opening::HighestDouble,
            .gameLimits = {99, 99, 99},
            .layout = Layout::Line,
            .statisticsSlot = 2,
        },
    }};

    static_assert(kTable.size() == static_cast<std::size_t>(kVersionCount));
    static_assert(kVersionCount < 32, "BitsWhere holds a bit for each version number");
};

// What the compiler checks of the table.
static_assert(
    [] {
        for (std::size_t i = 0; i < Versions::All().size(); ++i) {
            if (static_cast<std::size_t>(Versions::All()[i].version) != i + 1) return false;
        }
        return true;
    }(),
    "one entry for each Version, in the order of the enum");
static_assert(
    [] {
        constexpr int first = static_cast<int>(Menu::mnuExit) + 1;
        if (static_cast<int>(Menu::mnuBeginner) - first != kVersionCount) return false;
        for (std::size_t i = 0; i < Versions::All().size(); ++i) {
            if (static_cast<int>(Versions::All()[i].menu) != first + static_cast<int>(i)) return false;
        }
        return true;
    }(),
    "the version entries of Menu are those between mnuExit and mnuBeginner, in the table's order");
static_assert(
    [] {
        std::array<bool, kVersionCount> taken{};
        for (const VersionInfo& v : Versions::All()) {
            if (v.statisticsSlot >= taken.size() || taken[v.statisticsSlot]) return false;
            taken[v.statisticsSlot] = true;
        }
        return true;
    }(),
    "each version has a statistics slot of its own");
static_assert(
    [] {
        for (const VersionInfo& v : Versions::All()) {
            if (v.key.empty() || v.commandName.empty() || v.menuText == nullptr || v.name == nullptr ||
                v.helpAnchor.empty() || v.placement.empty()) {
                return false;
            }
            for (int limit : v.gameLimits) {
                if (limit <= 0) return false;
            }
        }
        return true;
    }(),
    "every version has its names, help anchor, placement rows and game limits");

}  // namespace dominoes
