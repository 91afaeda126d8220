#include "SurfaceStyle.h"

#include <QApplication>
#include <QLabel>
#include <optional>

#include "Controls.h"
#include "pieces/PlayFieldView.h"
#include "pieces/TableControls.h"

namespace dominoes {

namespace {

// A control on a panel of its own colour, or (none) on the table itself.
void PaintPanel(QWidget* widget, const std::optional<QColor>& panel) {
    widget->setAutoFillBackground(panel.has_value());
    if (!panel) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, *panel);
    widget->setPalette(palette);
}

}  // namespace

void SurfaceStyle::Apply(QWidget& surface, const TableControls& controls, TableStyle style) {
    const TableLook& look = TableLook::Of(style);
    QPalette page = surface.palette();
    page.setColor(QPalette::Window, look.page);
    surface.setPalette(page);
    for (int id = 0; id < ControlId::kNamed; ++id) {
        auto* label = qobject_cast<QLabel*>(controls.ControlWidget(id));
        if (label == nullptr) continue;
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, label->property("accent").toBool() ? look.accent : look.text);
        label->setPalette(text);
    }
    // The classic table shows the prompt and the face-down tiles on the desktop's button colour;
    // the other styles the prompt on a panel of their own and the face-down tiles on the cloth.
    const QColor button = QApplication::palette().color(QPalette::Button);
    const bool classic = style == TableStyle::Classic;
    PaintPanel(controls.Label(Control::lblPick5), classic ? button : look.panel);
    const std::optional<QColor> underBacks = classic ? std::optional<QColor>(button) : std::nullopt;
    for (int k = 1; k <= 28; ++k) PaintPanel(controls.ControlWidget(ControlId::PicD(k)), underBacks);
    PaintPanel(controls.ControlWidget(ControlId::Of(Control::picDrawPile)), underBacks);
    // The field under the tiles, and the line round it (its sunken box is drawn in the shades of
    // the palette).
    PlayFieldView* field = controls.PlayField();
    QPalette cloth = field->viewport()->palette();
    cloth.setColor(QPalette::Base, look.field);
    cloth.setColor(QPalette::Window, look.field);
    field->viewport()->setPalette(cloth);
    QPalette frame = field->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Dark, QPalette::Light}) {
        frame.setColor(role, look.fieldFrame.value_or(QApplication::palette().color(role)));
    }
    field->setPalette(frame);
    field->SetStyle(style);
    surface.update();
}

}  // namespace dominoes
