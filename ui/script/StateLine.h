#pragma once

#include <string>

#include "TableState.h"

namespace dominoes {

// The one-line JSON picture of the table state that script mode prints for `state`.
class StateLine {
public:
    static std::string Write(const TableState& state);
};

}  // namespace dominoes
