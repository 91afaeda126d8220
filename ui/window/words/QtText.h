#pragma once

#include <QString>
#include <string_view>

#include "ShortText.h"

namespace dominoes {

// The engine's texts as the window shows them: its own texts are UTF-8 (the short texts of
// tiles and cells are plain ASCII).
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString ToQString(const ShortText& text) { return ToQString(text.view()); }

}  // namespace dominoes
