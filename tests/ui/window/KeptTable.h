#pragma once

#include <cstdint>
#include <functional>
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
    // With a word to the keeper before it starts (a test makes a system call fail).
    KeptTable(std::uint32_t seed, const std::function<void(SessionKeeper&)>& beforeStart);
    // With the kept files under these folders instead of the system's.
    KeptTable(std::uint32_t seed, const KeptFolders& folders);
    ~KeptTable();

    TableDriver& Driver() { return *driver_; }
    SessionKeeper& Keeper() { return *keeper_; }
    GameKeeper::Start Started() const { return start_; }

private:
    void Start(std::uint32_t seed, bool resume, const std::function<void(SessionKeeper&)>& beforeStart,
               const KeptFolders& folders = KeptFolders::OfSystem());

    std::unique_ptr<SessionKeeper> keeper_;
    std::unique_ptr<TableDriver> driver_;
    GameKeeper::Start start_ = GameKeeper::Start::NewDeal;
};

}  // namespace dominoes
