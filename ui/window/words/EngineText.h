#pragma once

#include <QString>

#include "Text.h"

namespace dominoes {

// The words of the game's texts in the window: the English text of an id, translated into the
// language in force when a translation is installed, its number put in.
class EngineText {
public:
    static QString Of(const Text& text);
    static QString Of(TextId id) { return Of(Text{id, 0}); }
    // The translation context of the game's texts.
    static constexpr const char* kContext = "Engine";
};

}  // namespace dominoes
