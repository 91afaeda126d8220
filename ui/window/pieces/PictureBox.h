#pragma once

#include <QString>
#include <QWidget>

#include "TileDrawing.h"
#include "TilePicture.h"

class QPainter;

namespace dominoes {

class TilePictures;

// A picture control of the table window: a hand slot, a face-down tile or the bone yard. It shows
// a tile face up or its back, or the face-down tile of the window's own resources, fitted
// into its box, and reports a click of the left mouse button, or of the keyboard or a screen
// reader (Click); a double-click is one click. While it has the keyboard focus it is framed.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    // Named: a tile face up or its back, as set; FaceDown: one face-down tile; Pile: the bone
    // yard, a face-down tile on the classic table and a few lying loose on a dressed one.
    enum class Content { Named, FaceDown, Pile };
    // A mark on a hand tile: none, playable (a thin dashed outline), or raised by a hint (a
    // thick outline; the surface also lifts the box).
    enum class Mark { None, Playable, Raised };

    PictureBox(TilePictures& pictures, Content content, QWidget* parent = nullptr);

    // The picture shown; none by default. Only named boxes show one.
    void SetPicture(const TilePicture& picture);
    const TilePicture& Picture() const { return picture_; }
    Content Kind() const { return content_; }

    void SetMark(Mark mark);
    Mark CurrentMark() const { return mark_; }
    // A few words written small on a plate across the foot of the tile (a chance: "62 %"), clear
    // of its pips; empty for none.
    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    // Heavier, pure black marks for high contrast.
    void SetHighContrast(bool on);
    // Where the tile is drawn in the box: the whole box's fit, or, for a marked tile or one with
    // a caption, a little smaller, so that the frame goes round it and the plate under it, and
    // neither covers its face. Null for no picture.
    QRect TileRect() const;
    // Where the caption's plate is drawn; null for none.
    QRect CaptionRect() const;

    // A click that does not come from the mouse: the same as a click of the left button.
    void Click() { emit clicked(); }
    // The kind of data a tile of the hand carries while it is dragged: its slot, as text.
    static constexpr const char* kHandSlotMime = "application/x-dominoes-hand-slot";
    // Its tile can be dragged away (to the play field), carrying this hand slot; 0: it cannot.
    void SetDragSlot(int slot) { dragSlot_ = slot; }

    QSize sizeHint() const override { return QSize(32, 32); }

signals:
    void clicked();
    // Its tile was picked up to be dragged, and the drag is over (dropped or not).
    void dragStarted();
    void dragEnded();
    // The mouse came over the box or left it.
    void hovered(bool inside);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintMark(QPainter& painter) const;
    void PaintFocus(QPainter& painter) const;
    void PaintPile(QPainter& painter);
    // Where the box's tile is drawn: its face or its back; null for none.
    QRect DrawnRect() const;
    void PaintCaption(QPainter& painter) const;
    // The room the frame of the mark takes on each side of the tile, in pixels; 0 for none.
    int MarkRoom() const;
    // The font of the caption, and the height of its plate.
    QFont CaptionFont() const;
    int PlateHeight() const;
    // How the tile is drawn: its look and edges.
    TileDrawing::Finish Finish() const;

    TilePictures& pictures_;
    Content content_;
    TilePicture picture_;
    QString caption_;
    Mark mark_ = Mark::None;
    bool highContrast_ = false;
    bool pressed_ = false;
    QPoint pressAt_;
    int dragSlot_ = 0;
};

}  // namespace dominoes
