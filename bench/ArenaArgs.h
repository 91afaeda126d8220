#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "Menu.h"
#include "Options.h"

namespace dominoes::bench {

// What the arenas read from their command lines and set through the menus.

// A whole number of at least `least`, written alone; nothing for anything else.
inline std::optional<long> CountArg(const std::string& text, long least) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < least) return std::nullopt;
    return n;
}

// The Draw entry of a hand size.
constexpr Menu HandMenuOf(HandSize size) {
    switch (size) {
        case HandSize::Five: return Menu::mnu5Doms;
        case HandSize::Seven: return Menu::mnu7Doms;
        case HandSize::Nine: return Menu::mnu9Doms;
    }
    return Menu::mnu7Doms;
}

}  // namespace dominoes::bench
