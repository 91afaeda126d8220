#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "pieces/SingleClickFilter.h"

namespace dominoes {

namespace {

// The width a window needs to show its whole title on the title bar: the title in the title-bar
// font, set bold as many window managers draw it, with room for the window's icon and three
// buttons on the bar (each about as wide as the bar is high) and the frame on both sides.
int TitleBarWidth(const QWidget& window) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QStyle* style = window.style();
    const int bar = std::max(style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                             metrics.height() + 8);
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return metrics.horizontalAdvance(window.windowTitle()) + 4 * bar + 2 * frame;
}

// A message box takes the width of its layout when it is shown, and allows its title only a
// small margin: a row of that width below the others makes the box wide enough for its title.
void WidenForTitle(QMessageBox& box) {
    const int width = TitleBarWidth(box);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        box.setMinimumWidth(width);
        return;
    }
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void MessageBoxes::Show(const QString& title, const QString& text, QWidget* parent,
                        const std::optional<QPalette>& colours) const {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    if (colours) box.setPalette(*colours);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    WidenForTitle(box);
    // A box that comes up under the mouse is not answered by the second press of the
    // double-click that brought it.
    for (QAbstractButton* button : box.buttons()) SingleClickFilter::Install(button);
    if (hook_) {
        QTimer::singleShot(0, &box, [this, &box] { hook_(box); });
    }
    box.exec();
}

}  // namespace dominoes
