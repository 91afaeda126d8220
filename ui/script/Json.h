#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dominoes {

// Small helpers that write JSON values into a string.
class Json {
public:
    static void AppendString(std::string& out, std::string_view text);
    static void AppendNumber(std::string& out, long long value);
    static void AppendNumber(std::string& out, const std::optional<int>& value);
    // "name": written with a leading comma unless it is the first member.
    static void AppendKey(std::string& out, std::string_view name);
};

}  // namespace dominoes
