#pragma once

#include <QRect>
#include <optional>

class QWidget;

namespace dominoes {

// Where a window stands on the desktop: its size and position when not maximised, and whether
// it is maximised. The table window keeps its place over a rebuild and from one run to the
// next.
struct WindowPlace {
    QRect normal;
    bool maximised = false;

    bool operator==(const WindowPlace&) const = default;

    // The place of a window as it stands now.
    static WindowPlace Of(const QWidget* window);
    // Shows a window at a place: maximised (as ShowMaximisedOnScreen does), or at its size and
    // position, moved and shrunk to fit the available area of the screen it opens on. A place
    // that lies on no screen any more, or none at all, shows it maximised.
    static void Show(QWidget* window, const std::optional<WindowPlace>& place);

    // `rect` moved and shrunk to lie within `available`.
    static QRect Fitted(const QRect& rect, const QRect& available);
    // `rect` fitted to the screen it overlaps most (the primary screen when none).
    static QRect FittedOnScreen(const QRect& rect);
};

}  // namespace dominoes
