#pragma once

// Marks a text for the translation tools of the window version (the context, then the text); it
// stays the English text here. The translation tools read it as QT_TRANSLATE_NOOP, so the
// engine's texts are translated without the engine knowing of Qt.
#define TRANSLATABLE(context, text) text
// A text whose words change with its number ("1 point", "2 points"): translated with the
// plural forms of each language.
#define TRANSLATABLE_PLURAL(context, text) text
