#include "WindowPlace.h"

#include <QGuiApplication>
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
}  // namespace

WindowPlace WindowPlace::Of(const QWidget* window) {
    const bool maximised = window->isMaximized();
    return WindowPlace{maximised ? window->normalGeometry() : window->geometry(), maximised};
}

void WindowPlace::Show(QWidget* window, const std::optional<WindowPlace>& place) {
    if (!place || place->maximised || !place->normal.isValid() || !OnSomeScreen(place->normal)) {
        if (place && place->normal.isValid()) window->setGeometry(place->normal);
        ShowMaximisedOnScreen(window);
        return;
    }
    window->setGeometry(place->normal);
    window->showNormal();
}

}  // namespace dominoes
