#include "WindowView.h"

#include <QString>

#include "words/EngineText.h"
#include "words/QtText.h"
#include "Game.h"
#include "access/KeyboardPlay.h"
#include "pieces/PlayFieldView.h"
#include "coach/ReviewWindow.h"
#include "shell/FingerprintWindow.h"
#include "shell/SplashWindow.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {

WindowView::WindowView(QObject* parent)
    : QObject(parent),
      windows_(pictures_),
      options_(pictures_, windows_),
      marks_(windows_, options_),
      clicks_(windows_, options_, pictures_, marks_),
      sounds_(soundBank_, options_) {
    connect(&windows_, &WindowLifecycle::tableMade, this,
            [this](TableWindow* table) { LoadTable(*table); });
    connect(&options_, &WindowOptions::languageSpoken, this, &WindowView::Retranslate);
    connect(&options_, &WindowOptions::changed, this, &WindowView::Refresh);
    connect(&options_, &WindowOptions::chosen, this, &WindowView::windowOptionsChanged);
    connect(&clicks_, &ClickController::answered, this, [this] {
        Refresh();
        if (clickHook_) clickHook_();
    });
    connect(&clicks_, &ClickController::hintShown, this, &WindowView::hintShown);
    connect(&clicks_, &ClickController::marksChanged, this, [this] { marks_.Refresh(); });
}

WindowView::~WindowView() { delete review_.data(); }

ReviewWindow* WindowView::Review() const { return review_.data(); }

void WindowView::Attach(Game& game) {
    game_ = &game;
    // Each outcome is told here once the game has answered the click; its message boxes come
    // with the table as it stood then.
    game.Attach(this);
    game.KeepTables(true);
    playHelp_ = std::make_unique<PlayHelp>(game, options_.Choices());
    coach_ = std::make_unique<Coach>(game);
    clicks_.Attach(game, *playHelp_, narrator_, *coach_);
    marks_.Attach(*playHelp_, *coach_);
    // Heard before any listener added from outside, in this order.
    const std::initializer_list<GameListener*> first = {&sounds_, &narrator_, playHelp_.get(), &clicks_};
    for (GameListener* listener : first) listeners_.AddFirst(*listener);
    // The other seats' moves are shown once the status line's words and the marks have heard
    // them.
    clicks_.SeatsShow().Attach(game, narrator_, [this](const TableState& table) { ShowTable(table); });
    listeners_.Add(clicks_.SeatsShow());
    recorder_ = std::make_unique<MatchRecorder>(game);
}

void WindowView::ShowReview() {
    if (!recorder_ || !recorder_->LastFinished()) return;
    // A review open shows the match it was opened on; a new one replaces it.
    delete review_.data();
    review_ = new ReviewWindow(*recorder_->LastFinished(), pictures_, reviewSettings_);
    review_->setAttribute(Qt::WA_DeleteOnClose);
    review_->show();
    review_->raise();
    review_->activateWindow();
}

FingerprintWindow* WindowView::Fingerprint() const { return fingerprint_.data(); }

void WindowView::ShowFingerprint() {
    if (game_ == nullptr || Table() == nullptr) return;
    if (fingerprint_.isNull()) {
        fingerprint_ = new FingerprintWindow(Table());
        fingerprint_->setAttribute(Qt::WA_DeleteOnClose);
        fingerprint_->setModal(true);
    }
    fingerprint_->Fill(game_->State());
    fingerprint_->show();
    fingerprint_->raise();
    fingerprint_->activateWindow();
}

void WindowView::OpenTable(SplashWindow* splash) {
    ShowInterstitial();
    if (splash != nullptr) splash->close();
    if (game_ != nullptr) game_->Start();
    HideInterstitial();
    if (Table() != nullptr && game_ != nullptr) Table()->SetStatus(narrator_.Line(game_->State()));
}

void WindowView::Refresh() {
    shown_ = nullptr;
    TableWindow* table = Table();
    if (table == nullptr || game_ == nullptr) return;
    table->Mirror(game_->State());
    table->SetTakeBack(game_->CanUndo(), game_->CanRedo());
    table->ReviewAction()->setEnabled(recorder_ && recorder_->LastFinished().has_value());
    options_.ShowOn(*table);
    marks_.Refresh();
    if (!fingerprint_.isNull()) fingerprint_->Fill(game_->State());
}

void WindowView::LoadTable(TableWindow& table) {
    clicks_.Connect(table);
    options_.Connect(table);
    connect(&table, &TableWindow::statisticsChosen, this, &WindowView::statisticsChosen);
    connect(&table, &TableWindow::reviewChosen, this, &WindowView::ShowReview);
    connect(&table, &TableWindow::fingerprintChosen, this, &WindowView::ShowFingerprint);
    table.SetKeepingNotice(keepingNotice_);
    Refresh();
}

void WindowView::Retranslate() {
    windows_.ForgetTranslatedWindows();
    if (Table() == nullptr || game_ == nullptr) return;
    // The table window is made again in place, with the same game: its menus, labels and names
    // are built in the language in force. This is not one of the game's rebuilds.
    const bool shown = Table()->isVisible();
    windows_.MakeTableWindow(shown);
    Table()->SetStatus(narrator_.Line(game_->State()));
    // A review open is opened again in the new language.
    if (!review_.isNull()) ShowReview();
    if (shown) Table()->activateWindow();
}

void WindowView::ShowTable(const TableState& table) {
    // The player sees the table as it was when the message came.
    if (Table() == nullptr) return;
    shown_ = &table;
    Table()->Mirror(table);
    if (Table()->isVisible()) Table()->repaint();
}

void WindowView::ShowTakenUp(std::optional<Board::Cell> computerLast,
                             std::optional<Board::Cell> playerLast) {
    if (playHelp_) playHelp_->SetLast(computerLast, playerLast);
    std::optional<TileLaid> told;
    // At a table of more seats the line does not guess which seat laid the last tile.
    if (game_ != nullptr && computerLast && game_->State().Players == Seating::Two) {
        if (const auto face = game_->State().board.FaceAt(computerLast->column, computerLast->row)) {
            told = TileLaid{Seat::Computer, 0, face->Of(), *face, *computerLast, 0, false};
        }
    }
    narrator_.TakenUp(told);
    Refresh();
    if (Table() != nullptr && game_ != nullptr) {
        Table()->SetStatus(narrator_.Line(game_->State()));
        Table()->Surface()->PlayField()->ShowLastMoves();
        Table()->Surface()->Keys()->FocusOnThePlay();
    }
}

void WindowView::ShowMessage(const Message& message) {
    // Routine news go to the status line, where the player asked for a quiet table.
    if (options_.Choices().quietTable && StatusNarrator::Routine(message)) {
        narrator_.OnQuietNews(message);
        return;
    }
    narrator_.OnMessage(message);
    // The status line tells what the click did so far before the box shows, over the table as
    // it stood then. A reader hears what it has not heard yet, then the box.
    if (Table() != nullptr && game_ != nullptr) {
        const TableState& table = shown_ != nullptr ? *shown_ : game_->State();
        Table()->SetStatus(narrator_.Line(table), narrator_.Untold(table, false));
    }
    windows_.ShowBox(EngineText::Of(message.title), EngineText::Of(message.text));
}

void WindowView::ShowNotice(const QString& title, const QString& text) {
    windows_.ShowBox(title, text);
}

void WindowView::SetKeepingNotice(const QString& text) {
    keepingNotice_ = text;
    if (Table() != nullptr) Table()->SetKeepingNotice(text);
}

void WindowView::CloseTableWindow() { windows_.CloseTableWindow(); }

void WindowView::ShowInterstitial() { windows_.ShowInterstitial(); }

void WindowView::TableWindowLoaded() { windows_.TableWindowLoaded(); }

void WindowView::HideInterstitial() {
    Refresh();
    windows_.HideInterstitial();
}

void WindowView::ShowHelp(std::string_view keyword) { windows_.ShowHelp(ToQString(keyword)); }

void WindowView::ExitProgram() { windows_.ExitProgram(); }

}  // namespace dominoes
