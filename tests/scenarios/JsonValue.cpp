/*
 * Gives strict, read-only access to parsed JSON for the tests. Parse puts the document under
 * shared ownership and returns a value that points at its root; the accessors check the kind of
 * the node before reading it and throw std::runtime_error on a mismatch, so a wrong output line
 * fails loudly. Has and Text are the lenient ones, for members that may be absent.
 */
#include "JsonValue.h"

#include <limits>
#include <stdexcept>

namespace dominoes::scenario {

namespace {
[[noreturn]] void WrongKind(const char* wanted) {
    throw std::runtime_error(std::string("JSON value is not ") + wanted);
}
}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    // The program writes whole numbers only: a fraction or an exponent means a fault.
    const Document::parser_callback_t wholeNumbersOnly =
        [](int, nlohmann::json::parse_event_t event, Document& parsed) {
            // Both 1.5 and 1e3 arrive as floats and are refused, and so is a whole number too
            // large for 64 bits, which the library also stores as a float. The throw is caught
            // below, where the input text is added.
            if (event == nlohmann::json::parse_event_t::value && parsed.is_number_float()) {
                throw std::runtime_error("only whole numbers are expected");
            }
            return true;
        };
    try {
        auto document = std::make_shared<const Document>(Document::parse(text, wholeNumbersOnly));
        const Document* root = document.get();
        // The root pointer is taken beforehand because the move empties the shared pointer.
        return JsonValue(std::move(document), root);
    } catch (const std::exception& e) {
        throw std::runtime_error("JSON: " + std::string(e.what()) + " in " + std::string(text));
    }
}

const JsonValue::Document& JsonValue::node() const {
    // A value without a node reads as JSON null; being static, it can be returned by reference.
    static const Document null;
    return node_ ? *node_ : null;
}

JsonValue::Kind JsonValue::kind() const {
    switch (node().type()) {
        case nlohmann::json::value_t::boolean: return Kind::Bool;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return Kind::Number;
        case nlohmann::json::value_t::string: return Kind::String;
        case nlohmann::json::value_t::array: return Kind::Array;
        case nlohmann::json::value_t::object: return Kind::Object;
        default: return Kind::Null;
    }
}

bool JsonValue::AsBool() const {
    if (!node().is_boolean()) WrongKind("a boolean");
    return node().get<bool>();
}

long long JsonValue::AsInt() const {
    if (!node().is_number_integer()) WrongKind("a whole number");
    // Non-negative numbers are parsed as unsigned, so they can exceed long long:
    // 9223372036854775807 passes and 9223372036854775808 throws. Negative ones skip this check.
    if (node().is_number_unsigned() &&
        node().get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        throw std::runtime_error("JSON number too large");
    }
    return node().get<long long>();
}

const std::string& JsonValue::AsString() const {
    if (!node().is_string()) WrongKind("a text");
    // The reference points into the document, so it must not outlive the last value that shares
    // it.
    return node().get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Items() const {
    if (!node().is_array()) WrongKind("an array");
    std::vector<JsonValue> items;
    items.reserve(node().size());
    for (const Document& item : node()) items.push_back(Part(item));
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const {
    if (!node().is_object()) WrongKind("an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    members.reserve(node().size());
    for (const auto& [key, value] : node().items()) members.emplace_back(key, Part(value));
    return members;
}

JsonValue JsonValue::operator[](std::size_t i) const {
    if (!node().is_array()) WrongKind("an array");
    // The library does not check the index of a const array, so it is checked here.
    if (i >= node().size()) throw std::runtime_error("JSON array index out of range");
    return Part(node()[i]);
}

JsonValue JsonValue::operator[](std::string_view name) const {
    if (!node().is_object()) WrongKind("an object");
    const auto member = node().find(std::string(name));
    if (member == node().end()) {
        throw std::runtime_error("JSON object has no member " + std::string(name));
    }
    return Part(*member);
}

bool JsonValue::Has(std::string_view name) const {
    return node().is_object() && node().contains(std::string(name));
}

std::size_t JsonValue::size() const {
    // The library reports size 1 for a number or a text, which would pass for a one-element array.
    if (!node().is_array() && !node().is_object()) WrongKind("an array or an object");
    return node().size();
}

std::string JsonValue::Text(std::string_view name, std::string_view fallback) const {
    if (!Has(name)) return std::string(fallback);
    const JsonValue value = (*this)[name];
    // A member of another kind also gives the fallback: the number 5 does not become "5".
    return value.IsString() ? value.AsString() : std::string(fallback);
}

}  // namespace dominoes::scenario
