/*
 * Translates between picture descriptions and file names, and lists the full set. All builds its
 * names through Make, and Parse turns each of them back into the same description. A change to the
 * naming pattern therefore has to be made in both Make and Parse.
 */
#include "PictureName.h"

#include <cctype>

namespace dominoes::tilegen {
namespace {

// Compares without regard to case, but folds only `text`; `lower` must already be in lower case.
bool SameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold.
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::tolower(c) != lower[i]) return false;
    }
    return true;
}

bool IsPip(char c) {
    return c >= '0' && c <= '0' + PictureName::kMaxPip;
}

}  // namespace

std::optional<PictureSpec> PictureName::Parse(std::string_view name) {
    if (SameLetters(name, "back.ico")) return PictureSpec{PictureKind::kBack, 0, 0};
    // The length test comes first so that both index reads and substr(2) stay in range.
    if (name.size() < 2 || !IsPip(name[0]) || !IsPip(name[1])) return std::nullopt;
    const std::string_view rest = name.substr(2);
    PictureKind kind;
    if (SameLetters(rest, ".ico")) {
        kind = PictureKind::kUpright;
    } else if (SameLetters(rest, "h.ico")) {
        kind = PictureKind::kLying;
    } else {
        return std::nullopt;
    }
    return PictureSpec{kind, name[0] - '0', name[1] - '0'};
}

// Pips are not checked here; outside 0..9 they would not come out as digits.
std::string PictureName::Make(const PictureSpec& picture) {
    if (picture.kind == PictureKind::kBack) return "back.ico";
    std::string name;
    name += static_cast<char>('0' + picture.first);
    name += static_cast<char>('0' + picture.second);
    name += picture.kind == PictureKind::kLying ? "h.ico" : ".ico";
    return name;
}

std::vector<std::string> PictureName::All() {
    std::vector<std::string> names;
    names.reserve(kTilePictureCount + 1);
    for (int first = 0; first <= kMaxPip; ++first) {
        for (int second = 0; second <= kMaxPip; ++second) {
            names.push_back(Make({PictureKind::kUpright, first, second}));
            names.push_back(Make({PictureKind::kLying, first, second}));
        }
    }
    names.push_back(Make({PictureKind::kBack, 0, 0}));
    return names;
}

}  // namespace dominoes::tilegen
