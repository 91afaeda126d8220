#include "WindowLifecycle.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "HelpWindow.h"
#include "InterstitialWindow.h"
#include "access/KeyboardPlay.h"
#include "table/TableSurface.h"
#include "table/SurfaceStyle.h"
#include "table/TableWindow.h"
#include "pieces/TwipScale.h"

namespace dominoes {

WindowLifecycle::WindowLifecycle(TilePictures& pictures, QObject* parent)
    : QObject(parent), pictures_(pictures) {}

WindowLifecycle::~WindowLifecycle() {
    for (const QPointer<TableWindow>& old : retired_) delete old.data();
    // Taken out first: a window going away still moves the focus, and what it tells must not
    // reach it through table_.
    delete std::exchange(table_, nullptr);
}

void WindowLifecycle::RetireTable() {
    if (table_ == nullptr) return;
    if (table_->isVisible()) place_ = WindowPlace::Of(table_);
    // The handler that got here may still be running inside the old window.
    table_->hide();
    table_->deleteLater();
    std::erase_if(retired_, [](const QPointer<TableWindow>& gone) { return gone.isNull(); });
    retired_.emplace_back(table_);
    table_ = nullptr;
}

void WindowLifecycle::MakeTableWindow(bool show) {
    RetireTable();
    table_ = new TableWindow(pictures_);
    connect(table_, &TableWindow::closedByUser, this, &WindowLifecycle::ExitProgram);
    emit tableMade(table_);
    table_->Surface()->Keys()->FocusFirstArea();
    if (!show || exitRequested_) return;
    WindowPlace::Show(table_, place_);
    table_->raise();
}

void WindowLifecycle::CloseTableWindow() {
    RetireTable();
    if (interstitial_) interstitial_->hide();
}

void WindowLifecycle::ShowInterstitial() {
    if (!interstitial_) {
        interstitial_ = std::make_unique<InterstitialWindow>();
        // Closing either window closes the others, and with no window left the program ends.
        connect(interstitial_.get(), &InterstitialWindow::closedByUser, this,
                &WindowLifecycle::ExitProgram);
    }
    // Once the program is ending (a close box used meanwhile), no window comes back.
    if (exitRequested_) return;
    ShowMaximisedOnScreen(interstitial_.get());
    interstitial_->raise();
    interstitial_->repaint();
    // Let the window system put it on the screen; clicks wait until the new table is there.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WindowLifecycle::TableWindowLoaded() {
    ++tablesCreated_;
    MakeTableWindow(true);
}

void WindowLifecycle::HideInterstitial() {
    if (interstitial_) interstitial_->hide();
    if (table_ != nullptr && table_->isVisible()) {
        table_->raise();
        table_->activateWindow();
    }
}

void WindowLifecycle::ForgetTranslatedWindows() {
    if (interstitial_ && !interstitial_->isVisible()) interstitial_.reset();
    if (help_) {
        const bool shown = help_->isVisible();
        help_.reset();
        if (shown) ShowHelp(QStringLiteral("Contents"));
    }
}

void WindowLifecycle::ShowHelp(const QString& keyword) {
    if (!help_) help_ = std::make_unique<HelpWindow>();
    help_->ShowAt(keyword);
}

void WindowLifecycle::ShowBox(const QString& title, const QString& text) {
    QWidget* parent = nullptr;
    std::optional<QPalette> colours;
    if (table_ != nullptr && table_->isVisible()) {
        parent = table_;
        // A box over the table wears the table's colours.
        colours = SurfaceStyle::BoxPalette(table_->Style());
    } else if (interstitial_ && interstitial_->isVisible()) {
        parent = interstitial_.get();
    }
    boxes_.Show(title, text, parent, colours);
    // The keys go back to the table, also where no window manager hands it the focus again.
    if (table_ != nullptr && table_->isVisible()) table_->activateWindow();
}

std::optional<WindowPlace> WindowLifecycle::TablePlace() const {
    if (table_ != nullptr && table_->isVisible()) return WindowPlace::Of(table_);
    return place_;
}

void WindowLifecycle::ExitProgram() {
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

}  // namespace dominoes
