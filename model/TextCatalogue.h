#pragma once

#include <string>
#include <string_view>

#include "Text.h"

namespace dominoes {

// The English words of every text of the game, blanks included. A text that holds a number
// marks its place with "%1".
class TextCatalogue {
public:
    // The English source of a text, with "%1" where its number goes.
    static std::string_view English(TextId id);
    // The words of a text in English, its number put in.
    static std::string Render(const Text& text);
    static std::string Render(TextId id) { return Render(Text{id, 0}); }
    // Whether the words of a text change with its number in some language (its translations
    // have plural forms).
    static bool Plural(TextId id);
    // The English name of an id, for messages in tests ("TitleMatchOver").
    static std::string_view Name(TextId id);
};

}  // namespace dominoes
