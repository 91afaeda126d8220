#include "TableState.h"

namespace dominoes {

int TableState::BoneYardCount() const {
    int n = 0;
    for (int j = 1; j <= 28; ++j) {
        if (!(BoneYard[j] == kNA)) ++n;
    }
    return n;
}

}  // namespace dominoes
