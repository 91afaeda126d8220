/*
 * Works out where the table's controls lie, in twips, from their ids. Twips holds the plain design
 * and the other layouts start from it: OneRowTwips closes up the hand, GrownHandTwips and
 * GrownSideTwips enlarge the hand and the left column. Growth takes two steps: HandGrowth or
 * SideGrowth cuts the zoom to what the space allows, and the result goes to the matching Grown
 * function. Nothing is stored, so both steps for the hand need the same reach.
 */
#include "TableGeometry.h"

#include <algorithm>
#include <array>

#include "Controls.h"

namespace dominoes {

namespace {

constexpr int kMargin = 120;

// The named controls, in the order of the Control enumeration.
constexpr std::array<QRect, ControlId::kNamed> kNamed = {{
    QRect(120, 120, 855, 495),      // cmdPass
    QRect(360, 120, 480, 480),      // picDrawPile
    QRect(120, 720, 975, 255),      // lblDrawPile
    QRect(240, 1080, 855, 255),     // lblLeft
    QRect(4320, 1200, 1935, 255),   // lblC
    QRect(4560, 5040, 1455, 255),   // lblP
    QRect(1440, 1680, 6735, 495),   // lblPick5
    QRect(1320, 1440, 8175, 3375),  // grdPlayField
    QRect(120, 1560, 1095, 255),    // lblMatch
    QRect(120, 1920, 975, 255),     // lblCompMS
    QRect(480, 2280, 375, 255),     // lblCMS
    QRect(360, 2640, 495, 255),     // lblYourMS
    QRect(480, 3000, 375, 255),     // lblYMS
    QRect(120, 3480, 1335, 255),    // lblTotal
    QRect(120, 3840, 975, 255),     // lblCompTS
    QRect(480, 4200, 375, 255),     // lblCTS
    QRect(360, 4560, 495, 255),     // lblYourTS
    QRect(480, 4920, 375, 255),     // lblYTS
}};

}  // namespace

QRect TableGeometry::Twips(int id) {
    if (id >= 0 && id < ControlId::kNamed) return kNamed[static_cast<std::size_t>(id)];
    if (id >= ControlId::kFirstPicD && id < ControlId::kFirstImgP) {
        const int k = id - ControlId::kFirstPicD + 1;
        return k <= 14 ? QRect(1440 + 480 * (k - 1), 2400, 480, 480)
                       : QRect(1440 + 480 * (k - 15), 3000, 480, 480);
    }
    if (id >= ControlId::kFirstImgP && id < ControlId::kFirstPicC) {
        const int k = id - ControlId::kFirstImgP + 1;
        // Tiles 1 to 6 end at 4215 and 7 to 12 start at 6240, leaving a gap for lblP, which runs
        // from 4560 to 6015.
        if (k <= 6) return QRect(1440 + 480 * (k - 1), 4920, 375, 495);
        if (k <= 12) return QRect(6240 + 480 * (k - 7), 4920, 375, 495);
        return QRect(1440 + 480 * (k - 13), 5520, 375, 495);
    }
    if (id >= ControlId::kFirstPicC && id < ControlId::kCount) {
        const int k = id - ControlId::kFirstPicC + 1;
        return k <= 14 ? QRect(1080 + 600 * (k - 1), 120, 495, 495)
                       : QRect(1080 + 600 * (k - 15), 720, 495, 495);
    }
    return QRect();
}

// Without the gap between tiles 6 and 7, lblP moves behind the twelfth tile, to 1440 + 5760 + 60 =
// 7260. Tiles from 13 on keep their second row.
QRect TableGeometry::OneRowTwips(int id) {
    if (id == ControlId::Of(Control::lblP)) {
        const QRect caption = Twips(id);
        return QRect(1440 + 480 * 12 + 60, caption.y(), caption.width(), caption.height());
    }
    if (id >= ControlId::kFirstImgP && id < ControlId::kFirstPicC) {
        const int k = id - ControlId::kFirstImgP + 1;
        if (k <= 12) return QRect(1440 + 480 * (k - 1), 4920, 375, 495);
    }
    return Twips(id);
}

namespace {

// The first hand tile's place and the pitch repeat numbers written out in Twips; the two must
// change together.
constexpr int kHandLeft = 1440;
constexpr int kHandTop = 4920;
constexpr int kHandPitch = 480;
constexpr int kCaptionGap = 60;

// The hand's row ends where the play field does; its band, at the foot of the table.
int HandRowRight() { return TableGeometry::Twips(ControlId::Of(Control::grdPlayField)).right() + 1; }
int HandBandBottom() { return TableGeometry::ExtentTwips().height() - kMargin; }

}  // namespace

double TableGeometry::HandGrowth(double zoom, int reach) {
    // From tile 13 on, the second row takes the space that growth would use.
    if (zoom <= 1.0 || reach > 12) return 1.0;
    const QRect tile = Twips(ControlId::ImgP(1));
    const QRect caption = Twips(ControlId::Of(Control::lblP));
    const int places = std::max(reach, 1);
    // With zoom 2 and reach 7, across is 6540 / 3360, about 1.95, and down is 1095 / 495, about
    // 2.21, so the hand grows by 1.95. At reach 12 across falls to about 1.14.
    const double across = static_cast<double>(HandRowRight() - kHandLeft - kCaptionGap - caption.width()) /
                          (kHandPitch * places);
    const double down = static_cast<double>(HandBandBottom() - kHandTop) / tile.height();
    return std::max(1.0, std::min({zoom, across, down}));
}

// The caption keeps its size and is centred on the taller tiles. With growth 1.5 and reach 7 a
// tile is 742 high, and lblP starts at 1440 + 5040 + 60 = 6540, with its top at 5163.
QRect TableGeometry::GrownHandTwips(int id, double growth, int reach) {
    const QRect tile = Twips(ControlId::ImgP(1));
    const int height = static_cast<int>(tile.height() * growth);
    if (id == ControlId::Of(Control::lblP)) {
        const QRect caption = Twips(id);
        const int left = kHandLeft + static_cast<int>(kHandPitch * growth * std::max(reach, 1)) + kCaptionGap;
        return QRect(left, kHandTop + (height - caption.height()) / 2, caption.width(), caption.height());
    }
    if (id >= ControlId::kFirstImgP && id < ControlId::kFirstPicC) {
        const int k = id - ControlId::kFirstImgP + 1;
        if (k <= 12) {
            return QRect(kHandLeft + static_cast<int>(kHandPitch * growth * (k - 1)), kHandTop,
                         static_cast<int>(tile.width() * growth), height);
        }
    }
    return OneRowTwips(id);
}

double TableGeometry::SideGrowth(double zoom) {
    if (zoom <= 1.0) return 1.0;
    // The scores end above the foot of the table, left of the hand.
    const int bottom = Twips(ControlId::Of(Control::lblYTS)).bottom() + 1;
    // lblYTS ends at 5175, so growth stops at 5895 / 5055, about 1.17, where the column reaches
    // the foot of the hand's band.
    const double down = static_cast<double>(HandBandBottom() - kMargin) / (bottom - kMargin);
    return std::max(1.0, std::min(zoom, down));
}

// The scores are taken as a range, so Control must keep lblMatch to lblYTS together.
bool TableGeometry::OnTheSide(int id) {
    const auto c = static_cast<Control>(id);
    return id >= 0 && id < ControlId::kNamed &&
           (c == Control::cmdPass || c == Control::picDrawPile || c == Control::lblDrawPile || c == Control::lblLeft ||
            (id >= ControlId::Of(Control::lblMatch) && id <= ControlId::Of(Control::lblYTS)));
}

QRect TableGeometry::GrownSideTwips(int id, double growth) {
    const QRect plain = Twips(id);
    if (!OnTheSide(id) || growth <= 1.0) return plain;
    const auto grown = [growth](int twips) { return static_cast<int>(twips * growth); };
    QRect rect(kMargin + grown(plain.x() - kMargin), kMargin + grown(plain.y() - kMargin), grown(plain.width()),
               grown(plain.height()));
    // Beside the computer's tiles the column ends where they begin; below them, at the field.
    const QRect computer = Twips(ControlId::PicC(15));
    const int field = Twips(ControlId::Of(Control::grdPlayField)).x();
    const int limit = rect.top() <= computer.bottom() ? Twips(ControlId::PicC(1)).x() - kCaptionGap : field;
    // A control already past the limit may keep its plain right edge: lblTotal ends at 1455,
    // beyond the field's 1320. lblMatch, at growth 1.16, would reach 1390 and is cut to 1320.
    const int right = std::max(plain.right() + 1, limit);
    if (rect.right() + 1 > right) rect.setRight(right - 1);
    return rect;
}

QSize TableGeometry::ExtentTwips() {
    QRect all;
    // Ids without a place give null rectangles, which do not affect the union.
    for (int id = 0; id < ControlId::kCount; ++id) all = all.united(Twips(id));
    return QSize(all.right() + 1 + kMargin, all.bottom() + 1 + kMargin);
}

}  // namespace dominoes
