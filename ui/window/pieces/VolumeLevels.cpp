#include "VolumeLevels.h"

#include <cstdlib>

namespace dominoes {

int VolumeLevels::Nearest(int percent) {
    int nearest = kQuiet;
    for (const int step : All()) {
        // Measured apart as wide numbers: the percentage may be any int.
        const long long now = std::llabs(static_cast<long long>(percent) - step);
        if (now < std::llabs(static_cast<long long>(percent) - nearest)) nearest = step;
    }
    return nearest;
}

}  // namespace dominoes
