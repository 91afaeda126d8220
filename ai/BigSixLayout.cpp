#include "BigSixLayout.h"

#include "FivesCount.h"
#include "Tiles.h"

namespace dominoes::ai {

namespace {
constexpr int kCentre = LaidBoard::kCentre;

std::uint8_t ValueOf(int pip, bool isDouble) {
    return static_cast<std::uint8_t>(isDouble ? 2 * pip : pip);
}

// Walks from a cell next to `from` in one direction while the cells are taken; the last taken
// cell's tile, or nullptr when the first cell is empty.
const LaidTile* ArmEndTile(const LaidBoard& ledger, const LaidTile& from, int dc, int dr) {
    int c = from.column + dc;
    int r = from.row + dr;
    if (!ledger.Occupied(c, r)) return nullptr;
    while (ledger.Occupied(c + dc, r + dr)) {
        c += dc;
        r += dr;
    }
    return ledger.At(c, r);
}
}  // namespace

void BigSixLayout::Read(const LaidBoard& ledger) {
    arms_ = {};
    hasSpinner_ = false;
    centreAlone_ = true;
    centreValue_ = 0;
    const LaidTile* centre = ledger.At(kCentre, kCentre);
    if (centre == nullptr) {
        arms_.fill(ArmEnd{tiles::kNoPip, 0, 0});
        Recount();
        return;
    }
    // The line along the centre row: the last tile each way, or the centre tile itself.
    const LaidTile* left = ArmEndTile(ledger, *centre, -1, 0);
    const LaidTile* right = ArmEndTile(ledger, *centre, 1, 0);
    const LaidTile& l = left != nullptr ? *left : *centre;
    const LaidTile& r = right != nullptr ? *right : *centre;
    arms_[kLeftArm] = {l.first, ValueOf(l.first, l.IsDouble()), l.tile};
    arms_[kRightArm] = {r.second, ValueOf(r.second, r.IsDouble()), r.tile};
    centreAlone_ = left == nullptr && right == nullptr;
    centreValue_ = centre->IsDouble() ? ValueOf(centre->first, true)
                                      : static_cast<std::uint8_t>(centre->first + centre->second);
    // The line across the spinner counts only the tiles laid on it.
    const LaidTile* spinner = ledger.Entry(1);
    if (spinner != nullptr) {
        hasSpinner_ = true;
        const LaidTile* up = ArmEndTile(ledger, *spinner, 0, -1);
        const LaidTile* down = ArmEndTile(ledger, *spinner, 0, 1);
        arms_[kUpArm] = up != nullptr ? ArmEnd{up->first, ValueOf(up->first, up->IsDouble()), up->tile}
                                      : ArmEnd{spinner->first, 0, spinner->tile};
        arms_[kDownArm] = down != nullptr
                              ? ArmEnd{down->second, ValueOf(down->second, down->IsDouble()), down->tile}
                              : ArmEnd{spinner->second, 0, spinner->tile};
    } else {
        arms_[kUpArm] = arms_[kDownArm] = ArmEnd{tiles::kNoPip, 0, 0};
    }
    Recount();
}

void BigSixLayout::Recount() {
    std::uint8_t pips = 0;
    for (int i = 0; i < EndCount(); ++i) {
        const int pip = arms_[static_cast<std::size_t>(i)].pip;
        if (pip != tiles::kNoPip) pips |= static_cast<std::uint8_t>(1u << pip);
    }
    openPips_ = pips;
}

int BigSixLayout::EndSum() const {
    const int line = centreAlone_ ? centreValue_ : arms_[kLeftArm].value + arms_[kRightArm].value;
    return line + arms_[kUpArm].value + arms_[kDownArm].value;
}

int BigSixLayout::Play(int tile, int end) {
    ArmEnd& arm = arms_[static_cast<std::size_t>(end)];
    const auto self = static_cast<std::uint8_t>(tile);
    if (tiles::IsDouble(tile)) {
        const auto pip = static_cast<std::uint8_t>(tiles::High(tile));
        arm = ArmEnd{pip, ValueOf(pip, true), self};
        if (!hasSpinner_) {
            // The first double laid stands across the line and opens the line across it.
            hasSpinner_ = true;
            arms_[kUpArm] = arms_[kDownArm] = ArmEnd{pip, 0, self};
        }
    } else {
        const int pip = tiles::OtherPip(tile, arm.pip);
        arm = ArmEnd{static_cast<std::uint8_t>(pip), static_cast<std::uint8_t>(pip), self};
    }
    centreAlone_ = false;
    Recount();
    return FivesCount::FivesPoints(EndSum());
}

}  // namespace dominoes::ai
