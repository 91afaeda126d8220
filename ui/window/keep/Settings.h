#pragma once

#include <QString>
#include <map>
#include <optional>

#include "KeptFile.h"
#include "PlayerFiles.h"
#include "Options.h"
#include "shell/WindowPlace.h"
#include "table/WindowChoices.h"
#include "pieces/VolumeLevels.h"
#include "pieces/ZoomLevels.h"

namespace dominoes {

// The options the player chose, remembered from one run of the window version to the next, in
// the player's configuration folder: dominoes/dominoes.conf under the per-user configuration
// place (KeptFolders::ConfigHome()), an INI file ("[options]", "zoom=150"). Each setter that changes a value
// writes the file at once, safely (KeptFile); each getter gives the default when nothing was
// stored or what was stored is out of range. Lines of the file that are not ours are kept.
//
// A file that cannot be read (no permission, or a pipe or a device in its place) is left as it
// is: the defaults are in force and nothing is written to it while the program runs.
//
// The game's options (version, skill, hand size) and the table window's place are applied at
// start; the window's own options are stored here for the menus that offer them.
class Settings {
public:
    // The zoom's range and default are the window's own zoom steps.
    static constexpr int kMinZoom = ZoomLevels::kSmallest;
    static constexpr int kMaxZoom = ZoomLevels::kLargest;
    static constexpr int kDefaultZoom = ZoomLevels::kActual;

    // The options kept in the configuration place of these folders (of the system's).
    Settings();
    explicit Settings(const KeptFolders& folders);

    // Version, skill, hand size and Adaptive Skill; the design options when none were stored.
    Options GameOptions() const;
    void SetGameOptions(const Options& options);

    // The window's own options; each one not stored, or stored out of range, at its default.
    WindowChoices Choices() const;
    // All of them written at once (only when one changed).
    void SetChoices(const WindowChoices& choices);

    // The table window's place when the program last ran; none before the first run.
    std::optional<WindowPlace> TablePlace() const;
    void SetTablePlace(const WindowPlace& place);

    // Whether changes are written at all (not while another copy keeps the files, nor when
    // the lock of the kept files cannot be had): they are in force all the same.
    void SetKeeping(bool keeping) { keeping_ = keeping; }

    // The file the settings live in.
    QString FileName() const;
    // Why the file could not be read at start (None when it was, or was not there yet), and
    // why the last write failed (None once one succeeded).
    FileTrouble ReadTrouble() const { return readTrouble_; }
    FileTrouble WriteTrouble() const { return writeTrouble_; }

private:
    QString Value(const char* key) const;
    void SetValues(std::initializer_list<std::pair<const char*, QString>> values);
    bool Flag(const char* key, bool fallback) const;
    int Number(const char* key, int low, int high, int fallback) const;
    void Write();

    PlayerFiles files_;
    // "group/key" to the text stored.
    std::map<QString, QString> values_;
    FileTrouble readTrouble_ = FileTrouble::None;
    FileTrouble writeTrouble_ = FileTrouble::None;
    bool keeping_ = true;
};

}  // namespace dominoes
