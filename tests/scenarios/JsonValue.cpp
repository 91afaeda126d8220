#include "JsonValue.h"

#include <stdexcept>

namespace dominoes::scenario {

// Recursive-descent reader over one text. Numbers are whole numbers: the program writes no others.
class JsonValue::Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue Document() {
        JsonValue value = Value(0);
        SkipBlanks();
        if (pos_ != text_.size()) Fail("text after the value");
        return value;
    }

private:
    static constexpr int kMaxDepth = 64;

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_) + " in " +
                                 std::string(text_));
    }

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    char Peek() {
        SkipBlanks();
        if (pos_ >= text_.size()) Fail("unexpected end");
        return text_[pos_];
    }

    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++pos_;
    }

    void Word(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) Fail("unknown word");
        pos_ += word.size();
    }

    JsonValue Value(int depth) {
        if (depth > kMaxDepth) Fail("nesting too deep");
        JsonValue value;
        const char c = Peek();
        if (c == '{') {
            value.kind_ = Kind::Object;
            ++pos_;
            if (Peek() == '}') {
                ++pos_;
                return value;
            }
            for (;;) {
                if (Peek() != '"') Fail("expected a member name");
                std::string name = String();
                Expect(':');
                value.members_.emplace_back(std::move(name), Value(depth + 1));
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                Expect('}');
                return value;
            }
        }
        if (c == '[') {
            value.kind_ = Kind::Array;
            ++pos_;
            if (Peek() == ']') {
                ++pos_;
                return value;
            }
            for (;;) {
                value.items_.push_back(Value(depth + 1));
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                Expect(']');
                return value;
            }
        }
        if (c == '"') {
            value.kind_ = Kind::String;
            value.string_ = String();
            return value;
        }
        if (c == 't' || c == 'f') {
            value.kind_ = Kind::Bool;
            value.bool_ = c == 't';
            Word(value.bool_ ? "true" : "false");
            return value;
        }
        if (c == 'n') {
            Word("null");
            return value;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind_ = Kind::Number;
            value.number_ = Number();
            return value;
        }
        Fail("unexpected character");
    }

    long long Number() {
        bool negative = false;
        if (text_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') Fail("bad number");
        long long n = 0;
        int digits = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (++digits > 18) Fail("number too long");
            n = n * 10 + (text_[pos_++] - '0');
        }
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
            Fail("only whole numbers are expected");
        }
        return negative ? -n : n;
    }

    unsigned Hex4() {
        if (pos_ + 4 > text_.size()) Fail("short \\u escape");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            code <<= 4;
            if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
            else Fail("bad \\u escape");
        }
        return code;
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) Fail("unterminated text");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Fail("control character in text");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) Fail("unterminated escape");
            const char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = Hex4();
                    if (code >= 0xD800 && code < 0xDC00) {
                        if (text_.substr(pos_, 2) != "\\u") Fail("lone surrogate");
                        pos_ += 2;
                        const unsigned low = Hex4();
                        if (low < 0xDC00 || low >= 0xE000) Fail("bad surrogate pair");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default: Fail("unknown escape");
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

JsonValue JsonValue::Parse(std::string_view text) { return Reader(text).Document(); }

namespace {
[[noreturn]] void WrongKind(const char* wanted) {
    throw std::runtime_error(std::string("JSON value is not ") + wanted);
}
}  // namespace

bool JsonValue::AsBool() const {
    if (kind_ != Kind::Bool) WrongKind("a boolean");
    return bool_;
}

long long JsonValue::AsInt() const {
    if (kind_ != Kind::Number) WrongKind("a number");
    return number_;
}

const std::string& JsonValue::AsString() const {
    if (kind_ != Kind::String) WrongKind("a text");
    return string_;
}

const std::vector<JsonValue>& JsonValue::Items() const {
    if (kind_ != Kind::Array) WrongKind("an array");
    return items_;
}

const std::vector<std::pair<std::string, JsonValue>>& JsonValue::Members() const {
    if (kind_ != Kind::Object) WrongKind("an object");
    return members_;
}

const JsonValue& JsonValue::operator[](std::size_t i) const {
    const auto& items = Items();
    if (i >= items.size()) throw std::runtime_error("JSON array index out of range");
    return items[i];
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    for (const auto& [key, value] : Members()) {
        if (key == name) return value;
    }
    throw std::runtime_error("JSON object has no member " + std::string(name));
}

bool JsonValue::Has(std::string_view name) const {
    if (kind_ != Kind::Object) return false;
    for (const auto& member : members_) {
        if (member.first == name) return true;
    }
    return false;
}

std::size_t JsonValue::size() const {
    if (kind_ == Kind::Array) return items_.size();
    if (kind_ == Kind::Object) return members_.size();
    WrongKind("an array or an object");
}

std::string JsonValue::Text(std::string_view name, std::string_view fallback) const {
    if (!Has(name)) return std::string(fallback);
    const JsonValue& value = (*this)[name];
    return value.IsString() ? value.string_ : std::string(fallback);
}

}  // namespace dominoes::scenario
