// The window version in each of its languages: at picking, in the middle of a match (a message
// box and the status line) and after a game's end, no English word is left in what the window
// shows, and no label or button is narrower than its text; the help opens in the language in
// force; a language chosen from the menu is spoken at once, and English comes back the same.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include "words/EngineText.h"
#include "Game.h"
#include "TablePresenter.h"
#include "GameEvents.h"
#include "shell/HelpWindow.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/Translations.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 11;

QSet<QString> Words(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QSet<QString> words;
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    for (auto match = word.globalMatch(plain); match.hasNext();) {
        const QString w = match.next().captured().toLower();
        if (w.size() >= 3) words.insert(w);
    }
    return words;
}

// The English words of the game's texts that the translation into `language` never uses: any
// of them seen in the window is a text left untranslated. Words the translation uses too (a
// name kept, such as "Computer" in German) are allowed.
QSet<QString> EnglishOnly(const QString& language) {
    QFile file(QStringLiteral(DOMINOES_TRANSLATIONS_DIR "/dominoes_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSet<QString> english, translated;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) english += Words(xml.readElementText());
        if (xml.name() == QLatin1String("translation")) {
            // A text with plural forms holds one translation a form.
            translated += Words(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    return english - translated;
}

// Every text a window shows: its title, its menus and their entries, its visible labels and
// buttons. The language menu names each language in its own words and is left out.
QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    std::function<void(const QList<QAction*>&)> menu = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->objectName().startsWith(QLatin1String("mnuLanguage_"))) continue;
            texts << action->text();
            if (action->menu() != nullptr) menu(action->menu()->actions());
        }
    };
    if (auto* main = qobject_cast<QMainWindow*>(window)) menu(main->menuBar()->actions());
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible()) texts << label->text();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) texts << button->text();
    }
    return texts;
}

struct Look {
    QString language;
    QSet<QString> englishOnly;

    void NoEnglishIn(const QStringList& texts, const char* when) const {
        SCOPED_TRACE(when);
        for (const QString& text : texts) {
            const QSet<QString> left = Words(text) & englishOnly;
            EXPECT_TRUE(left.isEmpty()) << language.toStdString() << ": \"" << text.toStdString()
                                        << "\" has English words: "
                                        << QStringList(left.values()).join(QLatin1Char(' ')).toStdString();
        }
    }
};

// No label or button of the window is narrower than its text.
void EverythingFits(QWidget* window, const char* when) {
    SCOPED_TRACE(when);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width() + 1)
            << label->objectName().toStdString() << ": \"" << label->text().toStdString() << "\"";
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int needed = QFontMetrics(button->font()).horizontalAdvance(text);
        EXPECT_LE(needed, button->width()) << button->objectName().toStdString() << ": \""
                                           << text.toStdString() << "\"";
    }
}

class GameEnds : public GameListener {
public:
    void OnGameEnded(const GameEnded&) override { ++ended; }
    int ended = 0;
};

class TranslationTest : public testing::TestWithParam<const char*> {};

TEST_P(TranslationTest, NoEnglishIsLeftAndEveryTextFitsFromPickingToTheGameEnd) {
    const Look look{QString::fromLatin1(GetParam()), EnglishOnly(QString::fromLatin1(GetParam()))};
    ASSERT_FALSE(look.englishOnly.isEmpty()) << "the translation file is read";
    TableDriver d(kSeed);
    GameEnds ends;
    d.View().AddListener(ends);
    d.View().Options().Change(&WindowChoices::language, look.language);
    ASSERT_EQ(Translations::Spoken(), look.language);
    TableWindow* table = d.Table();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));

    look.NoEnglishIn(ShownTexts(table), "picking");
    EverythingFits(table, "picking");

    // The hand is picked and the match opens with its boxes; then some moves of the match.
    d.PickHand();
    for (int i = 0; i < 6 && !d.Picking(); ++i) d.MakeMove();
    ASSERT_FALSE(d.Messages().empty());
    QStringList boxes;
    for (const ShownMessage& box : d.Messages()) boxes << box.title << box.text << box.buttons;
    look.NoEnglishIn(boxes, "the message boxes");
    // The standard buttons speak the language too, in Qt's own words.
    const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
    EXPECT_EQ(d.Messages().front().buttons, QStringList{ok});
    if (look.language == QLatin1String("es")) {
        EXPECT_EQ(ok, QStringLiteral("Aceptar"));
    }
    ASSERT_FALSE(table->StatusLabel()->text().isEmpty());
    look.NoEnglishIn(ShownTexts(d.Table()), "mid-match, with the status line");
    EverythingFits(d.Table(), "mid-match");

    // On to the end of the game, and the table after it.
    for (int i = 0; i < 20000 && ends.ended == 0; ++i) d.MakeMove();
    ASSERT_EQ(ends.ended, 1);
    boxes.clear();
    for (const ShownMessage& box : d.Messages()) boxes << box.title << box.text;
    look.NoEnglishIn(boxes, "the boxes of the whole game");
    look.NoEnglishIn(ShownTexts(d.Table()), "after the game's end");
    EverythingFits(d.Table(), "after the game's end");

    // The smallest table the layout allows (a smaller window scrolls it) holds every text too.
    TableWindow* last = d.Table();
    last->showNormal();
    last->resize(last->size() - (last->Surface()->size() - last->Surface()->minimumSize()));
    QTest::qWait(20);
    ASSERT_LE(last->Surface()->width(), last->Surface()->minimumWidth() + 2);
    EverythingFits(d.Table(), "at the smallest size");
}

// Captions of one kind are drawn at one size in every language and at every window size: the
// two score headings alike, the four score names alike (a longer one makes them all smaller).
TEST_P(TranslationTest, CaptionsOfOneKindAreDrawnAtOneSize) {
    TableDriver d(kSeed);
    d.View().Options().Change(&WindowChoices::language, QString::fromLatin1(GetParam()));
    d.PickHand();
    TableSurface* surface = d.Surface();
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080), QSize(1024, 700)}) {
        SCOPED_TRACE(size.width());
        d.Table()->showNormal();
        d.Table()->resize(size);
        QCoreApplication::processEvents();
        surface = d.Surface();
        EXPECT_EQ(surface->Label(Control::lblMatch)->font().pixelSize(),
                  surface->Label(Control::lblTotal)->font().pixelSize());
        const int name = surface->Label(Control::lblCompMS)->font().pixelSize();
        for (const Control c : {Control::lblYourMS, Control::lblCompTS, Control::lblYourTS}) {
            EXPECT_EQ(surface->Label(c)->font().pixelSize(), name);
        }
        EverythingFits(d.Table(), "at this size");
    }
    d.View().Options().Change(&WindowChoices::language, QString());
}

TEST_P(TranslationTest, TheHelpOpensInTheLanguageInForce) {
    const QString language = QString::fromLatin1(GetParam());
    TableDriver d(kSeed);
    d.View().Options().Change(&WindowChoices::language, language);
    d.Choose(Menu::mnuHelp);
    HelpWindow* help = d.View().Help();
    ASSERT_NE(help, nullptr);
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().fileName(), Translations::HelpFileName(language));
    EXPECT_FALSE(browser->toPlainText().isEmpty());
    const Look look{language, EnglishOnly(language)};
    look.NoEnglishIn({help->windowTitle()}, "the help's title");
}

// The table at 1366 x 768 in every language, at the actual size and at 75 % and 300 %: no
// caption cut off; the pictures are kept as test output, for a look by eye.
TEST_P(TranslationTest, ScreenshotAt1366By768) {
    const QString language = QString::fromLatin1(GetParam());
    TableDriver d(kSeed);
    d.View().Options().Change(&WindowChoices::language, language);
    d.PickHand();
    for (int i = 0; i < 4; ++i) d.MakeMove();
    TableWindow* table = d.Table();
    table->showNormal();
    table->resize(1366, 768);
    QDir().mkpath(QStringLiteral("test-output"));
    for (const int zoom : {100, 75, 300}) {
        SCOPED_TRACE(zoom);
        d.View().Options().Change(&WindowChoices::zoom, zoom);
        QTest::qWait(50);
        EverythingFits(d.Table(), "at 1366 x 768");
        const QString file = zoom == 100
                                 ? QStringLiteral("test-output/table_%1_1366x768.png").arg(language)
                                 : QStringLiteral("test-output/table_%1_1366x768_%2.png").arg(language).arg(zoom);
        EXPECT_TRUE(d.Table()->grab().save(file)) << file.toStdString();
    }
    d.View().Options().Change(&WindowChoices::zoom, 100);
    d.View().Options().Change(&WindowChoices::language, QString());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::Values("es", "pt_BR", "fr", "de"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             return std::string(param.param);
                         });

// A language chosen from the menu is spoken at once by a table window made again in place, with
// the same game; choosing English brings every English text back, as the game wrote it.
// A text with a number takes the plural form of the language for it: "1 restant" but "2
// restants", "1 Punkt" but "5 Punkte"; English keeps its one form.
TEST(PluralForms, ATextWithANumberTakesTheLanguagesFormForIt) {
    const struct {
        const char* language;
        TextId id;
        int number;
        const char* words;
    } cases[] = {
        {"fr", TextId::LeftCount, 1, "1 restant"},
        {"fr", TextId::LeftCount, 0, "0 restant"},
        {"fr", TextId::LeftCount, 2, "2 restants"},
        {"de", TextId::ComputerHasPoints, 1, "Der Computer hat 1 Punkt."},
        {"de", TextId::ComputerHasPoints, 15, "Der Computer hat 15 Punkte."},
        {"es", TextId::LeftFewAfterComputerDraw, 1, "1  queda"},
        {"es", TextId::LeftFewAfterComputerDraw, 3, "3  quedan"},
        {"pt_BR", TextId::PlayerHasPoints, 1, "Você tem 1 ponto."},
        {"pt_BR", TextId::PlayerHasPoints, 20, "Você tem 20 pontos."},
        {"", TextId::LeftCount, 1, "1 Left"},
        {"", TextId::ComputerHasPoints, 1, "Computer has 1 points."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.number));
        Translations::Install(QString::fromLatin1(c.language));
        EXPECT_EQ(EngineText::Of(Text{c.id, c.number}), QString::fromUtf8(c.words));
    }
    Translations::Install(QString());
}

TEST(LanguageChoice, TheMenuChangesTheLanguageAtOnceAndEnglishComesBack) {
    TableDriver d(kSeed);
    d.PickHand();
    d.MakeMove();
    const QStringList english = ShownTexts(d.Table());
    const std::string before = TablePresenter::Present(d.Engine().State()).Visible(Control::cmdPass) ? "pass" : "draw";
    TableWindow* first = d.Table();
    ASSERT_NE(first->LanguageAction(QStringLiteral("de")), nullptr);
    first->LanguageAction(QStringLiteral("de"))->trigger();
    EXPECT_EQ(Translations::Spoken(), QStringLiteral("de"));
    ASSERT_NE(d.Table(), nullptr);
    EXPECT_NE(d.Table(), first) << "the table window is made again";
    EXPECT_TRUE(d.Table()->LanguageAction(QStringLiteral("de"))->isChecked());
    EXPECT_NE(ShownTexts(d.Table()), english);
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
    d.Table()->LanguageAction(QStringLiteral("en"))->trigger();
    EXPECT_EQ(Translations::Spoken(), QStringLiteral("en"));
    EXPECT_EQ(ShownTexts(d.Table()), english);
    EXPECT_TRUE(d.Differences().isEmpty()) << d.Differences().join('\n').toStdString();
    // The game went on untouched: the same moves are open.
    EXPECT_EQ(TablePresenter::Present(d.Engine().State()).Visible(Control::cmdPass) ? "pass" : "draw", before);
}

// The system's language decides when the player has chosen none.
TEST(LanguageChoice, TheSystemsLanguageIsSpokenWhenItIsOneOfOurs) {
    struct Case {
        QString choice;
        QStringList system;
        QString spoken;
    };
    const Case cases[] = {
        {QString(), {QStringLiteral("de-DE")}, QStringLiteral("de")},
        {QString(), {QStringLiteral("pt-PT")}, QStringLiteral("pt_BR")},
        {QString(), {QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
        {QString(), {QStringLiteral("it-IT"), QStringLiteral("fr-CA")}, QStringLiteral("fr")},
        {QString(), {QStringLiteral("ja-JP")}, QStringLiteral("en")},
        {QStringLiteral("es"), {QStringLiteral("de-DE")}, QStringLiteral("es")},
        {QStringLiteral("en"), {QStringLiteral("de-DE")}, QStringLiteral("en")},
        {QStringLiteral("xx"), {QStringLiteral("fr-FR")}, QStringLiteral("fr")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Translations::Resolve(c.choice, c.system), c.spoken)
            << c.choice.toStdString() << " / " << c.system.join(',').toStdString();
    }
}

}  // namespace
}  // namespace dominoes
