#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace dominoes::scenario {

// A JSON value read from one of the program's event lines: null, true/false, whole numbers,
// texts, arrays and objects. A thin layer over nlohmann-json's strict reader that keeps the
// document alive for every part taken out of it and turns every misuse into an exception.
// Parse throws std::runtime_error on anything malformed, including text that is not valid
// UTF-8 and numbers with a fraction or an exponent (the program writes none).
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue Parse(std::string_view text);

    Kind kind() const;
    bool IsNull() const { return node().is_null(); }
    bool IsNumber() const { return node().is_number(); }
    bool IsString() const { return node().is_string(); }
    bool IsArray() const { return node().is_array(); }
    bool IsObject() const { return node().is_object(); }

    // The accessors throw std::runtime_error when the value is of another kind.
    bool AsBool() const;
    long long AsInt() const;
    const std::string& AsString() const;
    std::vector<JsonValue> Items() const;
    std::vector<std::pair<std::string, JsonValue>> Members() const;

    // Array element i, or object member `name` (which must exist).
    JsonValue operator[](std::size_t i) const;
    JsonValue operator[](std::string_view name) const;
    bool Has(std::string_view name) const;
    std::size_t size() const;

    // Member `name` as a text, or `fallback` when it is missing or not a text.
    std::string Text(std::string_view name, std::string_view fallback = "") const;

    // Same kind and contents; object members compare in their order on the line.
    bool operator==(const JsonValue& other) const { return node() == other.node(); }

private:
    using Document = nlohmann::ordered_json;

    JsonValue(std::shared_ptr<const Document> document, const Document* node)
        : document_(std::move(document)), node_(node) {}
    const Document& node() const;
    JsonValue Part(const Document& part) const { return JsonValue(document_, &part); }

    std::shared_ptr<const Document> document_;  // the whole line; null for a default value
    const Document* node_ = nullptr;             // this value inside it
};

}  // namespace dominoes::scenario
