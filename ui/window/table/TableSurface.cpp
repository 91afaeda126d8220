/*
 * Builds the controls of the domino table, places them and keeps them in step with a table state.
 * The constructor fills controls_, an array indexed by control id that the other methods look
 * widgets up in. Mirror takes in a state: it picks the two-seat or the seated layout, shows and
 * hides controls, sets pictures and captions, then hands the state on to the play field and the
 * seats. SetFit, SetFitLayout and SetStyle store their input first and then lay out again, because
 * Relayout works out scale_ and the growth factors from it and ControlRect reads those. Clicks,
 * hovers and drags leave as signals carrying a slot or a cell.
 */
#include "TableSurface.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "access/AccessibleFactory.h"
#include "access/ControlNames.h"
#include "words/AccessibleNames.h"
#include "words/QtText.h"
#include "words/EngineText.h"
#include "access/KeyboardPlay.h"
#include "pieces/FieldOpenEnds.h"
#include "pieces/MoveAnimation.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "pieces/SingleClickFilter.h"
#include "CaptionFonts.h"
#include "SeatsGeometry.h"
#include "SeatsTable.h"
#include "SurfaceStyle.h"
#include "TableGeometry.h"
#include "TableState.h"

namespace dominoes {

namespace {

// Design fonts: the window's 8.25 point bold, the prompt's 9.75 point bold.
constexpr double kWindowPoints = 8.25;
constexpr double kPromptPoints = 9.75;

// Controls that show the window background colour instead of white.
QColor WindowBackground() {
    return QApplication::palette().color(QPalette::Button);
}

QString Name(int id) {
    return ToQString(ControlId::Name(id));
}

// A child widget normally lets its parent's background show through, so the palette colour alone
// would change nothing: auto fill is what makes the grey appear on the white surface.
void PaintWindowBackground(QWidget* widget) {
    widget->setAutoFillBackground(true);
    QPalette grey = widget->palette();
    grey.setColor(QPalette::Window, WindowBackground());
    widget->setPalette(grey);
}


}  // namespace

TableSurface::TableSurface(TilePictures& pictures, QWidget* parent) : QWidget(parent) {
    AccessibleFactory::Install();
    setObjectName(QStringLiteral("frmDomSurface"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The smallest size starts at the design size of the two-seat table; FitInto replaces it once
    // the window has told its room.
    setMinimumSize(TwipScale::DesignSize(TableGeometry::ExtentTwips()));

    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    // Creation order is the stacking order; the play field lies over the prompt.
    pass_ = new QPushButton(tr("&Pass"), this);
    controls_[ControlId::Of(Control::cmdPass)] = pass_;
    connect(pass_, &QPushButton::clicked, this, &TableSurface::passClicked);
    SingleClickFilter::Install(pass_);

    auto* drawPile = new PictureBox(pictures, PictureBox::Content::Pile, this);
    controls_[ControlId::Of(Control::picDrawPile)] = drawPile;
    connect(drawPile, &PictureBox::clicked, this, &TableSurface::drawPileClicked);

    AddLabel(Control::lblDrawPile, tr("Bone Yard"), true, left);
    AddLabel(Control::lblLeft, QString(), false, left);
    AddLabel(Control::lblC, tr("Computer's Dominoes"), false, centre);
    AddLabel(Control::lblP, tr("Your Dominoes"), false, centre);
    QLabel* prompt = AddLabel(Control::lblPick5, QString(), true, centre);
    PaintWindowBackground(prompt);
    AddLabel(Control::lblMatch, tr("Match Score"), true, left);
    AddLabel(Control::lblCompMS, tr("Computer's"), false, left);
    AddLabel(Control::lblCMS, QString(), true, left);
    AddLabel(Control::lblYourMS, tr("Your"), false, left);
    AddLabel(Control::lblYMS, QString(), true, left);
    AddLabel(Control::lblTotal, tr("Total Score"), true, left);
    AddLabel(Control::lblCompTS, tr("Computer's"), false, left);
    AddLabel(Control::lblCTS, QString(), true, left);
    AddLabel(Control::lblYourTS, tr("Your"), false, left);
    AddLabel(Control::lblYTS, QString(), true, left);

    // The pictures are made after the labels and before the play field, so they are stacked
    // between the two.
    AddPictures(pictures);

    playField_ = new PlayFieldView(pictures, this);
    controls_[ControlId::Of(Control::grdPlayField)] = playField_;
    connect(playField_, &PlayFieldView::cellClicked, this, &TableSurface::cellClicked);
    connect(playField_, &PlayFieldView::tileDraggedOver, this, &TableSurface::tileDraggedOver);
    connect(playField_, &PlayFieldView::tileDropped, this, &TableSurface::tileDropped);

    // The loop dereferences each entry, so a control id without a widget would crash here: a new
    // id needs its widget made above. The controls start hidden, and Mirror shows those the state
    // calls for.
    for (int id = 0; id < ControlId::kCount; ++id) {
        controls_[static_cast<std::size_t>(id)]->setObjectName(Name(id));
        controls_[static_cast<std::size_t>(id)]->hide();
    }
    handMarks_.fill(PictureBox::Mark::None);
    // The seats, like the play field, must exist before Relayout below, which calls both without a
    // null check.
    seats_ = new SeatsTable(*this, pictures);
    animation_ = new MoveAnimation(this);
    keys_ = new KeyboardPlay(*this, *this);
    connect(keys_, &KeyboardPlay::handTileFocused, this, &TableSurface::playerTileFocused);
    Relayout();
}

TableSurface::~TableSurface() {
    // The keyboard's filter goes first: the controls going away move the focus, and what it
    // hears then must not reach a surface already half destroyed.
    delete std::exchange(keys_, nullptr);
}

// An unchanged area and zoom return at once, so repeated resize events of the window cost no new
// layout.
void TableSurface::SetFit(const QSize& area, double zoom) {
    if (area == fitArea_ && zoom == zoom_) return;
    fitArea_ = area;
    zoom_ = zoom;
    FitInto();
}

QSize TableSurface::ExtentTwips() const {
    return seated_ ? SeatsGeometry::ExtentTwips() : TableGeometry::ExtentTwips();
}

// Sets the smallest size the surface asks for, then lays out. Relayout is called directly since a
// new minimum does not always change the widget's size, and then no resize event would come to do
// it.
void TableSurface::FitInto() {
    const QSize extent = ExtentTwips();
    if (fitArea_.isValid()) {
        setMinimumSize(TwipScale(extent, fitArea_, LayoutZoom(), fitArea_).Covered(extent)
                           .expandedTo(TwipScale::DesignSize(extent)));
    }
    Relayout();
}

// The field is told each time, as `smoothly` may differ, while the table is fitted again just on a
// change. The flag is stored before FitInto because LayoutZoom reads it: at a zoom of 0.5, turning
// it on takes the layout's zoom from 0.5 to 1.0 and the field's own from 1.0 to 0.5.
void TableSurface::SetFitLayout(bool on, bool smoothly) {
    const bool changed = on != fitLayout_;
    fitLayout_ = on;
    playField_->SetFitLayout(on, smoothly);
    if (changed) FitInto();
}

// The ids from kNamed up are the tile pictures, so PictureControl finds a box for each of them.
// The bone yard's picture has an id among the named controls below that range and is therefore set
// by itself.
void TableSurface::SetHighContrast(bool on) {
    highContrast_ = on;
    seats_->SetLook(style_, on);
    for (int id = ControlId::kNamed; id < ControlId::kCount; ++id) PictureControl(id)->SetHighContrast(on);
    PictureControl(ControlId::Of(Control::picDrawPile))->SetHighContrast(on);
    playField_->SetHighContrast(on);
}

// A new style needs a new layout as well as new colours: ControlRect puts the hand in one row for
// a style with tableDress, so style_ must be set before Relayout runs.
void TableSurface::SetStyle(TableStyle style) {
    if (style == style_) return;
    style_ = style;
    SurfaceStyle::Apply(*this, *this, style);
    seats_->SetLook(style, highContrast_);
    Relayout();
}

// Makes a caption and files it under its control's id. The text is kept plain so that a character
// such as < in a caption is shown as it is and not read as markup.
QLabel* TableSurface::AddLabel(Control control, const QString& text, bool blue,
                               Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, blue ? QColor(Qt::blue) : QColor(Qt::black));
    label->setPalette(palette);
    // The style draws the blue captions in its accent colour.
    label->setProperty("accent", blue);
    controls_[ControlId::Of(control)] = label;
    return label;
}

// Makes the three sets of 28 tile pictures: face down, the player's and the computer's. Slots
// count from 1 to 28 throughout, and each lambda captures its own k by value, so the signal it
// emits names the slot clicked.
void TableSurface::AddPictures(TilePictures& pictures) {
    for (int k = 1; k <= 28; ++k) {
        auto* faceDown = new PictureBox(pictures, PictureBox::Content::FaceDown, this);
        PaintWindowBackground(faceDown);
        controls_[ControlId::PicD(k)] = faceDown;
        connect(faceDown, &PictureBox::clicked, this, [this, k] { emit faceDownTileClicked(k); });
    }
    // The bone yard's picture is made in the constructor before this method is called; called
    // earlier, this would paint through a null pointer.
    PaintWindowBackground(controls_[ControlId::Of(Control::picDrawPile)]);

    for (int k = 1; k <= 28; ++k) {
        auto* player = new PictureBox(pictures, PictureBox::Content::Named, this);
        player->SetDragSlot(k);
        controls_[ControlId::ImgP(k)] = player;
        connect(player, &PictureBox::clicked, this, [this, k] { emit playerTileClicked(k); });
        connect(player, &PictureBox::hovered, this,
                [this, k](bool inside) { emit playerTileHovered(k, inside); });
    }
    for (int k = 1; k <= 28; ++k) {
        auto* computer = new PictureBox(pictures, PictureBox::Content::Named, this);
        controls_[ControlId::PicC(k)] = computer;
        connect(computer, &PictureBox::clicked, this, [this, k] { emit computerTileClicked(k); });
    }
}

// An id outside 0 to kCount - 1 gives null rather than reading past the array.
QWidget* TableSurface::ControlWidget(int controlId) const {
    if (controlId < 0 || controlId >= ControlId::kCount) return nullptr;
    return controls_[static_cast<std::size_t>(controlId)];
}

// The cast gives null for a control that is not a picture, such as a label or the play field, so
// callers that dereference the result must pass a picture's id.
PictureBox* TableSurface::PictureControl(int controlId) const {
    return qobject_cast<PictureBox*>(ControlWidget(controlId));
}

QLabel* TableSurface::Label(Control control) const {
    return qobject_cast<QLabel*>(ControlWidget(ControlId::Of(control)));
}

std::vector<QWidget*> TableSurface::SeatControls() const { return seats_->Reached(); }

// Picks the layout by the first case that holds: more seats, then the side column, then a hand
// grown by the zoom, then the one-row hand of a dressed style, then the plain design. A grown hand
// thus comes before the style's row. The result depends on scale_, the growth factors, handReach_
// and handMarks_, so these must be up to date before the call.
QRect TableSurface::ControlRect(int controlId) const {
    QRect rect = scale_.Map(seated_ ? SeatsGeometry::Twips(controlId, handReach_)
                            : TableGeometry::OnTheSide(controlId) ? TableGeometry::GrownSideTwips(controlId, sideGrowth_)
                            : handGrowth_ > 1.0 ? TableGeometry::GrownHandTwips(controlId, handGrowth_, handReach_)
                            : TableLook::Of(style_).tableDress ? TableGeometry::OneRowTwips(controlId)
                                                               : TableGeometry::Twips(controlId));
    // A raised tile of the hand stands a little above the others.
    if (controlId >= ControlId::kFirstImgP && controlId < ControlId::kFirstPicC) {
        // Turns the id back into a slot counted from 1: the id kFirstImgP + 4 is slot 5.
        const int k = controlId - ControlId::kFirstImgP + 1;
        if (handMarks_[static_cast<std::size_t>(k)] == PictureBox::Mark::Raised) {
            // The lift is a sixth of the scaled height, in whole pixels: a tile 62 pixels high
            // rises by 10. It grows with the tile, and just the position changes, not the size.
            rect.translate(0, -rect.height() / 6);
        }
    }
    return rect;
}

// The field gives the cell in its viewport's coordinates. Mapping the corner alone is enough,
// since going from child to ancestor shifts a rectangle without resizing it.
QRect TableSurface::CellRect(Board::Cell cell) const {
    const QRect inView = playField_->CellRect(cell.column, cell.row);
    return QRect(playField_->viewport()->mapTo(this, inView.topLeft()), inView.size());
}

// The marks are stored before the loop because ControlRect reads them to decide whether a tile is
// lifted. Entry 0 belongs to no slot.
void TableSurface::SetHandMarks(const std::array<PictureBox::Mark, 29>& marks) {
    if (marks == handMarks_) return;
    handMarks_ = marks;
    for (int k = 1; k <= 28; ++k) {
        PictureBox* box = PictureControl(ControlId::ImgP(k));
        box->SetMark(marks[static_cast<std::size_t>(k)]);
        box->setGeometry(ControlRect(ControlId::ImgP(k)));
        DescribeHandTile(k);
    }
}

// Without a cell the slot is stored as 0, whatever was passed. Both the old and the new tile are
// described again: when the landing goes from slot 3 to slot 5, tile 3 loses the words and tile 5
// gains them. The range checks keep slot 0 away from DescribeHandTile, which indexes by slot.
void TableSurface::SetLanding(int slot, std::optional<Board::Cell> cell) {
    if (slot == landingSlot_ && cell == landingCell_) return;
    const int before = landingSlot_;
    landingSlot_ = cell ? slot : 0;
    landingCell_ = cell;
    if (before >= 1 && before <= 28) DescribeHandTile(before);
    if (landingSlot_ >= 1 && landingSlot_ <= 28) DescribeHandTile(landingSlot_);
}

void TableSurface::SetHandChances(const std::array<QString, 29>& chances) {
    if (chances == handChances_) return;
    handChances_ = chances;
    for (int k = 1; k <= 28; ++k) {
        PictureControl(ControlId::ImgP(k))->SetCaption(chances[static_cast<std::size_t>(k)]);
        DescribeHandTile(k);
    }
}

// Builds the description anew from the stored mark, chance and landing, so the three setters can
// call it in any order and none wipes out what another said. Empty parts are dropped to leave no
// stray "; ", and an unchanged text is not set again, which spares screen readers a needless
// event.
void TableSurface::DescribeHandTile(int slot) {
    PictureBox* box = PictureControl(ControlId::ImgP(slot));
    QStringList parts;
    parts << ControlNames::Mark(handMarks_[static_cast<std::size_t>(slot)]);
    if (const QString& chance = handChances_[static_cast<std::size_t>(slot)]; !chance.isEmpty()) {
        parts << AccessibleNames::Chance(chance);
    }
    if (slot == landingSlot_ && landingCell_) parts << AccessibleNames::Landing(*landingCell_);
    parts.removeAll(QString());
    const QString description = parts.join(QStringLiteral("; "));
    if (box->accessibleDescription() != description) box->setAccessibleDescription(description);
}

void TableSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

// Works out the scale and the growth factors first, then places each control by them. The order
// matters, as ControlRect reads these members and would otherwise place controls by the previous
// layout's values.
void TableSurface::Relayout() {
    // Until the window tells the room it has, the layout fits the surface itself.
    const QSize fit = fitArea_.isValid() ? fitArea_ : size();
    scale_ = TwipScale(ExtentTwips(), fit, LayoutZoom(), size());
    // The table of more seats keeps its hand, bone yard and scores in their places at every zoom.
    handGrowth_ = seated_ ? 1.0 : TableGeometry::HandGrowth(zoom_, handReach_);
    sideGrowth_ = seated_ ? 1.0 : TableGeometry::SideGrowth(zoom_);
    QFont windowFont = font();
    windowFont.setBold(true);
    windowFont.setPixelSize(scale_.FontPixels(kWindowPoints));
    QFont sideFont = windowFont;  // the bone yard's and the scores', grown with them
    // The product is cut to whole pixels: a font of 11 pixels grown by 1.5 gives 16.5 and is set
    // as 16, so the text does not outgrow its control by rounding up.
    sideFont.setPixelSize(static_cast<int>(windowFont.pixelSize() * sideGrowth_));
    for (int id = 0; id < ControlId::kCount; ++id) {
        QWidget* control = controls_[static_cast<std::size_t>(id)];
        control->setGeometry(ControlRect(id));
        control->setFont(TableGeometry::OnTheSide(id) ? sideFont : windowFont);
    }
    QFont promptFont = windowFont;
    promptFont.setPixelSize(scale_.FontPixels(kPromptPoints));
    // The prompt got the window font in the loop above like the other controls, so its larger one
    // has to be set after that loop, and before the captions are fitted below.
    controls_[ControlId::Of(Control::lblPick5)]->setFont(promptFont);
    for (int id = 0; id < ControlId::kNamed; ++id) {
        if (auto* label = qobject_cast<QLabel*>(controls_[static_cast<std::size_t>(id)])) {
            CaptionFonts::NoteDesign(*label);
            CaptionFonts::Fit(*label);
        }
    }
    CaptionFonts::MatchSiblings(*this);
    seats_->Relayout(scale_, windowFont.pixelSize());
    // The field gets the part of the zoom that the layout did not take. A zoom of 1.5 gives 1.5 /
    // 1.0 = 1.5, so its cells grow; 0.5 gives 0.5 / 0.5 = 1, as the whole table has shrunk
    // already; 0.5 with the fitted layout gives 0.5 / 1.0 = 0.5.
    playField_->SetScale(scale_.PixelsPerTwip(), zoom_ / LayoutZoom());
}

// The hand grows with the zoom as far as its row allows, and so as it takes or lays tiles.
void TableSurface::FitHand(int reach) {
    const double growth = seated_ ? 1.0 : TableGeometry::HandGrowth(zoom_, reach);
    if (reach == handReach_ && growth == handGrowth_) return;
    // The old growth counts as well as the new one: a hand going from 1.3 back to 1 must be moved
    // back to its plain places.
    const bool moves = growth > 1.0 || handGrowth_ > 1.0;
    handReach_ = reach;
    handGrowth_ = growth;
    if (!moves && !seated_) return;
    // Moves the hand and its caption without a full Relayout. The two-seat hand grows just while
    // it fits in twelve places, so twelve are moved there; at the table of more seats the places
    // depend on the reach for the whole hand.
    for (int k = 1; k <= (seated_ ? 28 : 12); ++k) controls_[ControlId::ImgP(k)]->setGeometry(ControlRect(ControlId::ImgP(k)));
    controls_[ControlId::Of(Control::lblP)]->setGeometry(ControlRect(ControlId::Of(Control::lblP)));
}

// A zoom in keeps the table fitted to the window, enlarges the field's cells and grows the hand,
// the scores and the bone yard in their places, all on screen together. A zoom out shrinks the
// whole table; fitted to the layout, the cells alone, so that the field shows more of it.
double TableSurface::LayoutZoom() const {
    return fitLayout_ ? 1.0 : std::min(zoom_, 1.0);
}

// seated_ is switched before FitInto, which takes the extent from it, and so do ControlRect and
// the growth factors.
void TableSurface::TakeSeats(bool seated) {
    if (seated == seated_) return;
    seated_ = seated;
    seats_->Show(seated);
    FitInto();
}

void TableSurface::Mirror(const TableState& state, const Controls& model) {
    // A table of more seats is laid out as its own design, and shows only the controls it shares
    // with the two-seat table.
    TakeSeats(state.Players != Seating::Two);
    const auto shows = [this, &model](int id) { return model.Visible(id) && (!seated_ || SeatsGeometry::Shows(id)); };
    // A control with the focus that goes out of sight would hand it on to the next control, and
    // that one to the next as it goes too (the face-down tiles as picking ends): a flood of focus
    // changes that drowns what a screen reader was about to say. The focus moves once, first.
    auto stays = [this, &shows](const QWidget* widget) {
        // The position found in controls_ is the control id. A focused widget that is not one of
        // these controls counts as staying, so the focus is left alone there.
        const auto at = std::find(controls_.begin(), controls_.end(), widget);
        return at == controls_.end() || shows(static_cast<int>(at - controls_.begin()));
    };
    if (QWidget* focus = window()->focusWidget(); focus != nullptr && !stays(focus)) keys_->HandOver(stays);
    for (int id = 0; id < ControlId::kCount; ++id) {
        QWidget* control = controls_[static_cast<std::size_t>(id)];
        const bool shown = shows(id);
        // isHidden tells whether the control itself was hidden, even while the window is not on
        // screen yet; isVisible would be false for each control then. The two being equal means
        // the control is in the wrong state.
        if (control->isHidden() == shown) control->setVisible(shown);
    }
    for (int k = 1; k <= 28; ++k) {
        PictureControl(ControlId::ImgP(k))
            ->SetPicture(model.PlayerPicture(k));
        PictureControl(ControlId::PicC(k))
            ->SetPicture(model.ComputerPicture(k));
    }
    int reach = 0;
    for (int k = 1; k <= 28; ++k) {
        // The reach is the last place shown, not the number of tiles: with places 1, 2 and 5
        // visible it is 5, and with an empty hand 0.
        if (model.Visible(ControlId::ImgP(k))) reach = k;
    }
    FitHand(reach);
    static constexpr std::array<std::pair<Caption, Control>, 6> kCaptions = {{
        {Caption::lblLeft, Control::lblLeft},
        {Caption::lblPick5, Control::lblPick5},
        {Caption::lblCMS, Control::lblCMS},
        {Caption::lblYMS, Control::lblYMS},
        {Caption::lblCTS, Control::lblCTS},
        {Caption::lblYTS, Control::lblYTS},
    }};
    for (const auto& [caption, control] : kCaptions) {
        QLabel* label = Label(control);
        const QString text = EngineText::Of(model.CaptionText(caption));
        // Just a changed text is set and fitted again, as its new length may need another font
        // size.
        if (label->text() != text) {
            label->setText(text);
            CaptionFonts::Fit(*label);
        }
    }
    playField_->Mirror(state.board, model.FirstVisible(), FieldOpenEnds::Of(state));
    seats_->Mirror(state);
    ControlNames::NameControls(*this, state);
}

}  // namespace dominoes
