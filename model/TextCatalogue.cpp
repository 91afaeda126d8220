#include "TextCatalogue.h"

#include <array>

namespace dominoes {

namespace {
struct Entry {
    TextId id;
    std::string_view name;
    std::string_view english;
};

// In the order of TextId; a test checks that every id has its entry.
constexpr std::array<Entry, static_cast<std::size_t>(TextId::kCount)> kTexts = {{
    {TextId::None, "None", ""},
    {TextId::Blank, "Blank", " "},
    {TextId::Number, "Number", "%1"},
    {TextId::LeftCount, "LeftCount", "%1 Left"},
    {TextId::LeftFewAfterPlayerDraw, "LeftFewAfterPlayerDraw", " %1  Left"},
    {TextId::LeftFewAfterComputerDraw, "LeftFewAfterComputerDraw", "%1  Left"},
    {TextId::PickFive, "PickFive", "Select 5 Dominoes by Clicking the Mouse on a Domino"},
    {TextId::PickSeven, "PickSeven", "Select 7 Dominoes by Clicking the Mouse on a Domino"},
    {TextId::PickNine, "PickNine", "Select 9 Dominoes by Clicking the Mouse on a Domino"},
    {TextId::TitleSorry, "TitleSorry", "Sorry!"},
    {TextId::TitleHighestDouble, "TitleHighestDouble", "Highest Double Goes First"},
    {TextId::TitlePlayerStarts, "TitlePlayerStarts", "Player Starts the Game"},
    {TextId::TitleIllegalMove, "TitleIllegalMove", "Illegal Move"},
    {TextId::TitleReminder, "TitleReminder", "Reminder"},
    {TextId::TitleCannotBePlayed, "TitleCannotBePlayed", "Domino Can't Be Played"},
    {TextId::TitleDrawPileEmpty, "TitleDrawPileEmpty", "Draw Pile Is Empty"},
    {TextId::TitleCannotPlay, "TitleCannotPlay", "Can't Play"},
    {TextId::TitleMatchOver, "TitleMatchOver", "Match Is Over"},
    {TextId::TitleBlockedMatchOver, "TitleBlockedMatchOver", "Can't Play, Match Is Over"},
    {TextId::TitleGameOver, "TitleGameOver", "Game Is Over"},
    {TextId::TitleAbout, "TitleAbout", "About Dominoes"},
    {TextId::TitleDedication, "TitleDedication", "Dedication"},
    {TextId::NoDoubles, "NoDoubles", "There were no double dominoes selected, draw again!"},
    {TextId::PlayerHadHighestDouble, "PlayerHadHighestDouble",
     "You drew the highest double, Computer played, it's your turn."},
    {TextId::ComputerHadHighestDouble, "ComputerHadHighestDouble",
     "The Computer drew the highest double, now it's your turn."},
    {TextId::SelectOpeningTile, "SelectOpeningTile",
     "Select the domino you want to play by clicking once on the domino."},
    {TextId::TryAnotherLocation, "TryAnotherLocation", "Try another location!"},
    {TextId::ClickAreaFirst, "ClickAreaFirst", "Click on the area first, then the domino."},
    {TextId::CannotBePlayed, "CannotBePlayed",
     "Select a domino that can be played or go to the Draw Pile."},
    {TextId::AllDrawn, "AllDrawn", "All dominoes have been drawn!"},
    {TextId::ComputerDrewLast, "ComputerDrewLast", "Computer Drew Last Domino!"},
    {TextId::ComputerMustPass, "ComputerMustPass", "Computer Must Pass!"},
    {TextId::PlayerWins, "PlayerWins", "       You Win!"},
    {TextId::ComputerWins, "ComputerWins", " Computer Wins!"},
    {TextId::LeastPipsWin, "LeastPipsWin",
     "The player with the least points wins the difference of the opponent's points!"},
    {TextId::ComputerHasPoints, "ComputerHasPoints", "Computer has %1 points."},
    {TextId::PlayerHasPoints, "PlayerHasPoints", "You have %1 points."},
    {TextId::TieAtPoints, "TieAtPoints", "It's a Tie, you both have %1 points."},
    {TextId::AboutText, "AboutText",
     "Dominoes: one player against the computer with a double-six set, in three versions of "
     "the game."},
    {TextId::DedicationText, "DedicationText",
     "For everyone who ever shuffled a set of dominoes on a kitchen table."},
}};

const Entry& Of(TextId id) {
    const auto i = static_cast<std::size_t>(id);
    return kTexts[i < kTexts.size() ? i : 0];
}
}  // namespace

std::string_view TextCatalogue::English(TextId id) { return Of(id).english; }

std::string_view TextCatalogue::Name(TextId id) { return Of(id).name; }

std::string TextCatalogue::Render(const Text& text) {
    const std::string_view source = English(text.id);
    std::string out;
    out.reserve(source.size() + 8);
    const std::size_t at = source.find("%1");
    if (at == std::string_view::npos) return std::string(source);
    out.append(source.substr(0, at));
    out.append(std::to_string(text.number));
    out.append(source.substr(at + 2));
    return out;
}

}  // namespace dominoes
