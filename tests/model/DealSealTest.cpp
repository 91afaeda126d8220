// The deal's fingerprint: the text that is hashed, read back only in its one exact form, and
// checked against a fingerprint, whole or short, so that a deal with one tile moved is refused.
#include "DealSeal.h"

#include <gtest/gtest.h>

#include <string>

namespace dominoes {
namespace {

using fingerprint::ReadDealText;
using fingerprint::Verify;

// A deal: the set's order reversed, with a secret counting 0x00, 0x11, ... 0xff.
DealOrder Reversed() {
    DealOrder order{};
    // FromIndex(27) lands in the first place and FromIndex(0) in the last, which is why the text
    // below opens its tiles with 10 and closes with 66.
    for (int i = 0; i < Tile::kCount; ++i) order[static_cast<std::size_t>(i)] = Tile::FromIndex(Tile::kCount - 1 - i);
    return order;
}
DealSeal::Salt Counting() {
    DealSeal::Salt salt{};
    // The last byte is 0x11 * 15 = 0xff, the largest that still fits, so the cast loses nothing.
    for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = static_cast<std::uint8_t>(0x11 * i);
    return salt;
}

// The secret's 32 hexadecimal digits fill places 0 to 31, the colon is at 32, and tile k starts at
// 33 + 3k, which gives 32 + 1 + 28 * 2 + 27 = 116 characters. The edits further down count on
// these places.
const std::string kText =
    "00112233445566778899aabbccddeeff:"
    "10-20-21-30-31-32-40-41-42-43-50-51-52-53-54-60-61-62-63-64-65-00-11-22-33-44-55-66";

TEST(DealSealTest, TheTextHashedIsTheSecretAColonAndTheTilesInOrder) {
    const RevealedDeal deal{DealSeal::Of(Counting(), Reversed()), Reversed()};
    EXPECT_EQ(deal.Text(), kText);
    EXPECT_EQ(kText.size(), DealSeal::kTextLength);
    // What sha256sum prints for these 116 bytes.
    EXPECT_EQ(deal.seal.commitment, Sha256::Of(kText));
    EXPECT_EQ(deal.seal.Short(), deal.seal.Hex().substr(0, 12));
    EXPECT_TRUE(deal.seal.Seals(Reversed()));
    DealOrder moved = Reversed();
    // Tiles 3-0 and 3-1 trade places: the same 28 tiles under the same secret, so the order alone
    // must break the seal.
    std::swap(moved[3], moved[4]);
    EXPECT_FALSE(deal.seal.Seals(moved));
    DealSeal::Salt other = Counting();
    other[15] ^= 1;
    EXPECT_NE(DealSeal::Of(other, Reversed()).commitment, deal.seal.commitment) << "the secret is hashed too";
}

TEST(DealSealTest, ADealTextIsReadBackOnlyInItsExactForm) {
    const fingerprint::Read read = ReadDealText(kText);
    ASSERT_TRUE(read.deal) << read.problem;
    EXPECT_EQ(read.deal->order, Reversed());
    EXPECT_EQ(read.deal->seal, DealSeal::Of(Counting(), Reversed()));
    EXPECT_TRUE(ReadDealText("  " + kText + "\n").deal) << "blanks around it, as a copy brings them";

    // Overwrites as many characters as it puts in, so the length stays 116 and a case made with it
    // cannot be refused merely for its size.
    const auto changed = [](std::size_t at, std::string with) {
        std::string text = kText;
        text.replace(at, with.size(), with);
        return text;
    };
    // In the last case 66 is written over the 10 at place 33, which leaves 28 well-formed tiles
    // with 6-6 both first and last and 1-0 gone; only a check for repeats can catch it.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"a tile short", kText.substr(0, kText.size() - 3)},
        {"a tile more", kText + "-66"},
        {"the secret in capitals", changed(20, "AA")},
        {"a secret digit that is none", changed(0, "g")},
        {"no colon", changed(32, "-")},
        {"tiles apart by commas", changed(35, ",")},
        {"the lower pip first", changed(33, "01")},
        {"a pip of seven", changed(33, "70")},
        {"a tile dealt twice", changed(33, "66")},
    };
    for (const auto& c : cases) {
        const fingerprint::Read bad = ReadDealText(c.text);
        EXPECT_FALSE(bad.deal) << c.name;
        EXPECT_FALSE(bad.problem.empty()) << c.name;
    }
}

TEST(DealSealTest, VerifyAcceptsTheRightDealAndRefusesOneWithATileMoved) {
    const std::string hex = DealSeal::Of(Counting(), Reversed()).Hex();
    // Sixteen digits are neither the short form of 12 nor the whole 64, so this case also shows
    // that a prefix between the two is accepted.
    std::string upper = hex.substr(0, 16);
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    // The tiles at positions 1 and 2 change places.
    std::string moved = kText;
    // A tile is two digits, so both are moved: the list then opens 20-10-21.
    std::swap(moved[33], moved[36]);
    std::swap(moved[34], moved[37]);
    ASSERT_TRUE(ReadDealText(moved).deal) << "still a deal, only another one";
    // The fingerprints of 8 and 65 digits are refused for their length; 11 digits and a z make an
    // accepted length, leaving the z as the reason.
    const struct {
        const char* name;
        std::string fingerprint;
        std::string deal;
        bool matches;
    } cases[] = {
        {"the whole fingerprint", hex, kText, true},
        {"the short one", hex.substr(0, 12), kText, true},
        {"in capitals", upper, kText, true},
        {"a tile moved", hex, moved, false},
        {"a tile moved, short", hex.substr(0, 12), moved, false},
        {"another fingerprint", std::string(64, '0'), kText, false},
        {"too short to trust", hex.substr(0, 8), kText, false},
        {"too long", hex + "0", kText, false},
        {"not hexadecimal", hex.substr(0, 11) + "z", kText, false},
        {"not a deal", hex, "the deal", false},
    };
    for (const auto& c : cases) {
        const fingerprint::Verdict verdict = Verify(c.fingerprint, c.deal);
        EXPECT_EQ(verdict.matches, c.matches) << c.name << ": " << verdict.text;
        EXPECT_FALSE(verdict.text.empty()) << c.name;
    }
    EXPECT_NE(Verify(hex, moved).text.find(Sha256::Hex(Sha256::Of(moved))), std::string::npos)
        << "a refusal names the fingerprint the deal has";
}

}  // namespace
}  // namespace dominoes
