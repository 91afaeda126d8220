// The menus of the table window: captions with access keys, and check marks that follow the
// game after every command, whatever the menu item did by itself.
#include <gtest/gtest.h>

#include <map>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>

#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

// Builds a table window through a TableDriver in each test and inspects its menu actions, so no
// game or check mark carries over from one test to the next. The fixed tests walk the menu bar for
// captions, radio groups and keys, with Captions and SubMenu turning Qt's action lists into
// something comparable. The parameterised test at the end clicks a list of entries through the
// driver, then reads back which ones are checked and what the hand size prompt says. Clicks go
// through Choose, marks are read from the actions themselves, and Differences is asked after each
// click whether table and game still agree.
constexpr std::uint32_t kSeed = 7;

// Separators are actions too, with no caption to compare, so they are dropped and the expected
// lists hold only entries, in menu order. An entry that opens a submenu counts like any other.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) {
        if (!a->isSeparator()) out << a->text();
    }
    return out;
}

// Looks only at the direct entries of the menu and needs the exact text, ampersand included:
// "Draw" does not find "&Draw". The result is null when no entry matches and also when the
// matching entry opens no submenu, so callers assert on it before use.
QMenu* SubMenu(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions()) {
        if (a->text() == caption) return a->menu();
    }
    return nullptr;
}

TEST(MenuTest, MenusCarryTheirCaptionsAndAccessKeys) {
    TableDriver d(kSeed);
    QMenuBar* bar = d.Table()->menuBar();
    EXPECT_EQ(Captions(bar->actions()), (QStringList{"&Game", "&Options", "&View", "&Help"}));
    QMenu* game = bar->actions()[0]->menu();
    QMenu* options = bar->actions()[1]->menu();
    QMenu* view = bar->actions()[2]->menu();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(options, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(bar->actions()[3]->menu(), nullptr) << "Help is a command of its own";
    // The comparison covers order as well as text: moving an entry, adding one or shifting its
    // ampersand fails here.
    EXPECT_EQ(Captions(game->actions()),
              (QStringList{"&New", "&Hint", "Draw from the &Bone Yard", "&Pass", "&Undo", "&Redo",
                           "&Statistics...", "Re&view Match...", "Deal &Fingerprint...", "E&xit"}));
    EXPECT_EQ(Captions(view->actions()),
              (QStringList{"Zoom &In", "Zoom &Out", "&Actual Size", "&Fit Layout", "&High Contrast Tiles",
                           "Table &Style"}));
    EXPECT_EQ(Captions(options->actions()), (QStringList{"Version", "Skill Level", "Adaptive S&kill", "&Draw", "Pla&yers",
                                                         "&Animate Moves", "Show &Playable Dominoes",
                                                         "Show &Chances", "Tell &Routine News in the Status Line",
                                                         "&Sound", "Sound &Volume",
                                                         "&Language"}));
    ASSERT_NE(SubMenu(options, "Version"), nullptr);
    ASSERT_NE(SubMenu(options, "Skill Level"), nullptr);
    ASSERT_NE(SubMenu(options, "&Draw"), nullptr);
    EXPECT_EQ(Captions(SubMenu(options, "Version")->actions()),
              (QStringList{"&Classic", "Big &Six", "End &to End"}));
    EXPECT_EQ(Captions(SubMenu(options, "Skill Level")->actions()),
              (QStringList{"&Beginner", "&Expert", "&Adept", "&Veteran", "&Champion", "&Master"}));
    EXPECT_EQ(Captions(SubMenu(options, "&Draw")->actions()),
              (QStringList{"&5 Dominoes", "&7 Dominoes", "&9 Dominoes"}));
    ASSERT_NE(SubMenu(options, "Pla&yers"), nullptr);
    EXPECT_EQ(Captions(SubMenu(options, "Pla&yers")->actions()),
              (QStringList{"&Two", "T&hree", "&Four", "&Partners"}));
    ASSERT_NE(SubMenu(options, "Sound &Volume"), nullptr);
    EXPECT_EQ(Captions(SubMenu(options, "Sound &Volume")->actions()),
              (QStringList{"&Quiet", "&Medium", "&Loud"}));
}

// Every key of a command is the first one of its entry, so that the menu shows it.
struct KeyCase {
    const char* entry;  // the entry's object name
    QKeySequence key;
};

// The menus that offer one choice of several (version, skill, hand size, volume, language) draw
// their entries as radio items: each is in an exclusive group. The game still owns the marks, and
// a screen reader reads the entry in force as checked.
TEST(MenuTest, OneChoiceOfSeveralIsOfferedAsRadioItems) {
    TableDriver d(7);
    QMenu* options = d.Table()->menuBar()->actions()[1]->menu();
    ASSERT_NE(options, nullptr);
    for (const char* caption : {"Version", "Skill Level", "&Draw", "Pla&yers", "Sound &Volume", "&Language"}) {
        SCOPED_TRACE(caption);
        QMenu* menu = SubMenu(options, QString::fromLatin1(caption));
        ASSERT_NE(menu, nullptr);
        // Counted over the whole submenu, because an exclusive group alone would also permit no
        // entry being checked.
        int checked = 0;
        for (QAction* action : menu->actions()) {
            // An assertion rather than an expectation, since the next line dereferences the group.
            ASSERT_NE(action->actionGroup(), nullptr) << action->text().toStdString();
            EXPECT_EQ(action->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
            checked += action->isChecked() ? 1 : 0;
        }
        EXPECT_EQ(checked, 1);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(list, nullptr);
        // Accessible children are paired with the actions by position. A child without an
        // interface is skipped, and value(i) gives null instead of failing when there are more
        // children than actions.
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            if (item == nullptr) continue;
            const QAction* action = menu->actions().value(i);
            if (action != nullptr) {
                EXPECT_EQ(item->state().checked, action->isChecked()) << i;
            }
        }
    }
    // The two clicks fall in different submenus, so both marks must hold together: choosing nine
    // dominoes leaves Big Six checked, while Classic and five dominoes each lose their mark within
    // their own group.
    d.Choose(Menu::mnuBigSix);
    d.Choose(Menu::mnu9Doms);
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuBigSix)->isChecked());
    EXPECT_FALSE(d.Table()->MenuAction(Menu::mnuClassic)->isChecked());
    EXPECT_TRUE(d.Table()->MenuAction(Menu::mnu9Doms)->isChecked());
    EXPECT_FALSE(d.Table()->MenuAction(Menu::mnu5Doms)->isChecked());
}

TEST(MenuTest, EveryCommandKeyIsShownInItsEntry) {
    TableDriver d(kSeed);
    const KeyCase cases[] = {
        {"mnuNew", QKeySequence(Qt::Key_F2)},
        {"mnuHint", QKeySequence(Qt::Key_H)},
        {"mnuDrawTile", QKeySequence(Qt::Key_D)},
        {"mnuPass", QKeySequence(Qt::Key_P)},
        {"mnuUndo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnuRedo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"mnuZoomIn", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"mnuZoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"mnuActualSize", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"mnuHelp", QKeySequence(Qt::Key_F1)},
    };
    for (const KeyCase& c : cases) {
        // Found by object name, not caption, so the check does not depend on the wording of the
        // entry. The search goes down through all descendants of the window.
        auto* action = d.Table()->findChild<QAction*>(QString::fromLatin1(c.entry));
        ASSERT_NE(action, nullptr) << c.entry;
        // shortcut() returns the first of an action's keys; further keys on the same entry do not
        // affect this check.
        EXPECT_EQ(action->shortcut(), c.key) << c.entry << " shows "
                                             << action->shortcut().toString().toStdString();
    }
}

// A key set twice, on one entry or on two, is ambiguous: Qt then runs neither entry.
TEST(MenuTest, NoKeyIsSetTwice) {
    TableDriver d(kSeed);
    // Maps a key's text to the object name of the first action that carries it. As emplace leaves
    // an existing entry alone, a clash reports that first holder beside the second one, and a key
    // listed twice on one action is caught as well.
    std::map<QString, QString> owner;
    for (QAction* action : d.Table()->findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString text = key.toString();
            const auto [at, added] = owner.emplace(text, action->objectName());
            EXPECT_TRUE(added) << text.toStdString() << " is set on " << at->second.toStdString()
                               << " and on " << action->objectName().toStdString();
        }
    }
}

struct CheckCase {
    const char* name;
    std::vector<Menu> clicks;
    // Must be listed in the order of the Menu enumeration, because the test gathers the checked
    // entries in ascending order and compares the vectors whole.
    std::vector<Menu> checked;
    // Has to view null-terminated text: the test passes only data() on, and the length is not
    // used.
    std::string_view prompt;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MenuCheckTest, CheckMarksShowTheOptionsInForce) {
    const CheckCase& c = GetParam();
    TableDriver d(kSeed);
    for (Menu entry : c.clicks) {
        d.Choose(entry);
        // Asked inside the loop, so a disagreement after an early click is reported even if a
        // later click would hide it. The "design" case has no clicks and goes straight to the
        // marks of a new table.
        EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
    }
    std::vector<Menu> shown;
    // Covers the entries of Menu only. Players, Sound Volume and Language have a checked entry
    // each as well, but these lie outside the enumeration, which is why "design" expects just
    // three marks.
    for (int m = 0; m < static_cast<int>(Menu::kCount); ++m) {
        if (d.Table()->MenuAction(static_cast<Menu>(m))->isChecked())
            shown.push_back(static_cast<Menu>(m));
    }
    EXPECT_EQ(shown, c.checked);
    EXPECT_EQ(d.Surface()->Label(Control::lblPick5)->text(), QString::fromLatin1(c.prompt.data()));
    // None of these option clicks may bring up a message.
    EXPECT_TRUE(d.Messages().empty());
}

using M = Menu;
// Clicking a checked entry differs by group. Version and hand size keep their mark, as in
// "bigSixTwice" and "sevenTwice". Skill switches between two levels: "expertTwice" goes from
// Beginner to Expert and back to Beginner, and "beginnerWhenChecked" clicks the level already in
// force and ends on Expert. The prompt follows the hand size alone. Case names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Options, MenuCheckTest,
    ::testing::Values(
        CheckCase{"design", {}, {M::mnuClassic, M::mnuBeginner, M::mnu5Doms}, kPrompt5},
        CheckCase{"bigSix", {M::mnuBigSix}, {M::mnuBigSix, M::mnuBeginner, M::mnu5Doms}, kPrompt5},
        CheckCase{"bigSixTwice",
                  {M::mnuBigSix, M::mnuBigSix},
                  {M::mnuBigSix, M::mnuBeginner, M::mnu5Doms},
                  kPrompt5},
        CheckCase{"classicAgain",
                  {M::mnuClassic},
                  {M::mnuClassic, M::mnuBeginner, M::mnu5Doms},
                  kPrompt5},
        CheckCase{"bigSixThenClassic",
                  {M::mnuBigSix, M::mnuClassic},
                  {M::mnuClassic, M::mnuBeginner, M::mnu5Doms},
                  kPrompt5},
        CheckCase{"endToEnd", {M::mnuE2E}, {M::mnuE2E, M::mnuBeginner, M::mnu5Doms}, kPrompt5},
        CheckCase{"expert", {M::mnuExpert}, {M::mnuClassic, M::mnuExpert, M::mnu5Doms}, kPrompt5},
        CheckCase{"expertTwice",
                  {M::mnuExpert, M::mnuExpert},
                  {M::mnuClassic, M::mnuBeginner, M::mnu5Doms},
                  kPrompt5},
        CheckCase{"beginnerWhenChecked",
                  {M::mnuBeginner},
                  {M::mnuClassic, M::mnuExpert, M::mnu5Doms},
                  kPrompt5},
        CheckCase{"nine", {M::mnu9Doms}, {M::mnuClassic, M::mnuBeginner, M::mnu9Doms}, kPrompt9},
        CheckCase{"sevenThenFive",
                  {M::mnu7Doms, M::mnu5Doms},
                  {M::mnuClassic, M::mnuBeginner, M::mnu5Doms},
                  kPrompt5},
        CheckCase{"sevenTwice",
                  {M::mnu7Doms, M::mnu7Doms},
                  {M::mnuClassic, M::mnuBeginner, M::mnu7Doms},
                  kPrompt7}),
    [](const ::testing::TestParamInfo<CheckCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dominoes
