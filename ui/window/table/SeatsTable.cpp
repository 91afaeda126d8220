/*
 * Creates the plates, hands and score board as children of the table surface and fills them from a
 * TableState. Show decides which are visible, from the seating that Mirror last stored; Mirror
 * then writes the captions, tiles and scores, but only while the table is shown. So after
 * Show(true) a Mirror is needed to bring the contents up to date. Relayout and SetLook work on
 * hidden pieces too, so a seat that appears later needs neither again.
 */
#include "SeatsTable.h"

#include <QWidget>

#include "Seats.h"
#include "SeatsGeometry.h"
#include "TableState.h"
#include "pieces/ScoreBoard.h"
#include "pieces/SeatHand.h"
#include "pieces/SeatPlate.h"
#include "words/NumberText.h"
#include "words/SeatWords.h"

namespace dominoes {

namespace {
constexpr std::array<Seat, 4> kSeats = {Seat::Player, Seat::Computer, Seat::Across, Seat::Left};

// Agrees with SeatsGeometry: your hand and the one across lie to the right of their plates, the
// side columns below theirs.
SeatPlate::Towards TilesFrom(Seat seat) {
    switch (seat) {
        case Seat::Player: return SeatPlate::Towards::Right;
        case Seat::Computer: return SeatPlate::Towards::Down;
        case Seat::Across: return SeatPlate::Towards::Right;
        case Seat::Left: return SeatPlate::Towards::Down;
    }
    return SeatPlate::Towards::Up;
}

QString Number(int value) { return NumberText::Locale().toString(value); }
}  // namespace

SeatsTable::SeatsTable(QWidget& surface, TilePictures& pictures) : QObject(&surface), surface_(surface) {
    board_ = new ScoreBoard(&surface);
    board_->setObjectName(QStringLiteral("scoreBoard"));
    for (const Seat seat : kSeats) {
        const QString name = QString::fromLatin1(Seats::Name(seat).data(), static_cast<int>(Seats::Name(seat).size()));
        auto* plate = new SeatPlate(TilesFrom(seat), &surface);
        plate->setObjectName(QStringLiteral("plate") + name);
        plates_[Index(seat)] = plate;
        // Your own seat gets no SeatHand, so its place in hands_ stays null and code that reads
        // hands_ has to allow for that.
        if (seat == Seat::Player) continue;
        auto* hand = new SeatHand(pictures, seat == Seat::Across ? SeatHand::Lie::Row : SeatHand::Lie::Column, &surface);
        hand->setObjectName(QStringLiteral("hand") + name);
        hands_[Index(seat)] = hand;
    }
    Show(false);
}

void SeatsTable::Show(bool on) {
    shown_ = on;
    board_->setVisible(on);
    for (const Seat seat : kSeats) {
        const bool seated = on && Seats::Seated(seating_, seat);
        plates_[Index(seat)]->setVisible(seated);
        if (hands_[Index(seat)] != nullptr) hands_[Index(seat)]->setVisible(seated);
    }
}

void SeatsTable::Mirror(const TableState& state) {
    seating_ = state.Players;
    if (!shown_) return;
    // The seating may have changed since the last call. This also shows the board, so it has to
    // come before the board's own setVisible below, which hides it again while ScoresShown is
    // false.
    Show(true);
    // The turn is marked while a match is played: not while picking, nor once every hand is
    // turned up at its end.
    const bool playing = !state.Picking && state.FieldShown && !state.ComputerHandShown;
    for (const Seat seat : state.SeatsInPlay()) {
        const int tiles = state.TilesHeld(seat);
        const bool passed = state.Of(seat).Passed && !state.Picking;
        const bool toMove = playing && state.ToMove == seat;
        QStringList lines{SeatWords::Name(seat)};
        if (const QString team = SeatWords::Team(state.Players, seat); !team.isEmpty()) lines << team;
        lines << SeatWords::Tiles(tiles);
        if (passed) lines << SeatWords::Passed();
        SeatPlate* plate = plates_[Index(seat)];
        plate->SetLines(lines);
        plate->SetTurn(toMove);
        const QString name = SeatWords::Plate(state.Players, seat, tiles, passed, toMove);
        // Set only when it differs, so that a screen reader is not told of a new name when nothing
        // changed.
        if (plate->accessibleName() != name) plate->setAccessibleName(name);
        SeatHand* hand = hands_[Index(seat)];
        if (hand == nullptr) continue;
        std::vector<SeatHand::Held> held;
        // Slots count from 1 and may have gaps. Each tile keeps its slot number: with slots 1, 2
        // and 5 filled, held has three entries numbered 1, 2 and 5.
        for (int k = 1; k <= 28; ++k) {
            if (const auto& tile = state.Of(seat).Hand[static_cast<std::size_t>(k)]) {
                held.push_back({k, state.ComputerHandShown ? TilePicture::Of(*tile) : TilePicture::Back()});
            }
        }
        hand->SetTiles(std::move(held));
        if (hand->accessibleName() != name) hand->setAccessibleName(name);
    }
    board_->setVisible(state.ScoresShown);
    board_->SetHeadings(SeatWords::MatchHeading(), SeatWords::TotalHeading());
    std::vector<ScoreBoard::Row> rows;
    QStringList told;
    for (int side = 0; side < Seats::Sides(state.Players); ++side) {
        // A side is reached through one of its seats, since SideOf takes a seat. Until MatchScored
        // is set, the match column shows CountPoints instead of MatchScore.
        const Side& scores = state.SideOf(Seats::LeadOf(state.Players, side));
        const int match = state.MatchScored ? scores.MatchScore : scores.CountPoints;
        const QString name = SeatWords::SideName(state.Players, side);
        rows.push_back({name, Number(match), Number(scores.TotalScore)});
        told << SeatWords::ScoreRow(name, match, scores.TotalScore);
    }
    board_->SetRows(std::move(rows));
    const QString boardName = SeatWords::ScoreBoard(told.join(QStringLiteral("; ")));
    if (board_->accessibleName() != boardName) board_->setAccessibleName(boardName);
}

void SeatsTable::MarkMover(Seat seat) {
    for (const Seat other : kSeats) plates_[Index(other)]->SetTurn(other == seat);
}

void SeatsTable::Relayout(const TwipScale& scale, int fontPixels) {
    // The score board's place does not depend on the seat; Player only fills the argument.
    board_->setGeometry(scale.Map(SeatsGeometry::PartTwips(SeatsGeometry::Part::ScoreBoard, Seat::Player)));
    board_->SetFontPixels(fontPixels);
    for (const Seat seat : kSeats) {
        plates_[Index(seat)]->setGeometry(scale.Map(SeatsGeometry::PartTwips(SeatsGeometry::Part::Plate, seat)));
        plates_[Index(seat)]->SetFontPixels(fontPixels);
        if (SeatHand* hand = hands_[Index(seat)]) {
            hand->setGeometry(scale.Map(SeatsGeometry::PartTwips(SeatsGeometry::Part::Hand, seat)));
        }
    }
}

void SeatsTable::SetLook(TableStyle style, bool highContrast) {
    board_->SetLook(style, highContrast);
    for (const Seat seat : kSeats) plates_[Index(seat)]->SetLook(style, highContrast);
    for (SeatHand* hand : hands_) {
        if (hand != nullptr) hand->update();
    }
}

std::vector<QWidget*> SeatsTable::Reached() const {
    std::vector<QWidget*> reached;
    for (const Seat seat : kSeats) reached.push_back(plates_[Index(seat)]);
    reached.push_back(board_);
    return reached;
}

QRect SeatsTable::SlotRect(Seat seat, int slot) const {
    const SeatHand* hand = hands_[Index(seat)];
    if (hand == nullptr) return QRect();
    const QRect in = hand->SlotRect(slot);
    if (in.isNull()) return QRect();
    // The hand answers in its own coordinates. mapTo needs the surface to be an ancestor of the
    // hand, which the constructor sees to.
    return QRect(hand->mapTo(&surface_, in.topLeft()), in.size());
}

}  // namespace dominoes
