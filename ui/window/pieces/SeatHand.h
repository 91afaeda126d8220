#pragma once

#include <QWidget>
#include <vector>

#include "TilePicture.h"

namespace dominoes {

class TilePictures;

// The hand of another seat at a table of more than two: its tiles face down (face up once a
// match is over), in a row for the seat across the table or in a column for a seat at the side,
// side by side without gaps and centred in the box, closer together where there are more than
// the box holds at their full pitch. The tiles of a column lie across it. It shows; nothing of it
// is clicked.
class SeatHand : public QWidget {
    Q_OBJECT

public:
    enum class Lie { Row, Column };

    SeatHand(TilePictures& pictures, Lie lie, QWidget* parent = nullptr);

    // The tiles held, by hand slot (the empty slots left out), face down or face up.
    struct Held {
        int slot = 0;
        TilePicture picture;
        bool operator==(const Held&) const = default;
    };
    void SetTiles(std::vector<Held> tiles);
    const std::vector<Held>& Tiles() const { return tiles_; }
    Lie Lying() const { return lie_; }

    // Where the tile of a slot is drawn, in the box's coordinates; null for a slot not held.
    QRect SlotRect(int slot) const;
    // Where the `index`-th of `count` tiles is drawn.
    QRect TileRect(int index, int count) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture a tile is drawn with: a face lies across a column.
    TilePicture Shown(const TilePicture& picture) const;

    TilePictures& pictures_;
    Lie lie_;
    std::vector<Held> tiles_;
};

}  // namespace dominoes
