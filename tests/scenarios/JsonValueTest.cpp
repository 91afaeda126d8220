/*
 * Checks JsonValue from both sides: documents it must read, with values, escapes and parts
 * compared exactly, and texts or accesses it must refuse with std::runtime_error. Each test parses
 * its own literals and starts no program, so a failure here points at the reader and not at the
 * game.
 */
#include "JsonValue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

// The reader the scenario tests rely on to understand the program's event lines.

namespace dominoes::scenario {
namespace {

TEST(JsonValueTest, ReadsAStateLikeObject) {
    const JsonValue value = JsonValue::Parse(
        R"({"event":"state","Board":[[27,28,"56h.ico"]],"GamePhase":null,"Cursor":[1,-1],)"
        R"("Captions":{"lblLeft":" 9  Left"},"Flag":true})");
    EXPECT_EQ(value.Text("event"), "state");
    EXPECT_EQ(value["Board"][0][2].AsString(), "56h.ico");
    EXPECT_EQ(value["Board"][0][0].AsInt(), 27);
    EXPECT_TRUE(value["GamePhase"].IsNull());
    EXPECT_EQ(value["Cursor"][1].AsInt(), -1);
    EXPECT_EQ(value["Captions"].Text("lblLeft"), " 9  Left");
    EXPECT_TRUE(value["Flag"].AsBool());
    EXPECT_FALSE(value.Has("Missing"));
    EXPECT_EQ(value.Text("Missing", "none"), "none");
}

TEST(JsonValueTest, DecodesEscapes) {
    const std::pair<const char*, std::string> cases[] = {
        {R"("a\"b")", "a\"b"},          {R"("back\\slash")", "back\\slash"},
        {R"("\/\b\f\n\r\t")", "/\b\f\n\r\t"}, {R"("\u0041\u00e9")", "A\xc3\xa9"},
        {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"}, {R"("\u0001")", std::string(1, '\x01')},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JsonValue::Parse(text).AsString(), expected) << text;
    }
}

TEST(JsonValueTest, RefusesMalformedText) {
    // 1.5 and 1e3 are well-formed JSON, so they test the reader's own rule on numbers rather than
    // its grammar.
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "\"open", "tru", "1.5", "{} x", "\"\\q\"",
                             "\"\\ud83d\"", "[1", "\"a\nb\"", "1e3",
                             // Text that is not UTF-8: a lone continuation byte, 0xFF, an
                             // overlong slash, a surrogate, a cut-off sequence.
                             "\"\x80\"", "\"\xff\"", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"", "\"\xe2\x82\""}) {
        EXPECT_THROW(JsonValue::Parse(text), std::runtime_error) << text;
    }
}

TEST(JsonValueTest, AccessorsRefuseTheWrongKind) {
    const JsonValue value = JsonValue::Parse(R"({"n":1,"s":"x"})");
    EXPECT_THROW(value["n"].AsString(), std::runtime_error);
    EXPECT_THROW(value["s"].AsInt(), std::runtime_error);
    EXPECT_THROW(value["missing"], std::runtime_error);
    EXPECT_THROW(value["s"][0], std::runtime_error);
    // 2^63 is one more than the largest 64-bit long long. Parse and AsInt stand in one statement,
    // so either may be the one that throws.
    EXPECT_THROW(JsonValue::Parse("9223372036854775808").AsInt(), std::runtime_error);
    EXPECT_THROW(JsonValue().size(), std::runtime_error);
}

TEST(JsonValueTest, APartOutlivesTheValueItCameFrom) {
    JsonValue tile;
    JsonValue events;
    {
        const JsonValue state = JsonValue::Parse(R"({"Board":[[27,28,"56h.ico"]],"e":[{"a":1}]})");
        // state and the temporaries of this chain are gone after the block, so the reads below
        // work only if tile and events keep the document alive themselves.
        tile = state["Board"][0][2];
        events = state["e"];
    }
    EXPECT_EQ(tile.AsString(), "56h.ico");
    ASSERT_EQ(events.Items().size(), 1u);
    EXPECT_EQ(events.Items().front().Members().front().second.AsInt(), 1);
    // The two sides come from different documents, so equality has to compare contents and not
    // node addresses.
    EXPECT_EQ(events, JsonValue::Parse(R"([{"a":1}])"));
    EXPECT_FALSE(events == JsonValue::Parse(R"([{"a":2}])"));
    EXPECT_TRUE(JsonValue().IsNull());
}

}  // namespace
}  // namespace dominoes::scenario
