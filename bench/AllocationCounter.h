#pragma once

#include <cstddef>

namespace dominoes::bench {

// Counts the calls of the global operator new in this program (the benchmarks replace it).
class AllocationCounter {
public:
    static std::size_t Count();
};

}  // namespace dominoes::bench
