/*
 * Keeps the player's choices as keys of an INI file in the per-user configuration place. Numbers
 * and flags are read through Number and Flag, which replace a missing, malformed or out-of-range
 * value with the fallback, so an edited file cannot bring an unknown enum value into the game's
 * options. The language and the window's rectangle are read straight from QSettings.
 */
#include "Settings.h"

#include <QStandardPaths>

namespace dominoes {

namespace {
QString SettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/dominoes/dominoes.conf");
}
}  // namespace

Settings::Settings() : settings_(SettingsFile(), QSettings::IniFormat) {}

bool Settings::Flag(const char* key, bool fallback) const {
    const QVariant value = settings_.value(QLatin1String(key));
    if (!value.isValid()) return fallback;
    // A flag read from the INI file comes back as text, while one set during this run may still be
    // a bool; toString makes both "true" or "false". Other spellings, such as "1", give the
    // fallback.
    const QString text = value.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
}

int Settings::Number(const char* key, int low, int high, int fallback) const {
    bool ok = false;
    const int value = settings_.value(QLatin1String(key)).toInt(&ok);
    // A missing key fails the conversion, so it takes the fallback too. A value out of range is
    // dropped, not moved to the nearest limit: with 1 to 3 allowed, a stored 4 gives the fallback
    // and not 3.
    return ok && value >= low && value <= high ? value : fallback;
}

Options Settings::GameOptions() const {
    // A default Options supplies the fallbacks, and each field is checked alone: a bad skill does
    // not lose a good version.
    Options o;
    o.version = static_cast<Version>(
        Number("options/version", 1, kVersionCount, static_cast<int>(o.version)));
    o.skill = static_cast<Skill>(Number("options/skill", 1, 3, static_cast<int>(o.skill)));
    o.handSize = static_cast<HandSize>(
        Number("options/handSize", 1, 3, static_cast<int>(o.handSize)));
    return o;
}

void Settings::SetGameOptions(const Options& o) {
    settings_.setValue(QStringLiteral("options/version"), static_cast<int>(o.version));
    settings_.setValue(QStringLiteral("options/skill"), static_cast<int>(o.skill));
    settings_.setValue(QStringLiteral("options/handSize"), static_cast<int>(o.handSize));
}

bool Settings::AnimateMoves() const { return Flag("options/animateMoves", true); }
void Settings::SetAnimateMoves(bool on) {
    settings_.setValue(QStringLiteral("options/animateMoves"), on);
}
bool Settings::ShowPlayableDominoes() const { return Flag("options/showPlayableDominoes", false); }
void Settings::SetShowPlayableDominoes(bool on) {
    settings_.setValue(QStringLiteral("options/showPlayableDominoes"), on);
}
bool Settings::HighContrastTiles() const { return Flag("options/highContrastTiles", false); }
void Settings::SetHighContrastTiles(bool on) {
    settings_.setValue(QStringLiteral("options/highContrastTiles"), on);
}

int Settings::Zoom() const { return Number("options/zoom", kMinZoom, kMaxZoom, kDefaultZoom); }
void Settings::SetZoom(int percent) {
    // Clamped before it is stored, because Zoom() would read a value outside the range back as the
    // default.
    settings_.setValue(QStringLiteral("options/zoom"), ZoomLevels::Clamp(percent));
}

QString Settings::Language() const {
    return settings_.value(QStringLiteral("options/language")).toString();
}
void Settings::SetLanguage(const QString& language) {
    settings_.setValue(QStringLiteral("options/language"), language);
}

std::optional<WindowPlace> Settings::TablePlace() const {
    const QRect rect = settings_.value(QStringLiteral("window/geometry")).toRect();
    // A missing or unusable value turns into a null rectangle, which is not valid, and so does a
    // stored one without width or height; each counts as no place.
    if (!rect.isValid()) return std::nullopt;
    return WindowPlace{rect, Flag("window/maximised", false)};
}

void Settings::SetTablePlace(const WindowPlace& place) {
    settings_.setValue(QStringLiteral("window/geometry"), place.normal);
    settings_.setValue(QStringLiteral("window/maximised"), place.maximised);
}

}  // namespace dominoes
