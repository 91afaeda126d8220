#include "Json.h"

#include <gtest/gtest.h>

#include <string>

#include "Utf8Check.h"

// How the script mode writes its JSON: the bytes of valid text exactly as the event lines have
// always had them, and any byte that is not UTF-8 as U+FFFD, so that a strict reader takes
// every line.

namespace dominoes {
namespace {

using namespace std::string_literals;

// The text as one JSON string value.
std::string Written(const std::string& text) { return Json::Write(JsonLine(text)); }

TEST(JsonTest, WritesValidTextWithTheEscapesItHasAlwaysHad) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"picD1", R"("picD1")"},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"\n\r\t", R"("\n\r\t")"},
        // Backspace and form feed have always been written as \u00XX, lowercase.
        {"\b", R"("\u0008")"},
        {"\f", R"("\u000c")"},
        {"\x01\x1f\x0b\x1b", R"("\u0001\u001f\u000b\u001b")"},
        {"\0"s, R"("\u0000")"},
        // A backslash before a b or an f is no backspace or form feed.
        {"a\\b\\f", R"("a\\b\\f")"},
        {"\\\b", R"("\\\u0008")"},
        // DEL, the slash and valid non-ASCII text are written as they are.
        {"\x7f/", "\"\x7f/\""},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbd",
         "\"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbd\""},
        {"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf",
         "\"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.text), c.json) << c.json;
}

TEST(JsonTest, ReplacesEveryByteThatIsNotUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::string replaced;  // '~' stands for U+FFFD
    };
    const Case cases[] = {
        {"lone continuation byte", "a\x80z", "a~z"},
        {"continuation bytes in a row", "\x80\xbf\x80", "~~~"},
        {"0xFF and 0xFE", "\xff\xfe", "~~"},
        {"overlong slash", "\xc0\xaf", "~~"},
        {"overlong NUL", "\xc0\x80", "~~"},
        {"overlong three bytes", "\xe0\x80\xaf", "~~~"},
        {"overlong four bytes", "\xf0\x80\x80\xaf", "~~~~"},
        {"two-byte sequence cut at the end", "ab\xc3", "ab~"},
        {"three-byte sequence cut before ASCII", "\xe2\x82z", "~z"},
        {"four-byte sequence cut at the end", "\xf0\x9f\x98", "~"},
        {"cut sequence before a valid one", "\xe2\x82\xc3\xa9", "~\xc3\xa9"},
        {"high surrogate", "\xed\xa0\x80", "~~~"},
        {"low surrogate", "\xed\xbf\xbf", "~~~"},
        {"surrogate pair", "\xed\xa0\xbd\xed\xb8\x80", "~~~~~~"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "~~~~"},
        {"five-byte form", "\xf8\x88\x80\x80\x80", "~~~~~"},
        {"mixed with valid text and escapes",
         "\xc3\xa9\xff\"\\\n\xe2\x82\xac\xc0",
         "\xc3\xa9~\"\\\n\xe2\x82\xac~"},
        {"with NUL", "\xff\0\xff"s, "~\0~"s},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(IsValidUtf8(c.text)) << c.name << ": the case must hold bad bytes";
        const std::string json = Written(c.text);
        EXPECT_TRUE(IsValidUtf8(json)) << c.name << ": " << json;
        std::string expected;
        for (char ch : c.replaced) expected += ch == '~' ? std::string("\xef\xbf\xbd") : std::string(1, ch);
        try {
            EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), expected) << c.name;
        } catch (const nlohmann::json::exception& e) {
            ADD_FAILURE() << c.name << ": a strict reader refuses " << json << ": " << e.what();
        }
    }
}

TEST(JsonTest, WritesObjectsInTheirOrderWithoutBlanks) {
    const JsonLine line = {{"event", "error"},
                           {"line", 12},
                           {"text", "unknown control: \xff"},
                           {"list", {1, -2, nullptr, Json::Number(std::nullopt), Json::Number(7)}},
                           {"empty", JsonLine::object()},
                           {"none", JsonLine::array()},
                           {"\xc0key", "v"}};
    EXPECT_EQ(Json::Write(line),
              "{\"event\":\"error\",\"line\":12,\"text\":\"unknown control: \xef\xbf\xbd\","
              "\"list\":[1,-2,null,null,7],\"empty\":{},\"none\":[],\"\xef\xbf\xbdkey\":\"v\"}");
}

}  // namespace
}  // namespace dominoes
