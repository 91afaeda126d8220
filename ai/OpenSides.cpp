#include "OpenSides.h"

#include "Versions.h"

namespace dominoes::ai {

namespace {
// Worked out by the compiler from the rows of every version.
constexpr std::array<OpenSides, kVersionCount> kByVersion = [] {
    std::array<OpenSides, kVersionCount> sides{};
    for (std::size_t i = 0; i < sides.size(); ++i) sides[i] = OpenSides(Versions::All()[i].placement);
    return sides;
}();
}  // namespace

const OpenSides& OpenSides::Of(Version version) {
    return kByVersion[static_cast<std::size_t>(Versions::IndexOf(version))];
}

}  // namespace dominoes::ai
