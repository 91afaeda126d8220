#include "WindowPlace.h"

#include <QGuiApplication>
#include <algorithm>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "pieces/TwipScale.h"

namespace dominoes {

namespace {
bool OnSomeScreen(const QRect& rect) {
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(rect)) return true;
    }
    return false;
}

// The screen a place opens on: the one it overlaps most, else the primary one.
const QScreen* ScreenOf(const QRect& rect) {
    const QScreen* best = QGuiApplication::primaryScreen();
    qint64 most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(rect);
        const qint64 area = common.isEmpty() ? 0 : qint64{common.width()} * common.height();
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best;
}
}  // namespace

namespace {
// Once the window manager has put its frame around a window, the frame too is brought within
// the screen: a window fitted to the screen by its inside alone would have its title bar, and
// the buttons on it, above the screen. The frame is looked for a few times over the first
// seconds (a window manager tells it when it is ready, with no event of its own), then the
// fitter goes.
class FrameFitter : public QObject {
public:
    explicit FrameFitter(QWidget* window) : QObject(window), window_(window) {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (Fit() || ++ticks_ >= 30) deleteLater();
        });
        timer_.start();
    }

private:
    // True once the frame was seen (and fitted).
    bool Fit() {
        if (!window_->isVisible()) return false;
        if (window_->isMaximized() || window_->isFullScreen()) return true;
        const QRect frame = window_->frameGeometry();
        const QRect inside = window_->geometry();
        if (frame == inside) return false;
        const QScreen* screen = window_->screen();
        if (screen != nullptr && !screen->availableGeometry().contains(frame)) {
            const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(),
                                   frame.right() - inside.right(), frame.bottom() - inside.bottom());
            window_->setGeometry(
                WindowPlace::Fitted(frame, screen->availableGeometry()).marginsRemoved(margins));
        }
        return true;
    }

    QWidget* window_;
    QTimer timer_;
    int ticks_ = 0;
};
}  // namespace

QRect WindowPlace::Fitted(const QRect& rect, const QRect& available) {
    if (!available.isValid()) return rect;
    QRect fitted = rect;
    fitted.setWidth(std::min(rect.width(), available.width()));
    fitted.setHeight(std::min(rect.height(), available.height()));
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

QRect WindowPlace::FittedOnScreen(const QRect& rect) {
    const QScreen* screen = ScreenOf(rect);
    return screen == nullptr ? rect : Fitted(rect, screen->availableGeometry());
}

WindowPlace WindowPlace::Of(const QWidget* window) {
    const bool maximised = window->isMaximized();
    return WindowPlace{maximised ? window->normalGeometry() : window->geometry(), maximised};
}

void WindowPlace::Show(QWidget* window, const std::optional<WindowPlace>& place) {
    // A place kept from a larger screen, or written by hand, is moved and shrunk to fit the
    // screen it opens on; a window is never larger than that screen.
    if (!place || place->maximised || !place->normal.isValid() || !OnSomeScreen(place->normal)) {
        if (place && place->normal.isValid()) window->setGeometry(FittedOnScreen(place->normal));
        ShowMaximisedOnScreen(window);
        return;
    }
    window->setGeometry(FittedOnScreen(place->normal));
    new FrameFitter(window);
    window->showNormal();
}

}  // namespace dominoes
