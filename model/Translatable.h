#pragma once

// Marks a text for the translation tools of the window version (the context, then the text); it
// stays the English text here. The translation tools read it as QT_TRANSLATE_NOOP, so the
// engine's texts are translated without the engine knowing of Qt.
#define TRANSLATABLE(context, text) text
