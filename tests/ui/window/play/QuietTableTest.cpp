// Options, Tell Routine News in the Status Line: the computer's pass, the bone yard emptied and
// the rule of a blocked match are told on the status line (and to a screen reader) instead of in
// boxes; every other box, the ends of matches and games among them, is shown as ever, and the
// game is the same.
#include <gtest/gtest.h>

#include <QLabel>

#include "TableDriver.h"
#include "TextCatalogue.h"
#include "play/WindowView.h"
#include "table/TableWindow.h"
#include "words/EngineText.h"

namespace dominoes {
namespace {

bool RoutineBox(const ShownMessage& box) {
    const auto is = [&](TextId title, TextId text) {
        return box.title == EngineText::Of(title) && box.text == EngineText::Of(text);
    };
    return is(TextId::TitleCannotPlay, TextId::ComputerMustPass) || is(TextId::TitleDrawPileEmpty, TextId::AllDrawn) ||
           is(TextId::TitleDrawPileEmpty, TextId::ComputerDrewLast) ||
           is(TextId::TitleBlockedMatchOver, TextId::LeastPipsWin);
}

// A table played by the same moves for a number of them, the status lines after each kept.
struct Played {
    std::vector<ShownMessage> boxes;
    QStringList lines;
};
Played Play(std::uint32_t seed, bool quiet, int moves) {
    TableDriver d(seed);
    d.View().Options().Change(&WindowChoices::quietTable, quiet);
    // Hands of 9 leave a small bone yard: passes, empty bone yards and blocked matches.
    d.Choose(Menu::mnu9Doms);
    d.Choose(Menu::mnuNew);
    Played played;
    for (int i = 0; i < moves; ++i) {
        d.MakeMove();
        played.lines << d.Table()->StatusLabel()->text();
    }
    played.boxes = d.Messages();
    return played;
}

TEST(QuietTableTest, RoutineNewsGoToTheStatusLineAndEveryOtherBoxStays) {
    int routine = 0;
    bool blocked = false;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const Played boxes = Play(seed, false, 300);
        const Played quiet = Play(seed, true, 300);
        std::vector<ShownMessage> kept;
        for (const ShownMessage& box : boxes.boxes) {
            if (RoutineBox(box)) {
                ++routine;
                blocked = blocked || box.title == EngineText::Of(TextId::TitleBlockedMatchOver);
            } else {
                kept.push_back(box);
            }
        }
        ASSERT_EQ(quiet.boxes.size(), kept.size()) << "seed " << seed;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(quiet.boxes[i].title, kept[i].title) << "seed " << seed << ", box " << i;
            EXPECT_EQ(quiet.boxes[i].text, kept[i].text) << "seed " << seed << ", box " << i;
        }
        // The same moves made the same game: the computer's passes are on the line.
        if (boxes.lines.join(' ').contains(QStringLiteral("passed"))) {
            EXPECT_TRUE(quiet.lines.join(' ').contains(QStringLiteral("passed"))) << seed;
        }
        for (const ShownMessage& box : boxes.boxes) {
            if (box.title == EngineText::Of(TextId::TitleBlockedMatchOver)) {
                EXPECT_TRUE(quiet.lines.join(' ').contains(EngineText::Of(TextId::LeastPipsWin).trimmed())) << seed;
            }
        }
    }
    EXPECT_GT(routine, 10) << "the games had routine news to tell";
    EXPECT_TRUE(blocked) << "a blocked match among them";
}

TEST(QuietTableTest, OffByDefault) {
    TableDriver d(1);
    EXPECT_FALSE(d.View().Options().Choices().quietTable);
}

}  // namespace
}  // namespace dominoes
