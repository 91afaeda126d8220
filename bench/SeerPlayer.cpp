/*
 * Reads the tiles hidden from a seat straight off the watched table and gives them to the Master's
 * search as its deal, either unchanged or with the yard reshuffled each time the search asks for
 * one.
 */
#include "SeerPlayer.h"

#include <utility>

#include "LayoutOf.h"
#include "MasterPlayer.h"

namespace dominoes::bench {

ai::DealSampler::Deal SeerPlayer::TrueDeal(const TableState& table, Seat seat) {
    ai::DealSampler::Deal deal;
    const Seat other = seat == Seat::Player ? Seat::Computer : Seat::Player;
    // Slots count from 1 and empty ones are skipped, so yard tiles in slots 3 and 7 become yard[0]
    // and yard[1].
    for (std::size_t k = 1; k <= 28; ++k) {
        if (const std::optional<Tile>& tile = table.Of(other).Hand[k]) deal.otherHand |= tile->Bit();
        if (const std::optional<Tile>& tile = table.BoneYard[k]) {
            deal.yard[static_cast<std::size_t>(deal.yardCount++)] = static_cast<std::uint8_t>(tile->Index());
        }
    }
    return deal;
}

ai::DealSampler::Deal SeerPlayer::Reshuffled(const ai::DealSampler::Deal& deal, ai::SimRandom& random) {
    ai::DealSampler::Deal shuffled = deal;
    // Drawing from k + 1 places lets a tile stay put, so every order can come up.
    for (int k = shuffled.yardCount - 1; k > 0; --k) {
        const auto j = static_cast<std::size_t>(random.Below(static_cast<std::uint32_t>(k + 1)));
        std::swap(shuffled.yard[static_cast<std::size_t>(k)], shuffled.yard[j]);
    }
    return shuffled;
}

std::size_t SeerPlayer::Choose(const SeatView& view) {
    if (view.plays.size() <= 1) return 0;
    const ai::DealSampler::Deal deal = TrueDeal(table_, view.seat);
    return ai::WithLayoutOf(view.version, [&]<class Layout>() {
        const ai::SearchInput<Layout> in = ai::MasterPlayer::Read<Layout>(view);
        if (sees_ == Sees::Everything) {
            return ai::MasterSearch<Layout>::ChooseOn(in, settings_, [&deal] { return deal; });
        }
        // Declared outside the lambda so that successive deals differ, yet the same view repeats
        // the same series.
        ai::SimRandom random(view.seed ^ 0x5EE5u);
        return ai::MasterSearch<Layout>::ChooseOn(in, settings_, [&deal, &random] { return Reshuffled(deal, random); });
    });
}

}  // namespace dominoes::bench
