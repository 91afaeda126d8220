#pragma once

#include <cstdint>
#include <memory>

#include "keep/GameKeeper.h"
#include "keep/SessionKeeper.h"
#include "TableDriver.h"

namespace dominoes {

// One run of the window version as the program makes it, for tests of what is kept between
// runs: the table driven through its widgets (TableDriver), with a SessionKeeper made before
// the table window opens and started once it is open. Ending it is the end of the run.
class KeptTable {
public:
    explicit KeptTable(std::uint32_t seed, bool resume = true);
    ~KeptTable();

    TableDriver& Driver() { return *driver_; }
    SessionKeeper& Keeper() { return *keeper_; }
    GameKeeper::Start Started() const { return start_; }

private:
    std::unique_ptr<SessionKeeper> keeper_;
    std::unique_ptr<TableDriver> driver_;
    GameKeeper::Start start_ = GameKeeper::Start::NewDeal;
};

}  // namespace dominoes
