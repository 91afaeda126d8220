#pragma once

#include <QPixmap>
#include <QRect>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace dominoes {

// A tile travelling across the table window: drawn over the table, from where it left a hand
// to the cell where it lies, in about a quarter of a second. It lets every click through;
// Finish() ends the journey at once (a click during it then counts as usual).
class MoveAnimation : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 250;

    explicit MoveAnimation(QWidget* parent);

    // Starts a journey of `picture` from `from` to `to` (in the parent's coordinates); `done`
    // runs when it ends, by itself or by Finish().
    void Start(const QPixmap& picture, const QRect& from, const QRect& to, std::function<void()> done);
    void Finish();
    bool Running() const { return running_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation animation_;
    QPixmap picture_;
    QRect from_;
    QRect to_;
    QRect now_;
    std::function<void()> done_;
    bool running_ = false;
};

}  // namespace dominoes
