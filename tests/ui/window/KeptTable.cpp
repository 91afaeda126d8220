/*
 * Runs one session by building the driver, letting its callback create the keeper, and then
 * starting the keeper; the three constructors differ only in what they pass to Start.
 */
#include "KeptTable.h"

namespace dominoes {

KeptTable::KeptTable(std::uint32_t seed, bool resume) { Start(seed, resume, [](SessionKeeper&) {}); }

KeptTable::KeptTable(std::uint32_t seed, const std::function<void(SessionKeeper&)>& beforeStart) {
    Start(seed, true, beforeStart);
}

KeptTable::KeptTable(std::uint32_t seed, const KeptFolders& folders) {
    Start(seed, true, [](SessionKeeper&) {}, folders);
}

void KeptTable::Start(std::uint32_t seed, bool resume, const std::function<void(SessionKeeper&)>& beforeStart,
                      const KeptFolders& folders) {
    driver_ = std::make_unique<TableDriver>(seed, [this, &folders](WindowView& view, Game& game) {
        keeper_ = std::make_unique<SessionKeeper>(view, game, folders);
    });
    beforeStart(*keeper_);
    start_ = keeper_->AtStart(resume);
}

// The keeper goes first because it was built on the driver's view and game; the members' own
// destruction order would take the driver first.
KeptTable::~KeptTable() {
    keeper_->AtExit();
    keeper_.reset();
    driver_.reset();
}

}  // namespace dominoes
