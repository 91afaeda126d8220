#include "WindowView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "EngineText.h"
#include "Game.h"
#include "HelpWindow.h"
#include "InterstitialWindow.h"
#include "SingleClickFilter.h"
#include "SplashWindow.h"
#include "TableWindow.h"
#include "TwipScale.h"

namespace dominoes {

namespace {
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The width a window needs to show its whole title on the title bar: the title in the title-bar
// font, set bold as many window managers draw it, with room for the window's icon and three
// buttons on the bar (each about as wide as the bar is high) and the frame on both sides.
int TitleBarWidth(const QWidget& window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QStyle* style = window.style();
    const int bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                             metrics.height() + 8);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * bar + 2 * frame;
}

// A message box takes the width of its layout when it is shown, and allows its title only a
// small margin: a row of that width below the others makes the box wide enough for its title.
void WidenForTitle(QMessageBox& box) {
    const int width = TitleBarWidth(box);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        box.setMinimumWidth(width);
        return;
    }
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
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
    if (table_ != nullptr && game_ != nullptr) table_->Mirror(game_->State());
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
    connect(table, &TableWindow::closedByUser, this, &WindowView::EndProgram);
}

void WindowView::AfterClick() {
    // The click may have replaced the table window: the new one is shown.
    if (!exitRequested_) Refresh();
}

void WindowView::ShowMessage(const Message& message) {
    // The player sees the table as it is when the message comes.
    RepaintNow();
    QWidget* parent = nullptr;
    if (table_ != nullptr && table_->isVisible()) {
        parent = table_;
    } else if (interstitial_ && interstitial_->isVisible()) {
        parent = interstitial_.get();
    }
    QMessageBox box(QMessageBox::NoIcon, EngineText::Of(message.title),
                    EngineText::Of(message.text), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    WidenForTitle(box);
    // A box that comes up under the mouse is not answered by the second press of the
    // double-click that brought it.
    for (QAbstractButton* button : box.buttons()) SingleClickFilter::Install(button);
    if (messageHook_) {
        QTimer::singleShot(0, &box, [this, &box] { messageHook_(box); });
    }
    box.exec();
}

void WindowView::RetireTable() {
    if (table_ == nullptr) return;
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
    ShowMaximisedOnScreen(table_);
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

void WindowView::ExitProgram() {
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

void WindowView::EndProgram() {
    // Closing either window closes the others, and with no window left the program ends.
    ExitProgram();
}

}  // namespace dominoes
