#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dominoes::scenario {

// A JSON value as the program writes it on its event lines: null, true/false, numbers,
// texts, arrays and objects. Parse throws std::runtime_error on anything malformed.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue Parse(std::string_view text);

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // The accessors throw std::runtime_error when the value is of another kind.
    bool AsBool() const;
    long long AsInt() const;
    const std::string& AsString() const;
    const std::vector<JsonValue>& Items() const;
    const std::vector<std::pair<std::string, JsonValue>>& Members() const;

    // Array element i, or object member `name` (which must exist).
    const JsonValue& operator[](std::size_t i) const;
    const JsonValue& operator[](std::string_view name) const;
    bool Has(std::string_view name) const;
    std::size_t size() const;

    // Member `name` as a text, or `fallback` when it is missing or not a text.
    std::string Text(std::string_view name, std::string_view fallback = "") const;

    bool operator==(const JsonValue& other) const = default;

private:
    class Reader;

    Kind kind_ = Kind::Null;
    bool bool_ = false;
    long long number_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

}  // namespace dominoes::scenario
