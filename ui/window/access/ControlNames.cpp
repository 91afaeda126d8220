/*
 * Gives the table's widgets their accessible names, partly from the table state (the bone yard's
 * count) and partly from what the controls already show (pictures and label texts). The controls
 * must therefore be brought up to date before NameControls runs, or the names tell of the earlier
 * table.
 */
#include "ControlNames.h"

#include <QLabel>

#include "TableState.h"
#include "pieces/TableControls.h"
#include "words/AccessibleNames.h"

namespace dominoes {

namespace {
// An unchanged name is left alone, because setAccessibleName sends a name change event each time
// it is called, which a reader may react to.
void Name(QWidget* widget, const QString& name) {
    if (widget != nullptr && widget->accessibleName() != name) widget->setAccessibleName(name);
}
}  // namespace

QString ControlNames::Mark(PictureBox::Mark mark) {
    switch (mark) {
        case PictureBox::Mark::Playable:
            return AccessibleNames::Fits();
        case PictureBox::Mark::Raised:
            return AccessibleNames::HintRaised();
        case PictureBox::Mark::None:
            break;
    }
    return QString();
}

void ControlNames::NameControls(const TableControls& surface, const TableState& state) {
    for (int k = 1; k <= 28; ++k) {
        Name(surface.ControlWidget(ControlId::PicD(k)), AccessibleNames::FaceDown(k));
        PictureBox* hand = surface.PictureControl(ControlId::ImgP(k));
        Name(hand, AccessibleNames::Tile(hand->Picture()));
        PictureBox* computer = surface.PictureControl(ControlId::PicC(k));
        Name(computer, AccessibleNames::ComputerTile(k, computer->Picture()));
    }
    Name(surface.ControlWidget(ControlId::Of(Control::picDrawPile)),
         AccessibleNames::BoneYard(state.BoneYardCount()));
    for (Control score : {Control::lblCMS, Control::lblYMS, Control::lblCTS, Control::lblYTS}) {
        QLabel* label = surface.Label(score);
        Name(label, AccessibleNames::Score(score, label->text()));
    }
}

}  // namespace dominoes
