/*
 * Checks the names of tile pictures in both directions. Two tables of cases feed one parameterised
 * test, which parses a name and compares the design, or expects nothing for a name to be refused.
 * The remaining tests take the full list of names, check that it is complete and free of
 * duplicates, and send each name through Parse and Make.
 */
#include <gtest/gtest.h>

#include <set>

#include "PictureName.h"

namespace dominoes::tilegen {
namespace {

struct ParseCase {
    const char* name;
    std::optional<PictureDesign> expected;
};

// GoogleTest prints the case with this. The quotes keep an empty name and a single space apart in
// a failure.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << '"' << c.name << '"';
}

class PictureNameParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PictureNameParse, ReadsKindAndPipsInDrawingOrder) {
    EXPECT_EQ(PictureName::Parse(GetParam().name), GetParam().expected) << GetParam().name;
}

// 61 and 16 are different designs, since the order of the pips counts. The back carries pips 0 and
// 0 like 00.ico, so only the kind tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureNameParse,
    ::testing::Values(ParseCase{"61.ico", PictureDesign{PictureKind::kUpright, 6, 1}},
                      ParseCase{"16.ico", PictureDesign{PictureKind::kUpright, 1, 6}},
                      ParseCase{"16h.ico", PictureDesign{PictureKind::kLying, 1, 6}},
                      ParseCase{"00.ico", PictureDesign{PictureKind::kUpright, 0, 0}},
                      ParseCase{"66h.ico", PictureDesign{PictureKind::kLying, 6, 6}},
                      ParseCase{"back.ico", PictureDesign{PictureKind::kBack, 0, 0}},
                      ParseCase{"BACK.ICO", PictureDesign{PictureKind::kBack, 0, 0}},
                      ParseCase{"BACK.ico", PictureDesign{PictureKind::kBack, 0, 0}}));

// Near misses, each wrong in a small way: 67 has a pip count above 6, the slash is the character
// just before '0' in ASCII, and a trailing space is not trimmed away.
INSTANTIATE_TEST_SUITE_P(
    NotPictures, PictureNameParse,
    ::testing::Values(ParseCase{"", std::nullopt}, ParseCase{" ", std::nullopt},
                      ParseCase{"NA", std::nullopt}, ParseCase{"6", std::nullopt},
                      ParseCase{"6.ico", std::nullopt}, ParseCase{"61", std::nullopt},
                      ParseCase{"61h", std::nullopt}, ParseCase{"67.ico", std::nullopt},
                      ParseCase{"/1.ico", std::nullopt}, ParseCase{"611.ico", std::nullopt},
                      ParseCase{"61x.ico", std::nullopt}, ParseCase{"61.icon", std::nullopt},
                      ParseCase{"61h.ico ", std::nullopt}, ParseCase{"6182828", std::nullopt},
                      ParseCase{"back", std::nullopt}, ParseCase{"backh.ico", std::nullopt},
                      // Tile pictures are named in lower case; only "back.ico" matches in any case.
                      ParseCase{"65H.ICO", std::nullopt}, ParseCase{"65.ICO", std::nullopt}));

TEST(PictureNameAll, HoldsBothFormsOfEveryOrderedPairAndTheBackOnce) {
    const std::vector<std::string> names = PictureName::All();
    // 7 times 7 ordered pairs in two forms make 98, and the back makes 99. With no duplicates and
    // each expected name found below, there is no room for a stray one.
    ASSERT_EQ(names.size(), 99u);
    std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());
    for (int first = 0; first <= 6; ++first) {
        for (int second = 0; second <= 6; ++second) {
            // The braces build a string of two characters, such as "61" for 6 and 1.
            const std::string pips{static_cast<char>('0' + first), static_cast<char>('0' + second)};
            EXPECT_TRUE(unique.count(pips + ".ico")) << pips;
            EXPECT_TRUE(unique.count(pips + "h.ico")) << pips;
        }
    }
    EXPECT_TRUE(unique.count("back.ico"));
}

TEST(PictureNameAll, EveryNameReadsBackToThePictureItNames) {
    for (const std::string& name : PictureName::All()) {
        const std::optional<PictureDesign> picture = PictureName::Parse(name);
        // Must stop the test here, because the next line dereferences the result.
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(PictureName::Make(*picture), name);
    }
}

}  // namespace
}  // namespace dominoes::tilegen
