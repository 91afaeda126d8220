#include "WindowOptions.h"

#include "pieces/MoveAnimation.h"
#include "PlayHelp.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "pieces/TilePictures.h"
#include "words/Translations.h"
#include "shell/WindowLifecycle.h"
#include "pieces/ZoomLevels.h"

namespace dominoes {

WindowOptions::WindowOptions(TilePictures& pictures, const WindowLifecycle& windows,
                             QObject* parent)
    : QObject(parent), pictures_(pictures), windows_(windows) {}

void WindowOptions::SetAnimateMoves(bool on) {
    animate_ = on;
    if (!on && windows_.Table() != nullptr) windows_.Table()->Surface()->Animation()->Finish();
    emit changed();
}

bool WindowOptions::ShowPlayable() const { return help_ != nullptr && help_->ShowPlayable(); }

void WindowOptions::SetShowPlayable(bool on) {
    if (help_ != nullptr) help_->SetShowPlayable(on);
    emit changed();
}

bool WindowOptions::ShowChances() const { return help_ != nullptr && help_->ShowChances(); }

void WindowOptions::SetShowChances(bool on) {
    if (help_ != nullptr) help_->SetShowChances(on);
    emit changed();
}

void WindowOptions::SetZoom(int percent) {
    zoom_ = ZoomLevels::Clamp(percent);
    emit changed();
}

bool WindowOptions::HighContrast() const { return pictures_.HighContrast(); }

void WindowOptions::SetHighContrast(bool on) {
    pictures_.SetHighContrast(on);
    emit changed();
    if (windows_.Table() != nullptr) windows_.Table()->update();
}

void WindowOptions::SetLanguage(const QString& choice) {
    languageChoice_ = Translations::Languages().contains(choice) ? choice : QString();
    const QString before = Translations::Spoken();
    const QString spoken = Translations::Install(Translations::Resolve(languageChoice_));
    if (spoken != before) emit languageSpoken();
    emit changed();
}

QString WindowOptions::Language() const { return Translations::Spoken(); }

void WindowOptions::ShowOn(TableWindow& table) const {
    table.SetWindowOptions(animate_, ShowPlayable(), ShowChances());
    table.SetViewOptions(zoom_, pictures_.HighContrast());
    table.SetLanguageChoice(languageChoice_);
}

void WindowOptions::Connect(TableWindow& table) {
    connect(&table, &TableWindow::animateChosen, this, [this](bool on) {
        SetAnimateMoves(on);
        emit chosen();
    });
    connect(&table, &TableWindow::showPlayableChosen, this, [this](bool on) {
        SetShowPlayable(on);
        emit chosen();
    });
    connect(&table, &TableWindow::showChancesChosen, this, [this](bool on) {
        SetShowChances(on);
        emit chosen();
    });
    connect(&table, &TableWindow::zoomChosen, this, [this](int percent) {
        SetZoom(percent);
        emit chosen();
    });
    connect(&table, &TableWindow::languageChosen, this, [this](const QString& choice) {
        // Made again, the table window that sent this goes at the next turn of the event loop.
        SetLanguage(choice);
        emit chosen();
    });
    connect(&table, &TableWindow::highContrastChosen, this, [this](bool on) {
        SetHighContrast(on);
        emit chosen();
    });
}

}  // namespace dominoes
