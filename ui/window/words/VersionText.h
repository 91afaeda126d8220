#pragma once

#include <QString>

#include "VersionInfo.h"

namespace dominoes {

// The words of a version in the window, from its entry in the table of versions, translated
// into the language in force when a translation is installed.
class VersionText {
public:
    // The caption of its entry of Options, Version ("&Classic").
    static QString MenuText(const VersionInfo& version);
    // Its name, as the Statistics window shows it ("Classic").
    static QString Name(const VersionInfo& version);
    // The translation context of the versions' texts.
    static constexpr const char* kContext = "Versions";
};

}  // namespace dominoes
