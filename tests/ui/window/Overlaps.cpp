/*
 * Collects a named rectangle for each visible control and each extra widget, then compares every
 * pair once. The rectangles are relative to each widget's parent, so they are comparable only
 * between widgets that share one.
 */
#include "Overlaps.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include "Controls.h"
#include "TableDriver.h"

namespace dominoes {

QStringList Overlaps(const TableDriver& d, const std::vector<std::pair<QString, QWidget*>>& more) {
    std::vector<std::pair<QString, QRect>> covered;
    for (int id = 0; id < ControlId::kCount; ++id) {
        QWidget* w = d.Widget(id);
        if (w->isHidden()) continue;
        QRect rect = w->geometry();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty()) continue;
            const QSize text = QFontMetrics(label->font()).size(0, label->text());
            // The text is placed in the label as its alignment says: 30 pixels of right-aligned
            // text in a label 100 wide cover only the last 30.
            rect = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->geometry());
        }
        covered.emplace_back(QString::fromStdString(ControlId::Name(id)), rect);
    }
    for (const auto& [name, widget] : more) {
        if (widget != nullptr && !widget->isHidden()) covered.emplace_back(name, widget->geometry());
    }
    QStringList overlaps;
    for (std::size_t i = 0; i < covered.size(); ++i) {
        for (std::size_t j = i + 1; j < covered.size(); ++j) {
            // Boxes that merely touch do not count: one spanning x 0 to 9 and one starting at 10
            // share no pixel.
            if (covered[i].second.intersects(covered[j].second)) {
                overlaps << covered[i].first + QStringLiteral(" and ") + covered[j].first;
            }
        }
    }
    return overlaps;
}

}  // namespace dominoes
