// The window's own options (animate, show playable, show chances, tile size, high contrast, language): every
// table window's option menus set them, each choice once and said to be kept; a new table
// window shows them as they stand; and a choice the window does not have is brought back to one
// it has, leaving the game alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <climits>
#include <functional>

#include "Game.h"
#include "TableDriver.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Every table in these tests is made from this one seed, so a failing case can be run again from
// the same start.
constexpr std::uint32_t kSeed = 7;

// Looks the action up by its Qt object name among all descendants of the window. findChild gives
// null when no action has that name, so callers check the result before using it.
QAction* Entry(const TableWindow& table, const char* name) {
    return table.findChild<QAction*>(QString::fromLatin1(name));
}

struct OptionCase {
    const char* name;
    // The menu entry, whether the view has the option it sets, and whether a table window shows
    // that option.
    const char* entry;
    // Reads the choice from the view's options, while `shown` reads what a table window displays.
    // The test needs both false before the entry is triggered and both true after it.
    std::function<bool(const WindowView&)> set;
    std::function<bool(const TableWindow&)> shown;
};

// GoogleTest finds this overload through the namespace of OptionCase, so it has to stay in the
// same namespace as the type. Without it a failing case would be printed as raw bytes instead of
// its name.
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.name;
}

// A missing entry counts as unchecked instead of crashing. A false result therefore does not prove
// that the entry exists, which is why the test also asserts that the entry it triggers is not
// null.
bool Checked(const TableWindow& table, const char* name) {
    return Entry(table, name) != nullptr && Entry(table, name)->isChecked();
}

class OptionMenuTest : public ::testing::TestWithParam<OptionCase> {};

// On the table window of a second deal: the first one's menus are not the only ones that work.
TEST_P(OptionMenuTest, TheEntryOfANewTableWindowSetsTheOptionOnce) {
    TableDriver d(kSeed);
    // The new deal brings up the second table window, so the count asserted next is 2: the window
    // of the first deal and this one.
    d.Choose(Menu::mnuNew);
    ASSERT_EQ(d.View().TableWindowsCreated(), 2);
    // The option has to start out off in both the view and the window; otherwise the checks after
    // the trigger would pass even if the entry did nothing.
    ASSERT_FALSE(GetParam().set(d.View()));
    ASSERT_FALSE(GetParam().shown(*d.Table()));
    QAction* entry = Entry(*d.Table(), GetParam().entry);
    ASSERT_NE(entry, nullptr);
    // Made right before the trigger, so the count below holds only the signals that this one
    // choice sends.
    QSignalSpy kept(&d.View(), &WindowView::windowOptionsChanged);

    entry->trigger();

    EXPECT_TRUE(GetParam().set(d.View()));
    // Zero would mean the choice was never announced, and two that one choice was announced twice.
    EXPECT_EQ(kept.count(), 1);
    // The language makes the table window again; whichever is up shows the option.
    ASSERT_NE(d.Table(), nullptr);
    // The window is asked for again here because the one that held `entry` may be gone; neither
    // `entry` nor an earlier table pointer may be used after the trigger.
    EXPECT_TRUE(GetParam().shown(*d.Table()));
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionMenuTest,
    ::testing::Values(
        // The table driver turns the animation off.
        OptionCase{"Animate", "mnuAnimate",
                   [](const WindowView& view) { return view.Options().Choices().animateMoves; },
                   [](const TableWindow& window) { return Checked(window, "mnuAnimate"); }},
        OptionCase{"ShowPlayable", "mnuShowPlayable",
                   [](const WindowView& view) { return view.Options().Choices().showPlayable; },
                   [](const TableWindow& window) { return Checked(window, "mnuShowPlayable"); }},
        OptionCase{"ShowChances", "mnuShowChances",
                   [](const WindowView& view) { return view.Options().Choices().showChances; },
                   [](const TableWindow& window) { return Checked(window, "mnuShowChances"); }},
        OptionCase{"HighContrast", "mnuHighContrast",
                   [](const WindowView& view) { return view.Options().Choices().highContrast; },
                   [](const TableWindow& window) { return Checked(window, "mnuHighContrast"); }},
        OptionCase{"ZoomIn", "mnuZoomIn", [](const WindowView& view) { return view.Options().Choices().zoom == 125; },
                   [](const TableWindow& window) { return window.ZoomPercent() == 125; }},
        OptionCase{"Language", "mnuLanguage_de",
                   [](const WindowView& view) {
                       // Both the stored choice and the language the options report must be
                       // German, so storing the choice without applying it would fail.
                       return view.Options().Choices().language == QLatin1String("de") &&
                              view.Options().Language() == QLatin1String("de");
                   },
                   [](const TableWindow& window) { return Checked(window, "mnuLanguage_de"); }},
        OptionCase{"TableStyle", "mnuStyleFelt",
                   [](const WindowView& view) { return view.Options().Choices().style == TableStyle::Felt; },
                   [](const TableWindow& window) {
                       // The menu mark and the style the surface draws with are checked together,
                       // since either could change without the other.
                       return Checked(window, "mnuStyleFelt") && window.Surface()->Style() == TableStyle::Felt;
                   }}),
    [](const ::testing::TestParamInfo<OptionCase>& param) {
        // GoogleTest makes this the end of the test's name, so each case needs a name of its own
        // made of letters, digits or underscores.
        return std::string(param.param.name);
    });

TEST(WindowOptionsTest, ANewTableWindowShowsEveryOptionAsItStands) {
    TableDriver d(kSeed);
    // Everything is set before the new deal, each to a value the checks below can tell apart, so
    // that the window made by the deal has to take them from the options.
    d.View().Options().Change(&WindowChoices::animateMoves, true);
    d.View().Options().Change(&WindowChoices::showPlayable, true);
    d.View().Options().Change(&WindowChoices::showChances, true);
    d.View().Options().Change(&WindowChoices::zoom, 150);
    d.View().Options().Change(&WindowChoices::highContrast, true);
    d.View().Options().Change(&WindowChoices::language, QStringLiteral("es"));
    d.View().Options().Change(&WindowChoices::style, TableStyle::Dark);
    d.Choose(Menu::mnuNew);
    ASSERT_EQ(d.View().TableWindowsCreated(), 2);
    const TableWindow& table = *d.Table();
    EXPECT_TRUE(table.AnimateAction()->isChecked());
    EXPECT_TRUE(table.ShowPlayableAction()->isChecked());
    EXPECT_TRUE(table.ShowChancesAction()->isChecked());
    EXPECT_EQ(table.ZoomPercent(), 150);
    EXPECT_TRUE(table.ViewAction("mnuHighContrast")->isChecked());
    EXPECT_TRUE(table.LanguageAction(QStringLiteral("es"))->isChecked());
    // This is the entry that SystemLanguage below expects to be checked; with Spanish chosen it
    // must be clear, as one language holds at a time.
    EXPECT_FALSE(table.LanguageAction(QString())->isChecked());
    EXPECT_TRUE(table.StyleAction(TableStyle::Dark)->isChecked());
    EXPECT_EQ(table.Surface()->Style(), TableStyle::Dark);
}

struct BadChoice {
    const char* name;
    // Makes the bad choice directly through the options, because no menu entry offers such a
    // value.
    std::function<void(WindowView&)> choose;
    std::function<bool(const WindowView&, const TableWindow&)> broughtBack;
};

void PrintTo(const BadChoice& c, std::ostream* os) {
    *os << c.name;
}

class BadChoiceTest : public ::testing::TestWithParam<BadChoice> {};

TEST_P(BadChoiceTest, IsBroughtBackAndTheGameStaysAsItWas) {
    TableDriver d(kSeed);
    d.PickHand();
    // Taken before the choice and kept by value, so it can be compared with the game afterwards.
    const Position before = d.Engine().Snapshot();
    GetParam().choose(d.View());
    // A change of language can make the table window again, so the pointer is checked before the
    // next line dereferences it.
    ASSERT_NE(d.Table(), nullptr);
    EXPECT_TRUE(GetParam().broughtBack(d.View(), *d.Table()));
    EXPECT_TRUE(d.Engine().Snapshot() == before);
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join(u'\n').toStdString();
}

// The stored choice and the window's zoom must both hold the corrected value: a zoom of 10 has to
// read 75 in each, not 10 in one and 75 in the other.
bool ZoomIs(const WindowView& view, const TableWindow& window, int percent) {
    return view.Options().Choices().zoom == percent && window.ZoomPercent() == percent;
}

bool SystemLanguage(const WindowView& view, const TableWindow& window) {
    return view.Options().Choices().language.isEmpty() && window.LanguageAction(QString())->isChecked();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, BadChoiceTest,
    ::testing::Values(
        BadChoice{"ZoomBelowTheSmallest", [](WindowView& view) { view.Options().Change(&WindowChoices::zoom, 10); },
                  [](const WindowView& view, const TableWindow& window) {
                      return ZoomIs(view, window, 75);
                  }},
        BadChoice{"ZoomNegative", [](WindowView& view) { view.Options().Change(&WindowChoices::zoom, INT_MIN); },
                  [](const WindowView& view, const TableWindow& window) {
                      // The extreme int values also show that bringing a zoom into range does not
                      // overflow: INT_MIN ends at 75 and INT_MAX at 300.
                      return ZoomIs(view, window, 75);
                  }},
        BadChoice{"ZoomAboveTheLargest", [](WindowView& view) { view.Options().Change(&WindowChoices::zoom, INT_MAX); },
                  [](const WindowView& view, const TableWindow& window) {
                      return ZoomIs(view, window, 300);
                  }},
        BadChoice{"LanguageUnknown",
                  [](WindowView& view) { view.Options().Change(&WindowChoices::language, QStringLiteral("xx")); }, SystemLanguage},
        BadChoice{"LanguageInTheWrongCase",
                  [](WindowView& view) { view.Options().Change(&WindowChoices::language, QStringLiteral("DE")); }, SystemLanguage},
        BadChoice{"LanguageAfterAGoodOne",
                  [](WindowView& view) {
                      // A valid language comes first, so the bad one has something to replace. The
                      // result must be the system language: staying at "fr", or cutting "fr_XX"
                      // down to it, would fail.
                      view.Options().Change(&WindowChoices::language, QStringLiteral("fr"));
                      view.Options().Change(&WindowChoices::language, QStringLiteral("fr_XX"));
                  },
                  SystemLanguage}),
    [](const ::testing::TestParamInfo<BadChoice>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dominoes
