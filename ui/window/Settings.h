#pragma once

#include <QSettings>
#include <QString>
#include <optional>

#include "Options.h"
#include "WindowPlace.h"
#include "ZoomLevels.h"

namespace dominoes {

// The options the player chose, remembered from one run of the window version to the next
// (QSettings, in the player's configuration folder: dominoes/dominoes.conf under the standard
// per-user configuration place). Each setter writes at once; each getter gives the default
// when nothing was stored or what was stored is out of range.
//
// The game's options (version, skill, hand size) and the table window's place are applied at
// start; the window's own options are stored here for the menus that offer them.
class Settings {
public:
    // The zoom's range and default are the window's own zoom steps.
    static constexpr int kMinZoom = ZoomLevels::kSmallest;
    static constexpr int kMaxZoom = ZoomLevels::kLargest;
    static constexpr int kDefaultZoom = ZoomLevels::kActual;

    Settings();

    // Version, skill and hand size; the design options when none were stored.
    Options GameOptions() const;
    void SetGameOptions(const Options& options);

    bool AnimateMoves() const;  // default on
    void SetAnimateMoves(bool on);
    bool ShowPlayableDominoes() const;  // default off
    void SetShowPlayableDominoes(bool on);
    bool HighContrastTiles() const;  // default off
    void SetHighContrastTiles(bool on);
    // The zoom of the table in percent, 75 to 300.
    int Zoom() const;
    void SetZoom(int percent);
    // A language name such as "fr"; empty for the system's language.
    QString Language() const;
    void SetLanguage(const QString& language);

    // The table window's place when the program last ran; none before the first run.
    std::optional<WindowPlace> TablePlace() const;
    void SetTablePlace(const WindowPlace& place);

    // The file the settings live in.
    QString FileName() const { return settings_.fileName(); }
    void Sync() { settings_.sync(); }

private:
    bool Flag(const char* key, bool fallback) const;
    int Number(const char* key, int low, int high, int fallback) const;

    QSettings settings_;
};

}  // namespace dominoes
