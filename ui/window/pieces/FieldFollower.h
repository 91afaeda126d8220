#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <functional>

#include "FieldFit.h"

namespace dominoes {

// The play field's view following the layout: from one view to another (a point of the board
// and a size of the cells) in a quarter of a second, eased, each step shown as it comes; a
// following that is finished goes to its end at once.
class FieldFollower : public QObject {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 250;

    // `show` puts a view on the field.
    FieldFollower(std::function<void(const FieldFit::View&)> show, QObject* parent);

    void Go(const FieldFit::View& from, const FieldFit::View& to);
    // Straight to the end of the following under way, if any.
    void Finish();
    // The following stops where it is.
    void Stop() { animation_.stop(); }
    bool Running() const { return animation_.state() == QAbstractAnimation::Running; }

private:
    std::function<void(const FieldFit::View&)> show_;
    QVariantAnimation animation_;
    FieldFit::View from_;
    FieldFit::View to_;
};

}  // namespace dominoes
