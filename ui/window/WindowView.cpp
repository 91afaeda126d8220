#include "WindowView.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "EngineText.h"
#include "Game.h"
#include "HelpWindow.h"
#include "InterstitialWindow.h"
#include "SplashWindow.h"
#include "TableWindow.h"
#include "TwipScale.h"

namespace dominoes {

namespace {
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

WindowView::WindowView(QObject* parent) : QObject(parent) {}

WindowView::~WindowView() {
    for (const QPointer<TableWindow>& old : retired_) delete old.data();
    delete table_;
}

void WindowView::Attach(Game& game) {
    game_ = &game;
}

void WindowView::OpenTable(SplashWindow* splash) {
    ShowInterstitial();
    if (splash != nullptr) splash->close();
    if (game_ != nullptr) game_->Start();
    HideInterstitial();
}

void WindowView::Refresh() {
    if (table_ == nullptr || game_ == nullptr) return;
    table_->Mirror(game_->State());
    table_->SetTakeBack(game_->CanUndo(), game_->CanRedo());
}

void WindowView::ConnectTable(TableWindow* table) {
    connect(table, &TableWindow::faceDownTileClicked, this, [this](int k) {
        game_->ClickFaceDownTile(k);
        AfterClick();
    });
    connect(table, &TableWindow::playerTileClicked, this, [this](int k) {
        game_->ClickPlayerTile(k);
        AfterClick();
    });
    connect(table, &TableWindow::computerTileClicked, this, [this](int k) {
        game_->ClickComputerTile(k);
        AfterClick();
    });
    connect(table, &TableWindow::cellClicked, this, [this](int column, int row) {
        game_->ClickCell(column, row);
        AfterClick();
    });
    connect(table, &TableWindow::drawPileClicked, this, [this] {
        game_->ClickDrawPile();
        AfterClick();
    });
    connect(table, &TableWindow::passClicked, this, [this] {
        game_->ClickPass();
        AfterClick();
    });
    connect(table, &TableWindow::menuChosen, this, [this](Menu entry) {
        game_->ClickMenu(entry);
        AfterClick();
    });
    connect(table, &TableWindow::redoChosen, this, [this] {
        game_->Redo();
        AfterClick();
    });
    connect(table, &TableWindow::statisticsChosen, this, &WindowView::statisticsChosen);
    connect(table, &TableWindow::closedByUser, this, &WindowView::EndProgram);
}

void WindowView::AfterClick() {
    // The click may have replaced the table window: the new one is shown.
    if (exitRequested_) return;
    Refresh();
    if (clickHook_) clickHook_();
}

void WindowView::ShowMessage(const Message& message) {
    // The player sees the table as it is when the message comes.
    RepaintNow();
    ShowBox(EngineText::Of(message.title), EngineText::Of(message.text));
}

void WindowView::ShowNotice(const QString& title, const QString& text) {
    ShowBox(title, text);
}

void WindowView::ShowBox(const QString& title, const QString& text) {
    QWidget* parent = nullptr;
    if (table_ != nullptr && table_->isVisible()) {
        parent = table_;
    } else if (interstitial_ && interstitial_->isVisible()) {
        parent = interstitial_.get();
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    if (messageHook_) {
        QTimer::singleShot(0, &box, [this, &box] { messageHook_(box); });
    }
    box.exec();
}

void WindowView::RetireTable() {
    if (table_ == nullptr) return;
    if (table_->isVisible()) place_ = WindowPlace::Of(table_);
    // The handler that got here may still be running inside the old window.
    table_->hide();
    table_->deleteLater();
    std::erase_if(retired_, [](const QPointer<TableWindow>& gone) { return gone.isNull(); });
    retired_.emplace_back(table_);
    table_ = nullptr;
}

void WindowView::CloseTableWindow() {
    RetireTable();
    if (interstitial_) interstitial_->hide();
}

void WindowView::ShowInterstitial() {
    if (!interstitial_) {
        interstitial_ = std::make_unique<InterstitialWindow>();
        connect(interstitial_.get(), &InterstitialWindow::closedByUser, this,
                &WindowView::EndProgram);
    }
    // Once the program is ending (a close box used meanwhile), no window comes back.
    if (exitRequested_) return;
    ShowMaximisedOnScreen(interstitial_.get());
    interstitial_->raise();
    interstitial_->repaint();
    // Let the window system put it on the screen; clicks wait until the new table is there.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowView::TableWindowLoaded() {
    RetireTable();
    table_ = new TableWindow(pictures_);
    ++tablesCreated_;
    ConnectTable(table_);
    Refresh();
    if (exitRequested_) return;
    WindowPlace::Show(table_, place_);
    table_->raise();
}

void WindowView::HideInterstitial() {
    Refresh();
    if (interstitial_) interstitial_->hide();
    if (table_ != nullptr && table_->isVisible()) {
        table_->raise();
        table_->activateWindow();
    }
}

void WindowView::RepaintNow() {
    Refresh();
    if (table_ != nullptr && table_->isVisible()) table_->repaint();
}

void WindowView::ShowHelp(std::string_view keyword) {
    if (!help_) help_ = std::make_unique<HelpWindow>();
    help_->ShowAt(FromView(keyword));
}

std::optional<WindowPlace> WindowView::TablePlace() const {
    if (table_ != nullptr && table_->isVisible()) return WindowPlace::Of(table_);
    return place_;
}

void WindowView::ExitProgram() {
    if (table_ != nullptr && table_->isVisible()) place_ = WindowPlace::Of(table_);
    exitRequested_ = true;
    if (help_) help_->hide();
    if (interstitial_) interstitial_->hide();
    if (table_ != nullptr) table_->hide();
    if (exitHook_) {
        exitHook_();
    } else {
        QCoreApplication::quit();
    }
}

void WindowView::OnTileLaid(const TileLaid& event) {
    for (GameListener* l : listeners_) l->OnTileLaid(event);
}

void WindowView::OnDraw(Seat seat, int count) {
    for (GameListener* l : listeners_) l->OnDraw(seat, count);
}

void WindowView::OnPass(Seat seat) {
    for (GameListener* l : listeners_) l->OnPass(seat);
}

void WindowView::OnMatchEnded(const MatchEnded& event) {
    for (GameListener* l : listeners_) l->OnMatchEnded(event);
}

void WindowView::OnGameEnded(const GameEnded& event) {
    for (GameListener* l : listeners_) l->OnGameEnded(event);
}

void WindowView::OnNewDeal(DealReason reason) {
    for (GameListener* l : listeners_) l->OnNewDeal(reason);
}

void WindowView::OnRestored() {
    for (GameListener* l : listeners_) l->OnRestored();
}

void WindowView::EndProgram() {
    // Closing either window closes the others, and with no window left the program ends.
    ExitProgram();
}

}  // namespace dominoes
