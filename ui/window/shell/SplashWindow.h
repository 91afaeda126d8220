#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>

#include "pieces/TwipScale.h"

namespace dominoes {

// The start-up window: the title, a line about the game, a few tiles and a small animation of a
// tile turning, for three seconds. Borderless, white, maximised. When its time is up, or at once
// when the player clicks on it or presses a key, it reports it (once); the program then opens
// the table and closes this window.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameIntervalMs = 5;
    static constexpr int kShowTimeMs = 3000;
    static constexpr int kFrameCount = 4;

    explicit SplashWindow(QWidget* parent = nullptr);

    // Load and show: the frame counter starts at 0 and both timers run.
    void Start();
    int FrameCounter() const { return counter_; }
    static QString Tagline();

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Step();
    // Stops the animation and reports the end of the wait, unless it has been reported.
    void Finish();
    void RenderFrames();

    QTimer frameTimer_;
    QTimer endTimer_;
    int counter_ = 0;
    int shownFrame_ = 0;
    bool waiting_ = false;
    TwipScale scale_;
    std::array<QPixmap, kFrameCount> frames_;
    std::array<QImage, 6> decorations_;
    std::array<QPoint, 6> decorationAt_;
};

}  // namespace dominoes
