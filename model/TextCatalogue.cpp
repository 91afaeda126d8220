/*
 * Looks up the English source, the name and the plural flag of a text by its id in one
 * compile-time table, and puts a text's number into its words. The id, cast to an index, picks the
 * row. The lookups share Of for this, and Render builds on English. Nothing here changes after
 * compilation, so calls may come in any order, and the views handed out stay valid for the whole
 * run of the program.
 */
#include "TextCatalogue.h"

#include <array>

#include "Translatable.h"

namespace dominoes {

namespace {
// One row of the table. Its views point at string literals, so a row owns no memory and the whole
// table can be constexpr.
struct Entry {
    // The lookups go by position and never read this field: a row put in the wrong place gives its
    // words to the wrong id, whatever it says here.
    TextId id;
    // The spelling of the enumerator, kept as text because the language gives no name for an enum
    // value at run time.
    std::string_view name;
    // The macros expand to the bare literal, so every space counts: " %1  Left" and "%1  Left" are
    // two different texts. One "%1" at most belongs in it, since Render replaces only the first.
    std::string_view english;
    // Set by hand in each row that uses TRANSLATABLE_PLURAL, because the macro yields the text
    // alone and cannot set it. Rows that leave it out get false, Number among them: it holds "%1"
    // but no words that could change.
    bool plural = false;
};

// In the order of TextId; a test checks that every id has its entry.
constexpr std::array<Entry, static_cast<std::size_t>(TextId::kCount)> kTexts = {{
    {TextId::None, "None", ""},
    {TextId::Blank, "Blank", " "},
    {TextId::Number, "Number", "%1"},
    {TextId::LeftCount, "LeftCount", TRANSLATABLE_PLURAL("Engine", "%1 Left"), true},
    {TextId::LeftFewAfterPlayerDraw, "LeftFewAfterPlayerDraw", TRANSLATABLE_PLURAL("Engine", " %1  Left"), true},
    {TextId::LeftFewAfterComputerDraw, "LeftFewAfterComputerDraw", TRANSLATABLE_PLURAL("Engine", "%1  Left"), true},
    {TextId::PickFive, "PickFive", TRANSLATABLE("Engine", "Select 5 Dominoes by Clicking the Mouse on a Domino")},
    {TextId::PickSeven, "PickSeven", TRANSLATABLE("Engine", "Select 7 Dominoes by Clicking the Mouse on a Domino")},
    {TextId::PickNine, "PickNine", TRANSLATABLE("Engine", "Select 9 Dominoes by Clicking the Mouse on a Domino")},
    {TextId::TitleSorry, "TitleSorry", TRANSLATABLE("Engine", "Sorry!")},
    {TextId::TitleHighestDouble, "TitleHighestDouble", TRANSLATABLE("Engine", "Highest Double Goes First")},
    {TextId::TitlePlayerStarts, "TitlePlayerStarts", TRANSLATABLE("Engine", "Player Starts the Game")},
    {TextId::TitleIllegalMove, "TitleIllegalMove", TRANSLATABLE("Engine", "Illegal Move")},
    {TextId::TitleReminder, "TitleReminder", TRANSLATABLE("Engine", "Reminder")},
    {TextId::TitleCannotBePlayed, "TitleCannotBePlayed", TRANSLATABLE("Engine", "Domino Can't Be Played")},
    {TextId::TitleDrawPileEmpty, "TitleDrawPileEmpty", TRANSLATABLE("Engine", "Draw Pile Is Empty")},
    {TextId::TitleCannotPlay, "TitleCannotPlay", TRANSLATABLE("Engine", "Can't Play")},
    {TextId::TitleMatchOver, "TitleMatchOver", TRANSLATABLE("Engine", "Match Is Over")},
    {TextId::TitleBlockedMatchOver, "TitleBlockedMatchOver", TRANSLATABLE("Engine", "Can't Play, Match Is Over")},
    {TextId::TitleGameOver, "TitleGameOver", TRANSLATABLE("Engine", "Game Is Over")},
    {TextId::TitleAbout, "TitleAbout", TRANSLATABLE("Engine", "About Dominoes")},
    {TextId::TitleDedication, "TitleDedication", TRANSLATABLE("Engine", "Dedication")},
    {TextId::NoDoubles, "NoDoubles", TRANSLATABLE("Engine", "There were no double dominoes selected, draw again!")},
    {TextId::PlayerHadHighestDouble, "PlayerHadHighestDouble",
     TRANSLATABLE("Engine", "You drew the highest double, Computer played, it's your turn.")},
    {TextId::ComputerHadHighestDouble, "ComputerHadHighestDouble",
     TRANSLATABLE("Engine", "The Computer drew the highest double, now it's your turn.")},
    {TextId::SelectOpeningTile, "SelectOpeningTile",
     TRANSLATABLE("Engine", "Select the domino you want to play by clicking once on the domino.")},
    {TextId::TryAnotherLocation, "TryAnotherLocation", TRANSLATABLE("Engine", "Try another location!")},
    {TextId::ClickAreaFirst, "ClickAreaFirst", TRANSLATABLE("Engine", "Click on the area first, then the domino.")},
    {TextId::CannotBePlayed, "CannotBePlayed",
     TRANSLATABLE("Engine", "Select a domino that can be played or go to the Draw Pile.")},
    {TextId::AllDrawn, "AllDrawn", TRANSLATABLE("Engine", "All dominoes have been drawn!")},
    {TextId::ComputerDrewLast, "ComputerDrewLast", TRANSLATABLE("Engine", "Computer Drew Last Domino!")},
    {TextId::ComputerMustPass, "ComputerMustPass", TRANSLATABLE("Engine", "Computer Must Pass!")},
    {TextId::PlayerWins, "PlayerWins", TRANSLATABLE("Engine", "       You Win!")},
    {TextId::ComputerWins, "ComputerWins", TRANSLATABLE("Engine", " Computer Wins!")},
    {TextId::LeastPipsWin, "LeastPipsWin",
     TRANSLATABLE("Engine", "The player with the least points wins the difference of the opponent's points!")},
    {TextId::ComputerHasPoints, "ComputerHasPoints", TRANSLATABLE_PLURAL("Engine", "Computer has %1 points."), true},
    {TextId::PlayerHasPoints, "PlayerHasPoints", TRANSLATABLE_PLURAL("Engine", "You have %1 points."), true},
    {TextId::TieAtPoints, "TieAtPoints", TRANSLATABLE_PLURAL("Engine", "It's a Tie, you both have %1 points."), true},
    {TextId::AboutText, "AboutText",
     TRANSLATABLE("Engine", "Dominoes: one player against the computer with a double-six set, in three versions of "
     "the game. Free software under the GNU General Public License, version 3 or later.")},
    {TextId::DedicationText, "DedicationText",
     TRANSLATABLE("Engine", "For everyone who ever shuffled a set of dominoes on a kitchen table.")},
    {TextId::YouHadHighestDoubleAtTable, "YouHadHighestDoubleAtTable",
     TRANSLATABLE("Engine", "You drew the highest double, the others played, it's your turn.")},
    {TextId::RightHadHighestDouble, "RightHadHighestDouble",
     TRANSLATABLE("Engine", "Right drew the highest double, now it's your turn.")},
    {TextId::AcrossHadHighestDouble, "AcrossHadHighestDouble",
     TRANSLATABLE("Engine", "Across drew the highest double, now it's your turn.")},
    {TextId::LeftHadHighestDouble, "LeftHadHighestDouble",
     TRANSLATABLE("Engine", "Left drew the highest double, now it's your turn.")},
    {TextId::RightDrewLast, "RightDrewLast", TRANSLATABLE("Engine", "Right Drew Last Domino!")},
    {TextId::AcrossDrewLast, "AcrossDrewLast", TRANSLATABLE("Engine", "Across Drew Last Domino!")},
    {TextId::LeftDrewLast, "LeftDrewLast", TRANSLATABLE("Engine", "Left Drew Last Domino!")},
    {TextId::RightMustPass, "RightMustPass", TRANSLATABLE("Engine", "Right Must Pass!")},
    {TextId::AcrossMustPass, "AcrossMustPass", TRANSLATABLE("Engine", "Across Must Pass!")},
    {TextId::LeftMustPass, "LeftMustPass", TRANSLATABLE("Engine", "Left Must Pass!")},
    {TextId::YouWinAtTable, "YouWinAtTable", TRANSLATABLE("Engine", "You win!")},
    {TextId::RightWins, "RightWins", TRANSLATABLE("Engine", "Right wins!")},
    {TextId::AcrossWins, "AcrossWins", TRANSLATABLE("Engine", "Across wins!")},
    {TextId::LeftWins, "LeftWins", TRANSLATABLE("Engine", "Left wins!")},
    {TextId::YourTeamWins, "YourTeamWins", TRANSLATABLE("Engine", "Your team wins!")},
    {TextId::OtherTeamWins, "OtherTeamWins", TRANSLATABLE("Engine", "The other team wins!")},
    {TextId::RightHasPoints, "RightHasPoints", TRANSLATABLE_PLURAL("Engine", "Right has %1 points."), true},
    {TextId::AcrossHasPoints, "AcrossHasPoints", TRANSLATABLE_PLURAL("Engine", "Across has %1 points."), true},
    {TextId::LeftHasPoints, "LeftHasPoints", TRANSLATABLE_PLURAL("Engine", "Left has %1 points."), true},
    {TextId::YourTeamHasPoints, "YourTeamHasPoints", TRANSLATABLE_PLURAL("Engine", "Your team has %1 points."), true},
    {TextId::OtherTeamHasPoints, "OtherTeamHasPoints",
     TRANSLATABLE_PLURAL("Engine", "The other team has %1 points."), true},
    {TextId::TieAtTable, "TieAtTable", TRANSLATABLE_PLURAL("Engine", "It's a Tie at %1 points."), true},
}};

// Returns a reference into the static table, so nothing is copied. An id outside the table gets
// the None row with its empty text, which spares the callers a check of their own.
const Entry& Of(TextId id) {
    // The unsigned type lets the one comparison below cover both ends of the range: a negative
    // value would wrap round to a huge index.
    const auto i = static_cast<std::size_t>(id);
    // The table has kCount rows, so kCount itself is the first value that falls back to row 0.
    return kTexts[i < kTexts.size() ? i : 0];
}
}  // namespace

// The mark is still in the text; a caller that wants the number in its place goes through Render.
std::string_view TextCatalogue::English(TextId id) { return Of(id).english; }

// An id out of range reads "None", just as the real None does, so the name cannot tell the two
// apart.
std::string_view TextCatalogue::Name(TextId id) { return Of(id).name; }

// Answers from the row's flag and does not search the words for "%1". An id out of range gives
// false.
bool TextCatalogue::Plural(TextId id) { return Of(id).plural; }

// Joins three pieces: the words before the mark, the digits, and the words after it. Only the
// digits depend on the number; the English words around them stay as the table has them.
std::string TextCatalogue::Render(const Text& text) {
    const std::string_view source = English(text.id);
    std::string out;
    // The mark gives back two characters, so a number of up to ten characters fits without a
    // second allocation. A longer one still works, as the string grows.
    out.reserve(source.size() + 8);
    const std::size_t at = source.find("%1");
    // A text without a mark comes back whole and its number is ignored, so the overload that takes
    // only an id can pass 0 for it. The empty text of None leaves here too.
    if (at == std::string_view::npos) return std::string(source);
    // For "Computer has %1 points." the mark is at 13, so this copies "Computer has " with its
    // trailing space; with the number 12 the result is "Computer has 12 points."
    out.append(source.substr(0, at));
    out.append(std::to_string(text.number));
    // Steps over the two characters of the mark. Where the text ends with it, as "%1" alone does,
    // at + 2 equals the size and substr gives an empty view instead of throwing.
    out.append(source.substr(at + 2));
    return out;
}

}  // namespace dominoes
