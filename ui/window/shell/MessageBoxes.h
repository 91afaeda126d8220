#pragma once

#include <QPalette>
#include <functional>
#include <optional>
#include <utility>

class QMessageBox;
class QString;
class QWidget;

namespace dominoes {

// The message boxes of the window version: modal, plain text, with an OK button only, and wide
// enough to show their whole title. A box that comes up under the mouse is not answered by the
// second press of the double-click that brought it. Each box is handed to the hook, if any, once
// it is up (tests answer it with that).
class MessageBoxes {
public:
    // Called with each message box once it is up.
    using Hook = std::function<void(QMessageBox&)>;

    void SetHook(Hook hook) { hook_ = std::move(hook); }

    // Shows a box over `parent` (none: a window of its own), in `colours` if given (else the
    // desktop's), and returns once it is answered.
    void Show(const QString& title, const QString& text, QWidget* parent,
              const std::optional<QPalette>& colours = std::nullopt) const;

private:
    Hook hook_;
};

}  // namespace dominoes
