#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Board.h"
#include "Menu.h"
#include "Options.h"
#include "ShortText.h"
#include "Text.h"
#include "TilePicture.h"

namespace dominoes {

// The controls of the table window that show the game: shown or hidden, captioned, or filled
// with a picture. Their state is worked out from the table by TablePresenter; the window and
// the script mode's state line only show it.
enum class Control : std::uint8_t {
    cmdPass, picDrawPile, lblDrawPile, lblLeft, lblC, lblP, lblPick5, grdPlayField,
    lblMatch, lblCompMS, lblCMS, lblYourMS, lblYMS, lblTotal, lblCompTS, lblCTS, lblYourTS, lblYTS,
    kNamedCount
};

// Face-down tiles picD1..picD28, player's slots imgP1..imgP28, computer's slots picC1..picC28,
// after the named controls.
struct ControlId {
    static constexpr int kNamed = static_cast<int>(Control::kNamedCount);
    static constexpr int kFirstPicD = kNamed;
    static constexpr int kFirstImgP = kFirstPicD + 28;
    static constexpr int kFirstPicC = kFirstImgP + 28;
    static constexpr int kCount = kFirstPicC + 28;

    static constexpr int Of(Control c) { return static_cast<int>(c); }
    static constexpr int PicD(int k) { return kFirstPicD + k - 1; }
    static constexpr int ImgP(int k) { return kFirstImgP + k - 1; }
    static constexpr int PicC(int k) { return kFirstPicC + k - 1; }

    static std::string Name(int id);
    static std::optional<int> FromName(std::string_view name);
};

// The labels whose captions the game writes.
enum class Caption : std::uint8_t { lblLeft, lblPick5, lblCMS, lblYMS, lblCTS, lblYTS, kCount };
std::string_view CaptionName(Caption caption);

std::string_view MenuName(Menu menu);
std::optional<Menu> MenuFromName(std::string_view name);

// The state of the table window's controls, as the presenter works it out from the table.
class Controls {
public:
    bool Visible(int id) const { return visible_[static_cast<std::size_t>(id)]; }
    bool Visible(Control c) const { return Visible(ControlId::Of(c)); }
    void Show(int id, bool shown = true) { visible_[static_cast<std::size_t>(id)] = shown; }
    void Show(Control c, bool shown = true) { Show(ControlId::Of(c), shown); }
    void Hide(int id) { Show(id, false); }
    void Hide(Control c) { Show(c, false); }

    // Pictures of the hand slots.
    const TilePicture& PlayerPicture(int k) const { return playerPictures_[Slot(k)]; }
    const TilePicture& ComputerPicture(int k) const { return computerPictures_[Slot(k)]; }
    void SetPlayerPicture(int k, const TilePicture& picture) { playerPictures_[Slot(k)] = picture; }
    void SetComputerPicture(int k, const TilePicture& picture) { computerPictures_[Slot(k)] = picture; }

    // A caption that was never written since the window was created is TextId::None.
    const Text& CaptionText(Caption c) const { return captions_[CaptionIndex(c)]; }
    void SetCaption(Caption c, Text text) { captions_[CaptionIndex(c)] = text; }
    void SetCaption(Caption c, TextId id) { SetCaption(c, Text{id, 0}); }

    // Where the play field asks to be scrolled to (its first visible row and column), once it
    // is set up for a match.
    std::optional<Board::Cell> FirstVisible() const { return firstVisible_; }
    void ScrollTo(int firstRow, int firstColumn) { firstVisible_ = Board::Cell{firstColumn, firstRow}; }

    bool operator==(const Controls&) const = default;

private:
    static std::size_t Slot(int k) { return static_cast<std::size_t>(k); }
    static std::size_t CaptionIndex(Caption c) { return static_cast<std::size_t>(c); }

    std::bitset<ControlId::kCount> visible_;
    std::array<TilePicture, 29> playerPictures_{};
    std::array<TilePicture, 29> computerPictures_{};
    std::array<Text, static_cast<std::size_t>(Caption::kCount)> captions_{};
    std::optional<Board::Cell> firstVisible_;
};

}  // namespace dominoes
