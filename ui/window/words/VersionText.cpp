/*
 * Translates a version's caption and name at each call, so both follow the translators installed
 * then.
 */
#include "VersionText.h"

#include <QCoreApplication>

namespace dominoes {

QString VersionText::MenuText(const VersionInfo& version) {
    return QCoreApplication::translate(kContext, version.menuText);
}

QString VersionText::Name(const VersionInfo& version) {
    return QCoreApplication::translate(kContext, version.name);
}

}  // namespace dominoes
