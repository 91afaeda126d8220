#pragma once

#include <cstdint>

namespace dominoes {

// Every text the game shows, by id: message titles and texts, the prompt and the captions the
// game writes. The English words live in TextCatalogue; a view turns an id and its number into
// words, in English or in the player's language.
enum class TextId : std::uint8_t {
    None,  // no text at all: a caption never written
    Blank,  // a single blank
    Number,  // the number alone
    // The bone yard count: after the opening and for ten or more, after a player's draw below
    // ten, after a computer's draw below ten.
    LeftCount,
    LeftFewAfterPlayerDraw,
    LeftFewAfterComputerDraw,
    // The prompt while picking.
    PickFive,
    PickSeven,
    PickNine,
    // Message titles.
    TitleSorry,
    TitleHighestDouble,
    TitlePlayerStarts,
    TitleIllegalMove,
    TitleReminder,
    TitleCannotBePlayed,
    TitleDrawPileEmpty,
    TitleCannotPlay,
    TitleMatchOver,
    TitleBlockedMatchOver,
    TitleGameOver,
    TitleAbout,
    TitleDedication,
    // Message texts.
    NoDoubles,
    PlayerHadHighestDouble,
    ComputerHadHighestDouble,
    SelectOpeningTile,
    TryAnotherLocation,
    ClickAreaFirst,
    CannotBePlayed,
    AllDrawn,
    ComputerDrewLast,
    ComputerMustPass,
    PlayerWins,
    ComputerWins,
    LeastPipsWin,
    ComputerHasPoints,
    PlayerHasPoints,
    TieAtPoints,
    AboutText,
    DedicationText,
    // At a table of more than two seats: the opening, a computer seat's draw of the last tile
    // and its pass, the winner of a match and of a game, by seat or team.
    YouHadHighestDoubleAtTable,
    RightHadHighestDouble,
    AcrossHadHighestDouble,
    LeftHadHighestDouble,
    RightDrewLast,
    AcrossDrewLast,
    LeftDrewLast,
    RightMustPass,
    AcrossMustPass,
    LeftMustPass,
    YouWinAtTable,
    RightWins,
    AcrossWins,
    LeftWins,
    YourTeamWins,
    OtherTeamWins,
    RightHasPoints,
    AcrossHasPoints,
    LeftHasPoints,
    YourTeamHasPoints,
    OtherTeamHasPoints,
    TieAtTable,
    kCount
};

// A text to show: its id and, for the texts that hold one, a number.
struct Text {
    TextId id = TextId::None;
    int number = 0;

    bool operator==(const Text&) const = default;
};

// A modal message box with an OK button: a title and a text.
struct Message {
    TextId title = TextId::None;
    Text text;

    bool operator==(const Message&) const = default;
};

}  // namespace dominoes
