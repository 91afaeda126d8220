#include "SurfaceStyle.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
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

// A palette in a dressed style's colours, for the plain widgets of the desktop's style (labels,
// buttons, a message box): the page behind them, the captions' colour on it, buttons on the
// style's panel, and greyed text half way to the page.
QPalette Dressed(const TableLook& look) {
    QPalette palette = QApplication::palette();
    const QColor button = look.panel.value_or(look.page);
    palette.setColor(QPalette::Window, look.page);
    palette.setColor(QPalette::Base, look.field);
    palette.setColor(QPalette::AlternateBase, look.page);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Light, button.lighter(150));
    palette.setColor(QPalette::Midlight, button.lighter(125));
    palette.setColor(QPalette::Mid, button.darker(130));
    palette.setColor(QPalette::Dark, button.darker(160));
    palette.setColor(QPalette::Shadow, button.darker(250));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, look.text);
    }
    palette.setColor(QPalette::ToolTipBase, look.panel.value_or(look.page));
    palette.setColor(QPalette::Highlight, look.accent);
    palette.setColor(QPalette::HighlightedText, look.page);
    palette.setColor(QPalette::Link, look.accent);
    palette.setColor(QPalette::BrightText, look.accent);
    QColor greyed = look.text;
    greyed.setAlpha(128);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText}) {
        palette.setColor(QPalette::Disabled, role, greyed);
    }
    palette.setColor(QPalette::Inactive, QPalette::PlaceholderText, greyed);
    palette.setColor(QPalette::Active, QPalette::PlaceholderText, greyed);
    return palette;
}

// The line about keeping stands out in a warm red: dark on the classic white, light on the
// dressed tables (at least 4.5 to 1 against each page).
QColor WarningInk(const TableLook& look) {
    return look.tableDress ? QColor(0xff, 0xbc, 0xa0) : QColor(0x7a, 0x15, 0x00);
}

}  // namespace

void SurfaceStyle::ApplyToStatusLine(QStatusBar& bar, QLabel& warning, TableStyle style) {
    const TableLook& look = TableLook::Of(style);
    // An empty palette gives the bar back the desktop's colours.
    bar.setPalette(look.tableDress ? Dressed(look) : QPalette());
    bar.setAutoFillBackground(look.tableDress);
    QPalette ink = bar.palette();
    ink.setColor(QPalette::WindowText, WarningInk(look));
    warning.setPalette(ink);
}

std::optional<QPalette> SurfaceStyle::BoxPalette(TableStyle style) {
    const TableLook& look = TableLook::Of(style);
    if (!look.tableDress) return std::nullopt;
    return Dressed(look);
}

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
