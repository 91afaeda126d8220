#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace dominoes::bench {

// Watches the paint events of the whole program and waits until a window has been painted.
class PaintWatch : public QObject {
public:
    PaintWatch() { QApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Runs the event loop until a widget of `window` has had a paint event and that paint has
    // been carried out. False when that did not happen within the time limit.
    bool WaitForPaint(const QWidget* window, int limitMs = 10000) {
        watched_ = window;
        painted_ = false;
        QElapsedTimer timer;
        timer.start();
        while (!painted_ && timer.elapsed() < limitMs) {
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
        QApplication::processEvents();
        watched_ = nullptr;
        return painted_;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched_ != nullptr && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == watched_) {
            painted_ = true;
        }
        return false;
    }

private:
    const QWidget* watched_ = nullptr;
    bool painted_ = false;
};

}  // namespace dominoes::bench
