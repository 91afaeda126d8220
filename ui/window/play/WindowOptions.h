#pragma once

#include <QObject>
#include <QString>

namespace dominoes {

class PlayHelp;
class TableWindow;
class TilePictures;
class WindowLifecycle;

// The window's own options, which the game knows nothing of: the computer's tile travels to its
// cell (animate), the playable tiles of the hand stay marked, the tiles that fit show the
// chance to win the game they give, the tile size in percent (75 to
// 300) of the size that fits the screen, high-contrast tiles, and the language. They outlive
// every table window: each new one shows them as check marks (ShowOn) and its menus set them
// (Connect). Every option set emits changed(), after which the table is to be shown again; one
// chosen by the player from a menu emits chosen() too, so that it can be kept.
class WindowOptions : public QObject {
    Q_OBJECT

public:
    // `pictures` draw the tiles in high contrast; `windows` hold the table window up.
    WindowOptions(TilePictures& pictures, const WindowLifecycle& windows,
                  QObject* parent = nullptr);

    // Show playable and show chances are kept by the play help, once there is a game.
    void Attach(PlayHelp& help) { help_ = &help; }

    // Turned off, a tile still travelling lands at once.
    void SetAnimateMoves(bool on);
    bool AnimateMoves() const { return animate_; }
    void SetShowPlayable(bool on);
    bool ShowPlayable() const;
    void SetShowChances(bool on);
    bool ShowChances() const;
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    void SetHighContrast(bool on);
    bool HighContrast() const;
    // A language of ours, or "" (or anything else) for the system's. Language() is the language
    // spoken.
    void SetLanguage(const QString& choice);
    const QString& LanguageChoice() const { return languageChoice_; }
    QString Language() const;

    // The options as a table window shows them: check marks, tile size, language checked.
    void ShowOn(TableWindow& table) const;
    // The option menus of a table window set these options.
    void Connect(TableWindow& table);

signals:
    // The language spoken changed: the windows are to be made again in it. Comes before changed().
    void languageSpoken();
    // An option was set.
    void changed();
    // An option was chosen by the player.
    void chosen();

private:
    TilePictures& pictures_;
    const WindowLifecycle& windows_;
    PlayHelp* help_ = nullptr;
    bool animate_ = true;
    QString languageChoice_;
    int zoom_ = 100;
};

}  // namespace dominoes
