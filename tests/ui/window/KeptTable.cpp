/*
 * Builds the keeper inside the callback that hands over the driver's view and game, and starts it
 * once the driver is constructed. The destructor calls AtExit while both still exist, then frees
 * the keeper first, the reverse of what the member order would do.
 */
#include "KeptTable.h"

namespace dominoes {

KeptTable::KeptTable(std::uint32_t seed, bool resume) {
    driver_ = std::make_unique<TableDriver>(seed, [this](WindowView& view, Game& game) {
        keeper_ = std::make_unique<SessionKeeper>(view, game);
    });
    start_ = keeper_->AtStart(resume);
}

KeptTable::~KeptTable() {
    keeper_->AtExit();
    keeper_.reset();
    driver_.reset();
}

}  // namespace dominoes
