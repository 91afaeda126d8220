#pragma once

#include <utility>

#include "BigSixLayout.h"
#include "ClassicLayout.h"
#include "EndToEndLayout.h"
#include "Versions.h"

namespace dominoes::ai {

// The simulator's layout class of a version: the one for the shape its entry in the table of
// versions names. `WithLayoutOf(version, f)` calls `f.template operator()<Layout>()` with that
// class, so that code templated on the layout (the search, the benches) is chosen by the table
// and never by naming a version; a shape without a class here does not compile.
template <class F>
decltype(auto) WithLayoutOf(Version version, F&& f) {
    switch (Versions::Of(version).layout) {
        case VersionInfo::Layout::Branching: return std::forward<F>(f).template operator()<ClassicLayout>();
        case VersionInfo::Layout::Spinner: return std::forward<F>(f).template operator()<BigSixLayout>();
        case VersionInfo::Layout::Line: break;
    }
    return std::forward<F>(f).template operator()<EndToEndLayout>();
}

}  // namespace dominoes::ai
