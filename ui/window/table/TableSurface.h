#pragma once

#include <QWidget>
#include <array>

#include "Board.h"
#include "Controls.h"
#include "pieces/PictureBox.h"
#include "pieces/TableStyle.h"
#include "pieces/TableControls.h"
#include "pieces/TwipScale.h"

class QLabel;
class QPushButton;

namespace dominoes {

class KeyboardPlay;
class MoveAnimation;
class PlayFieldView;
class SeatsTable;
class TilePictures;
struct TableState;

// The face of the table window: every control at its design position in twips, drawn at one
// uniform scale that fits the window (times the player's zoom when it is below 100%); a zoom
// above 100% enlarges the play field's cells alone. It shows the table state it is
// given, names its controls for screen readers, and reports the clicks on its controls, from
// the mouse or the keyboard; it holds no game logic.
class TableSurface : public QWidget, public TableControls {
    Q_OBJECT

public:
    TableSurface(TilePictures& pictures, QWidget* parent = nullptr);
    ~TableSurface() override;

    void Mirror(const TableState& state, const Controls& controls);

    QWidget* ControlWidget(int controlId) const override;
    PictureBox* PictureControl(int controlId) const override;
    QLabel* Label(Control control) const override;
    PlayFieldView* PlayField() const override { return playField_; }
    std::vector<QWidget*> SeatControls() const override;
    // The plates, hands and score board of a table of more than two seats.
    SeatsTable* SeatsView() const { return seats_; }
    // Whether the table in play has more than two seats, and is laid out as such.
    bool Seated() const { return seated_; }
    const TwipScale& Scale() const { return scale_; }
    MoveAnimation* Animation() const { return animation_; }
    KeyboardPlay* Keys() const { return keys_; }

    // The area the layout is fitted into (the window's room for it) and the zoom on top of the
    // fit; the surface asks for the size the layout needs.
    void SetFit(const QSize& area, double zoom);
    double Zoom() const { return zoom_; }
    // Heavier marks in high contrast.
    void SetHighContrast(bool on);
    // The play field keeps the whole layout in view (smoothly where asked); the zoom then sizes
    // its cells alone, and never shrinks the rest of the table.
    void SetFitLayout(bool on, bool smoothly);
    // The colours of the table, its captions and its play field for a style.
    void SetStyle(TableStyle style);
    TableStyle Style() const { return style_; }

    // The marks on the tiles of the player's hand; a raised tile is lifted a little.
    void SetHandMarks(const std::array<PictureBox::Mark, 29>& marks);
    // Where the hand tile of `slot` would land if played now (its description says so to a
    // screen reader); none for no tile.
    void SetLanding(int slot, std::optional<Board::Cell> cell);
    // The chance to win the game written on each hand tile ("62 %"), by slot; empty for none.
    // Its description says it too.
    void SetHandChances(const std::array<QString, 29>& chances);
    // Where a control and a play field cell are, in the surface's coordinates.
    QRect ControlRect(int controlId) const;
    QRect CellRect(Board::Cell cell) const;

signals:
    void faceDownTileClicked(int k);
    void playerTileClicked(int k);
    void computerTileClicked(int k);
    void cellClicked(int column, int row);
    // The pointer came over a tile of the player's hand, or left it.
    void playerTileHovered(int k, bool inside);
    // The keyboard focus came to a tile of the player's hand, or left it.
    void playerTileFocused(int k, bool focused);
    void drawPileClicked();
    // A tile of the hand dragged over a cell of the field (slot 0, none: the drag left it), and
    // dropped on one.
    void tileDraggedOver(int slot, std::optional<dominoes::Board::Cell> cell);
    void tileDropped(int slot, dominoes::Board::Cell cell);
    void passClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* AddLabel(Control control, const QString& text, bool blue, Qt::Alignment alignment);
    void AddPictures(TilePictures& pictures);
    // The size the layout needs in the room it has, and every control laid out again.
    void FitInto();
    void Relayout();
    void FitHand(int reach);
    double LayoutZoom() const;
    // The extent of the table laid out now: the two-seat table's or that of more seats.
    QSize ExtentTwips() const;
    // The layout of the table of more seats taken up, or put down.
    void TakeSeats(bool seated);

    std::array<QWidget*, ControlId::kCount> controls_{};
    QPushButton* pass_ = nullptr;
    PlayFieldView* playField_ = nullptr;
    MoveAnimation* animation_ = nullptr;
    KeyboardPlay* keys_ = nullptr;
    std::array<PictureBox::Mark, 29> handMarks_{};
    std::array<QString, 29> handChances_{};
    int landingSlot_ = 0;
    std::optional<Board::Cell> landingCell_;
    void DescribeHandTile(int slot);
    TwipScale scale_;
    QSize fitArea_;
    double zoom_ = 1.0;
    // The last place of the hand shown, and how far the zoom grows the hand (1: not at all).
    int handReach_ = 0;
    double handGrowth_ = 1.0;
    double sideGrowth_ = 1.0;
    bool fitLayout_ = false;
    bool highContrast_ = false;
    TableStyle style_ = TableStyle::Classic;
    SeatsTable* seats_ = nullptr;
    bool seated_ = false;
};

}  // namespace dominoes
