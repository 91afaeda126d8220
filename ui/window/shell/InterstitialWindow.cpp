/*
 * Puts up a plain white window whose menu bar carries the caption, and turns its close event into
 * a signal for its owner.
 */
#include "InterstitialWindow.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>


namespace dominoes {

InterstitialWindow::InterstitialWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmDom2"));
    setWindowTitle(tr("Dominoes"));
    auto* blank = new QWidget(this);
    blank->setAutoFillBackground(true);
    QPalette white = blank->palette();
    white.setColor(QPalette::Window, Qt::white);
    blank->setPalette(white);
    setCentralWidget(blank);
    QMenu* caption = menuBar()->addMenu(tr("Mixing Dominoes . . ."));
    caption->setObjectName(QStringLiteral("mnuGame2"));
}

void InterstitialWindow::closeEvent(QCloseEvent* event) {
    // Hiding the window sends no close event, so an owner that merely hides it does not set off
    // this signal.
    event->accept();
    emit closedByUser();
}

}  // namespace dominoes
