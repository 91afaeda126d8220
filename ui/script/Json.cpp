#include "Json.h"

namespace dominoes {

void Json::AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void Json::AppendNumber(std::string& out, long long value) { out += std::to_string(value); }

void Json::AppendNumber(std::string& out, const std::optional<int>& value) {
    if (value) {
        AppendNumber(out, static_cast<long long>(*value));
    } else {
        out += "null";
    }
}

void Json::AppendKey(std::string& out, std::string_view name) {
    if (!out.empty() && out.back() != '{' && out.back() != '[') out += ',';
    AppendString(out, name);
    out += ':';
}

}  // namespace dominoes
