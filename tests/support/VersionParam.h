#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "VersionInfo.h"

namespace dominoes {

// Tests over the table of versions: a version shows as its key in test names and messages.
inline void PrintTo(const VersionInfo& version, std::ostream* out) { *out << version.key; }

namespace testing {
struct VersionParamName {
    std::string operator()(const ::testing::TestParamInfo<VersionInfo>& param) const {
        return std::string(param.param.key);
    }
};
}  // namespace testing

}  // namespace dominoes
