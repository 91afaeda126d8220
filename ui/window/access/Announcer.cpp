#include "Announcer.h"

#include <QAccessible>

namespace dominoes {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    // Nothing to see and nothing to take the focus: one pixel in a corner, under everything.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    lower();
    hide();
}

void Announcer::Announce(const QString& sentence) {
    if (sentence.isEmpty()) return;
    sentence_ = sentence;
    setAccessibleName(sentence);
    ++told_;
    // A reader speaks a notification as it comes into sight: it goes and comes again.
    hide();
    show();
}

}  // namespace dominoes
