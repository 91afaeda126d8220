/*
 * An animated value running from 0 to 1 moves a rectangle between two ends, and paintEvent() draws
 * the picture there. The animation's own end, a caller and the next Start() all close a journey
 * through Finish(), which runs its callback once.
 */
#include "MoveAnimation.h"

#include <QPainter>

namespace dominoes {

namespace {
QRect Between(const QRect& a, const QRect& b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(x + (y - x) * t); };
    return QRect(mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()),
                 mix(a.height(), b.height()));
}
}  // namespace

MoveAnimation::MoveAnimation(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    animation_.setDuration(kDurationMs);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const QRect before = now_;
        now_ = Between(from_, to_, value.toDouble());
        // The old place is repainted along with the new one, so that no trail stays behind.
        update(before.united(now_).adjusted(-2, -2, 2, 2));
    });
    connect(&animation_, &QVariantAnimation::finished, this, &MoveAnimation::Finish);
}

void MoveAnimation::Start(const QPixmap& picture, const QRect& from, const QRect& to,
                          std::function<void()> done) {
    // An earlier journey ends first, so its callback runs before the new one replaces it.
    Finish();
    picture_ = picture;
    from_ = from;
    to_ = to;
    now_ = from;
    done_ = std::move(done);
    running_ = true;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    animation_.start();
}

void MoveAnimation::Finish() {
    if (!running_) return;
    running_ = false;
    animation_.stop();
    hide();
    if (done_) {
        // The callback leaves the member before it runs, so it may call Start() itself and store a
        // new one there.
        const std::function<void()> done = std::move(done_);
        done_ = nullptr;
        done();
    }
}

void MoveAnimation::paintEvent(QPaintEvent* /*event*/) {
    if (!running_ || picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(now_, picture_);
}

}  // namespace dominoes
