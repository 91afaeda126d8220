/*
 * Keeps the window's options in force and carries each change to what depends on it. Choose takes
 * a whole set, corrects it, applies it to the animation, the pictures and the language, and then
 * announces it. Connect ties a table window's menu signals to single fields of that set, and
 * ShowOn gives a window the set as it stands.
 */
#include "WindowOptions.h"

#include "pieces/MoveAnimation.h"
#include "pieces/TilePictures.h"
#include "pieces/VolumeLevels.h"
#include "pieces/ZoomLevels.h"
#include "shell/WindowLifecycle.h"
#include "table/SoundMenu.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/Translations.h"

namespace dominoes {

WindowOptions::WindowOptions(TilePictures& pictures, const WindowLifecycle& windows,
                             QObject* parent)
    : QObject(parent), pictures_(pictures), windows_(windows) {}

void WindowOptions::Choose(const WindowChoices& choices) {
    // Kept because the language and repaint steps below compare the old set with the new one.
    const WindowChoices before = choices_;
    choices_ = choices;
    choices_.zoom = ZoomLevels::Clamp(choices.zoom);
    choices_.volume = VolumeLevels::Nearest(choices.volume);
    // A language that is not in the list is cleared before Resolve sees it.
    if (!Translations::Languages().contains(choices_.language)) choices_.language.clear();
    TableWindow* table = windows_.Table();
    // Turning animation off also ends a travel already under way.
    if (!choices_.animateMoves && table != nullptr) table->Surface()->Animation()->Finish();
    pictures_.SetHighContrast(choices_.highContrast);
    pictures_.SetStyle(choices_.style);
    // The first call installs a language even when the choice equals the initial one. Later calls
    // do so only on a change, and languageSpoken is emitted only if the language spoken really
    // differs: two choices that resolve to the same one give no signal.
    if (!languageInstalled_ || choices_.language != before.language) {
        languageInstalled_ = true;
        const QString spoken = Translations::Spoken();
        if (Translations::Install(Translations::Resolve(choices_.language)) != spoken) emit languageSpoken();
    }
    // Slots read the set back through Choices(), as TableSounds does, so the corrections have to
    // be finished by now.
    emit changed();
    if ((choices_.highContrast != before.highContrast || choices_.style != before.style) &&
        windows_.Table() != nullptr) {
        // The window is asked for again, since a slot of the signals above may have replaced the
        // one found earlier.
        windows_.Table()->update();
    }
}

QString WindowOptions::Language() const { return Translations::Spoken(); }

void WindowOptions::ShowOn(TableWindow& table) const { table.ShowChoices(choices_); }

// Call it once for each table window: connections to lambdas are not checked for duplicates, so a
// second call would make every choice twice.
void WindowOptions::Connect(TableWindow& table) {
    connect(&table, &TableWindow::animateChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::animateMoves, on); });
    connect(&table, &TableWindow::showPlayableChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::showPlayable, on); });
    connect(&table, &TableWindow::showChancesChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::showChances, on); });
    connect(&table, &TableWindow::zoomChosen, this,
            [this](int percent) { ChooseFromMenu(&WindowChoices::zoom, percent); });
    // Made again, the table window that sent this goes at the next turn of the event loop.
    connect(&table, &TableWindow::languageChosen, this,
            [this](const QString& choice) { ChooseFromMenu(&WindowChoices::language, choice); });
    connect(&table, &TableWindow::highContrastChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::highContrast, on); });
    connect(&table, &TableWindow::fitLayoutChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::fitLayout, on); });
    connect(&table, &TableWindow::quietTableChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::quietTable, on); });
    connect(&table, &TableWindow::styleChosen, this,
            [this](TableStyle style) { ChooseFromMenu(&WindowChoices::style, style); });
    // These two signals come from the sound menu, which must exist by now.
    connect(table.Sounds(), &SoundMenu::soundChosen, this,
            [this](bool on) { ChooseFromMenu(&WindowChoices::sound, on); });
    connect(table.Sounds(), &SoundMenu::volumeChosen, this,
            [this](int percent) { ChooseFromMenu(&WindowChoices::volume, percent); });
}

}  // namespace dominoes
