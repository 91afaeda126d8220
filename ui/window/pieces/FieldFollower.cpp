/*
 * Blends one view into another: Go stores both ends, the running animation turns time into a share
 * from 0 to 1, and origin and scale are mixed by that same share before each result goes to show_.
 */
#include "FieldFollower.h"

namespace dominoes {

FieldFollower::FieldFollower(std::function<void(const FieldFit::View&)> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {
    animation_.setDuration(kDurationMs);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!Running()) return;
        const double t = value.toDouble();
        show_(FieldFit::View{from_.origin + (to_.origin - from_.origin) * t, from_.scale + (to_.scale - from_.scale) * t});
    });
    // Emitted only when the animation runs out, not on stop(), hence Finish shows the end view
    // itself.
    connect(&animation_, &QVariantAnimation::finished, this, [this] { show_(to_); });
}

void FieldFollower::Go(const FieldFit::View& from, const FieldFit::View& to) {
    animation_.stop();
    from_ = from;
    to_ = to;
    animation_.start();
}

void FieldFollower::Finish() {
    if (!Running()) return;
    animation_.stop();
    show_(to_);
}

}  // namespace dominoes
