// How the playouts choose: the plain greedy policy and the blocking one, on boards of one tile.
#include <gtest/gtest.h>

#include <string>

#include "BigSixLayout.h"
#include "EndToEndLayout.h"
#include "LayoutOf.h"
#include "OpenedLayout.h"
#include "PlayoutPolicy.h"
#include "Tiles.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using tiles::Id;

TileSet Set(std::initializer_list<int> ids) {
    TileSet set = 0;
    for (const int id : ids) set |= tiles::Bit(id);
    return set;
}

struct Case {
    std::string name;
    Version version;
    int opening;           // the one tile laid
    TileSet playable;      // the side's tiles that fit
    TileSet other;         // the other side's hand
    int plain;             // the tile the plain policy lays
    int blocking;          // the tile the blocking policy lays
};

// End to End, 6-3 laid: 3-0 leaves the ends 6 and 0, which 5-2 and 3-1 cannot follow; the
// heavier 6-5 leaves 5 and 3. A double weighs more than its pips in the blocking policy. In
// Big Six, 5-0 laid: 0-1 leaves 5 and 1, which 0-2 and 3-4 cannot follow, while 6-5 leaves 6
// and 0; but the 5-5 that scores 10 comes before any block.
TEST(PlayoutPolicyTest, TheBlockingPolicyShutsTheOtherSideOutBelowThePoints) {
    const Case cases[] = {
        {"a light tile that blocks", Version::EndToEnd, Id(6, 3), Set({Id(6, 5), Id(3, 0)}),
         Set({Id(5, 2), Id(3, 1)}), Id(6, 5), Id(3, 0)},
        {"no block: the heaviest", Version::EndToEnd, Id(6, 3), Set({Id(6, 5), Id(3, 0)}),
         Set({Id(5, 2), Id(6, 1)}), Id(6, 5), Id(6, 5)},
        {"a double before a heavier tile", Version::EndToEnd, Id(6, 3), Set({Id(6, 2), Id(3, 3)}),
         Set({Id(6, 1), Id(3, 1), Id(2, 1)}), Id(6, 2), Id(3, 3)},
        {"a block before the heavier tile", Version::BigSix, Id(5, 0), Set({Id(6, 5), Id(1, 0)}),
         Set({Id(2, 0), Id(4, 3)}), Id(6, 5), Id(1, 0)},
        {"points before a block", Version::BigSix, Id(5, 0), Set({Id(5, 5), Id(1, 0)}),
         Set({Id(2, 0), Id(4, 3)}), Id(5, 5), Id(5, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ai::WithLayoutOf(c.version, [&]<class Layout>() {
            const Layout layout = ai::OpenedLayout<Layout>(c.version, c.opening);
            ai::SimRandom random(5);
            const ai::Move plain = ai::PlayoutPolicy(0, false).Choose(layout, c.playable, random, c.other);
            const ai::Move blocking = ai::PlayoutPolicy(0, true).Choose(layout, c.playable, random, c.other);
            EXPECT_EQ(plain.tile, c.plain);
            EXPECT_EQ(blocking.tile, c.blocking);
            ASSERT_GE(blocking.end, 0);
            EXPECT_TRUE(ai::PlayoutPolicy::Takes(layout, blocking.end, blocking.tile));
        });
    }
}

}  // namespace
}  // namespace dominoes
