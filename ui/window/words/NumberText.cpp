#include "NumberText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "Translations.h"

namespace dominoes {

QLocale NumberText::Locale() {
    const QString spoken = Translations::Spoken();
    QLocale locale = spoken.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(spoken);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString NumberText::Percent(double chance) {
    const int percent = static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * 100.0));
    // Where the sign goes and the blank before it are the language's: the translators say.
    return QCoreApplication::translate("NumberText", "%1 %").arg(Locale().toString(percent));
}

}  // namespace dominoes
