#include "WindowView.h"

#include <utility>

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
#include "MoveAnimation.h"
#include "PlayFieldView.h"
#include "SpotSelection.h"
#include "TableSurface.h"
#include "TileDrawing.h"
#include "HelpWindow.h"
#include "InterstitialWindow.h"
#include "SingleClickFilter.h"
#include "KeyboardPlay.h"
#include "SplashWindow.h"
#include "TableWindow.h"
#include "Translations.h"
#include "TwipScale.h"
#include "TileText.h"
#include "Versions.h"
#include "ZoomLevels.h"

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
    // Taken out first: a window going away still moves the focus, and what it tells must not
    // reach it through table_.
    delete std::exchange(table_, nullptr);
}

void WindowView::Attach(Game& game) {
    game_ = &game;
    // Each outcome is told here once the game has answered the click; its message boxes come
    // with the table as it stood then.
    game.Attach(this);
    game.KeepTables(true);
    playHelp_ = std::make_unique<PlayHelp>(game);
    listeners_.insert(listeners_.begin(), {playHelp_.get(), &narrator_});
}

void WindowView::OpenTable(SplashWindow* splash) {
    ShowInterstitial();
    if (splash != nullptr) splash->close();
    if (game_ != nullptr) game_->Start();
    HideInterstitial();
    if (table_ != nullptr && game_ != nullptr) table_->SetStatus(narrator_.Line(game_->State()));
}

void WindowView::Refresh() {
    shown_ = nullptr;
    if (table_ == nullptr || game_ == nullptr) return;
    table_->Mirror(game_->State());
    table_->SetTakeBack(game_->CanUndo(), game_->CanRedo());
    table_->SetWindowOptions(animate_, ShowPlayable());
    table_->SetViewOptions(zoom_, pictures_.HighContrast());
    table_->SetLanguageChoice(languageChoice_);
    RefreshMarks();
}

void WindowView::RefreshMarks() {
    if (table_ == nullptr || playHelp_ == nullptr) return;
    TableSurface* surface = table_->Surface();
    surface->SetHandMarks(playHelp_->HandMarks());
    FieldMarks marks = playHelp_->Marks();
    marks.travelling = travelling_;
    surface->PlayField()->SetMarks(marks);
}

void WindowView::SetAnimateMoves(bool on) {
    animate_ = on;
    if (!on && table_ != nullptr) table_->Surface()->Animation()->Finish();
    Refresh();
}

void WindowView::SetLanguage(const QString& choice) {
    languageChoice_ = Translations::Languages().contains(choice) ? choice : QString();
    const QString before = Translations::Spoken();
    const QString spoken = Translations::Install(Translations::Resolve(languageChoice_));
    if (spoken != before) Retranslate();
    Refresh();
}

QString WindowView::Language() const { return Translations::Spoken(); }

void WindowView::Retranslate() {
    // The windows that are not up are made again in the new language when next needed.
    if (interstitial_ && !interstitial_->isVisible()) interstitial_.reset();
    if (help_) {
        const bool shown = help_->isVisible();
        help_.reset();
        if (shown) ShowHelp("Contents");
    }
    if (table_ == nullptr || game_ == nullptr) return;
    // The table window is made again in place, with the same game: its menus, labels and names
    // are built in the language in force. This is not one of the game's rebuilds.
    const bool shown = table_->isVisible();
    MakeTableWindow(shown);
    table_->SetStatus(narrator_.Line(game_->State()));
    if (shown) table_->activateWindow();
}

void WindowView::SetZoom(int percent) {
    zoom_ = ZoomLevels::Clamp(percent);
    Refresh();
}

void WindowView::SetHighContrast(bool on) {
    pictures_.SetHighContrast(on);
    Refresh();
    if (table_ != nullptr) table_->update();
}

bool WindowView::ShowPlayable() const { return playHelp_ != nullptr && playHelp_->ShowPlayable(); }

void WindowView::SetShowPlayable(bool on) {
    if (playHelp_ != nullptr) playHelp_->SetShowPlayable(on);
    Refresh();
}

void WindowView::ConnectTable(TableWindow* table) {
    connect(table, &TableWindow::faceDownTileClicked, this,
            [this](int k) { Click([&] { game_->ClickFaceDownTile(k); }); });
    connect(table, &TableWindow::playerTileClicked, this, [this](int k) {
        Click([&] {
            // A click on another tile than the one a hint raised forgets the hint.
            if (k != playHelp_->RaisedSlot()) playHelp_->ClearHint();
            game_->ClickPlayerTile(k);
        });
    });
    connect(table, &TableWindow::computerTileClicked, this,
            [this](int k) { Click([&] { game_->ClickComputerTile(k); }); });
    connect(table, &TableWindow::cellClicked, this, [this](int column, int row) {
        Click([&] {
            playHelp_->ClearHint();
            game_->ClickCell(column, row);
        });
    });
    connect(table, &TableWindow::drawPileClicked, this,
            [this] { Click([&] { game_->ClickDrawPile(); }); });
    connect(table, &TableWindow::passClicked, this, [this] { Click([&] { game_->ClickPass(); }); });
    connect(table, &TableWindow::menuChosen, this,
            [this](Menu entry) { Click([&] { game_->ClickMenu(entry); }); });
    connect(table, &TableWindow::redoChosen, this, [this] { Click([&] { game_->Redo(); }); });
    connect(table, &TableWindow::hintChosen, this, &WindowView::ShowHint);
    connect(table, &TableWindow::animateChosen, this, [this](bool on) {
        SetAnimateMoves(on);
        emit windowOptionsChanged();
    });
    connect(table, &TableWindow::showPlayableChosen, this, [this](bool on) {
        SetShowPlayable(on);
        emit windowOptionsChanged();
    });
    connect(table, &TableWindow::zoomChosen, this, [this](int percent) {
        SetZoom(percent);
        emit windowOptionsChanged();
    });
    connect(table, &TableWindow::statisticsChosen, this, &WindowView::statisticsChosen);
    connect(table, &TableWindow::languageChosen, this, [this](const QString& choice) {
        // Made again, the table window that sent this goes at the next turn of the event loop.
        SetLanguage(choice);
        emit windowOptionsChanged();
    });
    connect(table, &TableWindow::highContrastChosen, this, [this](bool on) {
        SetHighContrast(on);
        emit windowOptionsChanged();
    });
    // Pointing at a tile of the hand, with the mouse or the keyboard focus, shows where it goes.
    auto point = [this](int k, bool on) {
        playHelp_->SetPointed(on ? k : 0);
        RefreshMarks();
    };
    connect(table->Surface(), &TableSurface::playerTileHovered, this, point);
    connect(table->Surface(), &TableSurface::playerTileFocused, this, point);
    connect(table, &TableWindow::closedByUser, this, &WindowView::EndProgram);
}

void WindowView::BeginClick() {
    if (table_ != nullptr) {
        table_->Surface()->Animation()->Finish();
        table_->Surface()->Keys()->NoteFocus();
    }
    narrator_.BeginClick();
    computerMove_.reset();
    tablesBeforeClick_ = tablesCreated_;
}

void WindowView::AfterClick(const std::optional<QString>& status) {
    // The click may have replaced the table window: the new one is shown.
    if (exitRequested_ || game_ == nullptr) return;
    Refresh();
    if (clickHook_) clickHook_();
    if (table_ == nullptr) return;
    // The keyboard focus stays where the player works, unless the table is a new one.
    if (tablesCreated_ == tablesBeforeClick_) table_->Surface()->Keys()->SettleFocus();
    table_->SetStatus(status ? *status : narrator_.Line(game_->State()));
    if (computerMove_ && tablesCreated_ == tablesBeforeClick_) ShowComputerMove();
}

void WindowView::ShowComputerMove() {
    const TileLaid move = *computerMove_;
    computerMove_.reset();
    TableSurface* surface = table_->Surface();
    surface->PlayField()->EnsureVisible(move.cell);
    if (!animate_ || move.slot < 1 || move.slot > 28) return;
    const ShortText name = text::PictureName(move.laid);
    const QString picture = QString::fromLatin1(name.view().data(), static_cast<qsizetype>(name.size()));
    const QRect to = TileDrawing::FitIn(picture, surface->CellRect(move.cell));
    const QRect slot = surface->ControlRect(ControlId::PicC(move.slot));
    const QRect from = TileDrawing::FitIn(picture, slot);
    const QPixmap pixmap = pictures_.Picture(picture, to.size(), surface->devicePixelRatioF());
    if (pixmap.isNull()) return;
    travelling_ = move.cell;
    RefreshMarks();
    surface->Animation()->Start(pixmap, from, to, [this] {
        travelling_.reset();
        RefreshMarks();
    });
}

void WindowView::ShowHint() {
    if (table_ == nullptr || game_ == nullptr) return;
    BeginClick();
    const TableState& s = game_->State();
    std::optional<QString> status;
    if (game_->Picking()) {
        status = tr("Hint: pick any face-down domino; they are all alike from above.");
    } else if (s.GamePhase == Phase::PlayerOpensNext) {
        const int slot = playHelp_->OpeningHint();
        if (slot != 0) {
            playHelp_->SetOpeningHint(slot);
            status = tr("Hint: open the match with %1.").arg(StatusNarrator::TileWords(*s.Player.Hand[static_cast<std::size_t>(slot)]));
        }
    } else if (const auto play = playHelp_->NextHint()) {
        // The laid tile is chosen exactly as a click on a free cell beside it would.
        if (const auto cell = SpotSelection::CellChoosing(s.board, play->target)) {
            game_->ClickCell(cell->column, cell->row);
        }
        const QString tile = StatusNarrator::TileWords(play->tile);
        const QString target = StatusNarrator::TileWords(s.OpenEnds[static_cast<std::size_t>(play->entry)]->face);
        status = play->points > 0 && Versions::Of(s.options.version).countsFives
                     ? tr("Hint: lay %1 against %2; it scores %3.").arg(tile, target).arg(play->points)
                     : tr("Hint: lay %1 against %2.").arg(tile, target);
    } else if (!s.Picking && s.BoneYardCount() > 0) {
        status = tr("Hint: no domino of yours fits; draw from the bone yard.");
    } else {
        status = tr("Hint: no domino of yours fits; pass.");
    }
    AfterClick(status);
    emit hintShown();
}

void WindowView::ShowTable(const TableState& table) {
    // The player sees the table as it was when the message came.
    if (table_ == nullptr) return;
    shown_ = &table;
    table_->Mirror(table);
    if (table_->isVisible()) table_->repaint();
}

void WindowView::ShowMessage(const Message& message) {
    narrator_.OnMessage(message);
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
    WidenForTitle(box);
    // A box that comes up under the mouse is not answered by the second press of the
    // double-click that brought it.
    for (QAbstractButton* button : box.buttons()) SingleClickFilter::Install(button);
    if (messageHook_) {
        QTimer::singleShot(0, &box, [this, &box] { messageHook_(box); });
    }
    box.exec();
    // The keys go back to the table, also where no window manager hands it the focus again.
    if (table_ != nullptr && table_->isVisible()) table_->activateWindow();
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
    ++tablesCreated_;
    MakeTableWindow(true);
}

void WindowView::MakeTableWindow(bool show) {
    RetireTable();
    table_ = new TableWindow(pictures_);
    ConnectTable(table_);
    Refresh();
    table_->Surface()->Keys()->FocusFirstArea();
    if (!show || exitRequested_) return;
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
    if (event.seat == Seat::Computer) computerMove_ = event;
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
    travelling_.reset();
    for (GameListener* l : listeners_) l->OnRestored();
}

void WindowView::EndProgram() {
    // Closing either window closes the others, and with no window left the program ends.
    ExitProgram();
}

}  // namespace dominoes
