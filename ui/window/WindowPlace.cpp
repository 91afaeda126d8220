#include "WindowPlace.h"

#include <QGuiApplication>
#include <algorithm>
#include <QScreen>
#include <QWidget>

#include "TwipScale.h"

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
    window->showNormal();
}

}  // namespace dominoes
