#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace dominoes {

// One event line as a JSON value: object members keep the order they were added in.
using JsonLine = nlohmann::ordered_json;

class Json {
public:
    // The value on one line, without blanks. Texts are written as UTF-8: valid non-ASCII text
    // as it is, control characters as \n, \r, \t or \u00XX, and every byte that is not valid
    // UTF-8 (a player may type anything) as U+FFFD, so that any strict JSON reader takes it.
    static std::string Write(const JsonLine& value);

    // A number that may be unset: null when it is.
    static JsonLine Number(const std::optional<int>& value);
};

}  // namespace dominoes
