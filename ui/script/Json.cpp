#include "Json.h"

namespace dominoes {

std::string Json::Write(const JsonLine& value) {
    const std::string dumped =
        value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
    // The library writes backspace and form feed as \b and \f; our lines have always written
    // them as \u0008 and \u000c, like every other control character. A backslash in the dump
    // always starts a two-character escape, so the pairs can be read off one by one.
    if (dumped.find('\\') == std::string::npos) return dumped;
    std::string out;
    out.reserve(dumped.size());
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        out += dumped[i];
        if (dumped[i] != '\\' || i + 1 == dumped.size()) continue;
        const char escaped = dumped[++i];
        if (escaped == 'b') {
            out += "u0008";
        } else if (escaped == 'f') {
            out += "u000c";
        } else {
            out += escaped;
        }
    }
    return out;
}

JsonLine Json::Number(const std::optional<int>& value) {
    if (!value) return nullptr;
    return *value;
}

}  // namespace dominoes
