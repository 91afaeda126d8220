/*
 * Builds a new Controls from the table on each call, starting with everything hidden and every
 * caption unwritten. Steps therefore only show or fill things, and nothing carries over from an
 * earlier call. A new rule must read what it needs from TableState.
 */
#include "TablePresenter.h"

#include "TileText.h"

namespace dominoes {

namespace {
constexpr Control kScorePanel[] = {Control::lblMatch,  Control::lblCompMS, Control::lblCMS,
                                   Control::lblYourMS, Control::lblYMS,    Control::lblTotal,
                                   Control::lblCompTS, Control::lblCTS,    Control::lblYourTS,
                                   Control::lblYTS};

// CountSpacing selects only the wording; the number is always the present count. Unwritten yields
// the default Text, so the label stays empty.
Text BoneYardCount(const TableState& t) {
    const int left = t.BoneYardCount();
    switch (t.CountSpacing) {
        case CountForm::Unwritten: return Text{};
        case CountForm::Plain: return Text{TextId::LeftCount, left};
        case CountForm::AfterPlayerDraw: return Text{TextId::LeftFewAfterPlayerDraw, left};
        case CountForm::AfterComputerDraw: return Text{TextId::LeftFewAfterComputerDraw, left};
    }
    return Text{};
}

Text Number(int value) { return Text{TextId::Number, value}; }
}  // namespace

Controls TablePresenter::Present(const TableState& t) {
    Controls c;
    c.Show(Control::lblC);
    c.Show(Control::lblP);
    c.Show(Control::lblPick5);
    for (int k = 1; k <= 28; ++k) {
        if (t.FaceDown(k)) c.Show(ControlId::PicD(k));
        const std::size_t slot = static_cast<std::size_t>(k);
        // The condition tests whether the slot holds a tile, not the tile's value. Slots count
        // from 1, matching the control numbers.
        if (const std::optional<Tile>& tile = t.Player.Hand[slot]) {
            c.Show(ControlId::ImgP(k));
            c.SetPlayerPicture(k, TilePicture::Of(*tile));
        }
        if (const std::optional<Tile>& tile = t.Computer.Hand[slot]) {
            c.Show(ControlId::PicC(k));
            c.SetComputerPicture(k, t.ComputerHandShown ? TilePicture::Of(*tile) : TilePicture::Back());
        }
    }
    // Pile and pass button exclude each other: one tile left shows the pile, none shows the
    // button, and while picking neither appears.
    if (!t.Picking) {
        if (t.BoneYardCount() > 0) {
            c.Show(Control::picDrawPile);
            c.Show(Control::lblDrawPile);
        } else {
            c.Show(Control::cmdPass);
        }
    }
    if (t.CountShown) c.Show(Control::lblLeft);
    if (t.FieldShown) {
        c.Show(Control::grdPlayField);
        // ScrollTo takes the row first, but the Cell it stores holds the column first.
        c.ScrollTo(kFirstRow, kFirstColumn);
    }
    // Set even while the label is hidden, since CountShown governs visibility alone.
    c.SetCaption(Caption::lblLeft, BoneYardCount(t));
    c.SetCaption(Caption::lblPick5, t.Prompt ? PickPrompt(*t.Prompt) : TextId::Blank);
    if (t.ScoresShown) {
        for (Control label : kScorePanel) c.Show(label);
        // One flag switches both sides together, so a match result never stands beside running
        // count points.
        c.SetCaption(Caption::lblCMS, Number(t.MatchScored ? t.Computer.MatchScore : t.Computer.CountPoints));
        c.SetCaption(Caption::lblYMS, Number(t.MatchScored ? t.Player.MatchScore : t.Player.CountPoints));
        c.SetCaption(Caption::lblCTS, Number(t.Computer.TotalScore));
        c.SetCaption(Caption::lblYTS, Number(t.Player.TotalScore));
    }
    return c;
}

}  // namespace dominoes
