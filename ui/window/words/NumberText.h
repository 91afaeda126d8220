#pragma once

#include <QLocale>
#include <QString>

namespace dominoes {

// Numbers as the language in force writes them: "12,5" in German, no group separators, and a
// chance as a whole percent with the language's own spacing ("62 %", "62 %" in French).
class NumberText {
public:
    static QLocale Locale();
    // A chance from 0 to 1 as a whole percent, rounded.
    static QString Percent(double chance);
};

}  // namespace dominoes
