#include "SeatsGeometry.h"

#include <algorithm>

#include "Controls.h"

namespace dominoes {

namespace {

constexpr int kMargin = 120;
constexpr int kWidth = 11400;
constexpr int kHeight = 6480;

// The bands of the table: the far edge (the seat across, the score board, the bone yard), the
// middle (the sides and the field), your edge (your plate and hand).
constexpr int kSide = 1320;                          // the room of a side seat, its plate's width
constexpr QRect kField(kMargin + kSide + kMargin, 1320, 8280, 4260);
constexpr int kHandTop = kField.bottom() + 1 + kMargin;
constexpr int kHandPitch = 480;
constexpr QSize kHandTile(375, 495);

constexpr QRect kScoreBoard(kMargin, kMargin, 2880, 1080);
constexpr int kSidePlateHeight = 960;
// The seat across: its plate at the left of its row of tiles, as tall as the side seats' and
// wider by its pointer, which takes a strip of its side rather than of its foot.
constexpr QRect kAcrossPlate(3240, kMargin, kSide + 360, kSidePlateHeight);
constexpr QRect kAcrossHand(kAcrossPlate.right() + 1 + kMargin, kMargin + 120, 8520 - kAcrossPlate.right() - 1 - kMargin, 480);
constexpr int kColumnWidth = 480;

// The face-down tiles while picking: two rows of fourteen under the prompt, over the field.
constexpr int kPickLeft = (kWidth - 14 * 480) / 2;

QRect SidePlate(bool left) {
    return QRect(left ? kMargin : kWidth - kMargin - kSide, kField.top(), kSide, kSidePlateHeight);
}

QRect SideColumn(bool left) {
    const QRect plate = SidePlate(left);
    const int top = plate.bottom() + 1 + kMargin;
    return QRect(plate.center().x() + 1 - kColumnWidth / 2, top, kColumnWidth, kField.bottom() + 1 - top);
}

}  // namespace

QSize SeatsGeometry::ExtentTwips() { return QSize(kWidth, kHeight); }

bool SeatsGeometry::Shows(int id) {
    if (id >= ControlId::kFirstPicD) return id < ControlId::kFirstPicC;
    switch (static_cast<Control>(id)) {
        case Control::cmdPass:
        case Control::picDrawPile:
        case Control::lblDrawPile:
        case Control::lblLeft:
        case Control::lblPick5:
        case Control::grdPlayField:
            return true;
        default:
            return false;
    }
}

QRect SeatsGeometry::Twips(int id, int reach) {
    if (!Shows(id)) return QRect();
    if (id >= ControlId::kFirstImgP) {
        // One row from the field's left edge to the table's right edge; closer where it must be.
        const int k = id - ControlId::kFirstImgP + 1;
        const int room = kWidth - kMargin - kField.left();
        const int pitch = std::min(kHandPitch, room / std::max(reach, 1));
        const QSize tile = pitch < kHandPitch ? kHandTile * (double(pitch) / kHandPitch) : kHandTile;
        return QRect(kField.left() + pitch * (k - 1), kHandTop, tile.width(), tile.height());
    }
    if (id >= ControlId::kFirstPicD) {
        const int k = id - ControlId::kFirstPicD + 1;
        const int row = k <= 14 ? 0 : 1;
        return QRect(kPickLeft + 480 * ((k - 1) % 14), kField.top() + 960 + 600 * row, 480, 480);
    }
    // The bone yard in the top right corner: the pile (or the pass button in its place) with its
    // caption and its count beside it.
    const int yard = kWidth - kMargin - 2640;
    switch (static_cast<Control>(id)) {
        case Control::cmdPass: return QRect(yard, kMargin, 855, 495);
        case Control::picDrawPile: return QRect(yard, kMargin, 480, 480);
        case Control::lblDrawPile: return QRect(yard + 960, kMargin + 60, 1680, 255);
        case Control::lblLeft: return QRect(yard + 960, kMargin + 420, 1680, 255);
        case Control::lblPick5: return QRect(kPickLeft, kField.top() + 240, 14 * 480, 495);
        case Control::grdPlayField: return kField;
        default: return QRect();
    }
}

QRect SeatsGeometry::PartTwips(Part part, Seat seat) {
    switch (part) {
        case Part::ScoreBoard: return kScoreBoard;
        case Part::Plate:
            switch (seat) {
                case Seat::Player: return QRect(kMargin, kHandTop, kSide, kHeight - kMargin - kHandTop);
                case Seat::Across: return kAcrossPlate;
                case Seat::Left: return SidePlate(true);
                case Seat::Computer: return SidePlate(false);
            }
            break;
        case Part::Hand:
            switch (seat) {
                case Seat::Across: return kAcrossHand;
                case Seat::Left: return SideColumn(true);
                case Seat::Computer: return SideColumn(false);
                case Seat::Player: break;
            }
            break;
    }
    return QRect();
}

}  // namespace dominoes
