// SHA-256 against the standard test vectors (FIPS 180-4 examples and the NIST byte-oriented
// vectors), whole and fed in pieces that cross the 64-byte blocks.
#include "Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace dominoes {
namespace {

struct Vector {
    const char* name;
    std::string message;
    const char* digest;
};

const Vector kVectors[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"896 bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"a million a", std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    // 55 and 56 bytes: the length still fits in the last block, and no longer does.
    {"55 bytes", std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
    {"56 bytes", std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
    {"64 bytes", std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
};

TEST(Sha256Test, TheStandardVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(Sha256::Hex(Sha256::Of(v.message)), v.digest);
        EXPECT_EQ(Sha256::Hex(Sha256::Of(v.message, Sha256::Rounds::Plain)), v.digest) << "plain rounds";
    }
}

// A view of no text at all, which points nowhere, hashes as the empty message, whole or added.
TEST(Sha256Test, NoTextAtAllIsTheEmptyMessage) {
    const std::string empty = Sha256::Hex(Sha256::Of(""));
    EXPECT_EQ(Sha256::Hex(Sha256::Of(std::string_view{})), empty);
    Sha256 hash;
    hash.Add(std::string_view{});
    EXPECT_EQ(Sha256::Hex(hash.Finish()), empty);
}

// The processor's SHA instructions, where it has them, and the plain rounds give the same digest
// at every length from none to three blocks and a half, the bytes all different.
TEST(Sha256Test, TheProcessorsRoundsAgreeWithThePlainOnes) {
    std::string message;
    for (std::size_t length = 0; length <= 224; ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(Sha256::Of(message), Sha256::Of(message, Sha256::Rounds::Plain));
        message.push_back(static_cast<char>(length * 37 + 11));
    }
}

TEST(Sha256Test, PiecesGiveTheDigestOfTheWhole) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.name);
        const std::string whole = Sha256::Hex(Sha256::Of(v.message));
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{63}, std::size_t{64}, std::size_t{65}}) {
            Sha256 hash;
            Sha256 plain(Sha256::Rounds::Plain);
            for (std::size_t at = 0; at < v.message.size(); at += piece) {
                hash.Add(std::string_view(v.message).substr(at, piece));
                plain.Add(std::string_view(v.message).substr(at, piece));
            }
            EXPECT_EQ(Sha256::Hex(hash.Finish()), whole) << "pieces of " << piece;
            EXPECT_EQ(Sha256::Hex(plain.Finish()), whole) << "plain rounds, pieces of " << piece;
        }
    }
}

}  // namespace
}  // namespace dominoes
