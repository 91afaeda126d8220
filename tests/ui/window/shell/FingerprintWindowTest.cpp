// The deal's fingerprint in the window: its short form in the status area from before the first
// pick, the whole of it in Game, Deal Fingerprint..., and after a match what it committed to,
// ready to copy; the review names the match's fingerprint.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Game.h"
#include "TableDriver.h"
#include "coach/MatchRecorder.h"
#include "coach/ReviewWindow.h"
#include "play/WindowView.h"
#include "shell/FingerprintWindow.h"
#include "table/FingerprintLabel.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Asks the driver for the table at each call, since a finished match leaves a new table window.
// The result may be null, so callers check it before use.
FingerprintWindow* Open(TableDriver& d) {
    d.Table()->FingerprintAction()->trigger();
    return d.View().Fingerprint();
}

// Revealed is empty until a match has ended, which makes it the stop sign; once it is set, a
// further call would make no move. The bound of 4000 turns a game that never ends into a failure
// instead of a hang.
void FinishAMatch(TableDriver& d) {
    for (int i = 0; i < 4000 && !d.State().Revealed; ++i) d.MakeMove();
    ASSERT_TRUE(d.State().Revealed.has_value());
}

TEST(FingerprintWindowTest, TheStatusAreaShowsTheShortFingerprintFromBeforeTheFirstPick) {
    TableDriver d(77);
    ASSERT_TRUE(d.Picking());
    FingerprintLabel* label = d.Table()->Fingerprint();
    const DealSeal first = *d.State().Seal;
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Deal ") + Latin(first.Short()));
    EXPECT_EQ(label->toolTip(), Latin(first.Hex()));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Deal fingerprint ") + Latin(first.Short()));
    d.PickHand();
    EXPECT_EQ(label->text(), QStringLiteral("Deal ") + Latin(first.Short())) << "the same through the match";
    FinishAMatch(d);
    // The move that ended the match has also dealt again, so the state now holds another seal.
    EXPECT_NE(d.State().Seal->commitment, first.commitment);
    // The next deal's, on the table window made for it.
    EXPECT_EQ(d.Table()->Fingerprint()->text(), QStringLiteral("Deal ") + Latin(d.State().Seal->Short()));
}

TEST(FingerprintWindowTest, TheBoxShowsTheWholeFingerprintAndAfterAMatchWhatItCommittedTo) {
    TableDriver d(78);
    FingerprintWindow* w = Open(d);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Fingerprint()->text(), Latin(d.State().Seal->Hex()));
    EXPECT_TRUE(w->Fingerprint()->isReadOnly());
    EXPECT_TRUE(w->NothingRevealedNote()->isVisible()) << "no match has ended yet";
    EXPECT_FALSE(w->RevealedDeal()->isVisible());
    w->close();

    // Copied by value before the match is played out: afterwards State().Seal is the next deal's,
    // and this copy is what the revealed deal is checked against.
    const DealSeal played = *d.State().Seal;
    FinishAMatch(d);
    w = Open(d);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->NothingRevealedNote()->isVisible());
    EXPECT_EQ(w->Fingerprint()->text(), Latin(d.State().Seal->Hex())) << "the deal in play now";
    EXPECT_EQ(w->RevealedFingerprint()->text(), Latin(played.Hex()));
    const QString text = w->RevealedDeal()->text();
    EXPECT_EQ(text, Latin(d.State().Revealed->Text()));
    // The hash covers the bytes of the text alone. That is why the shell command below uses printf
    // '%s', which adds no newline; one extra byte would give a different hash.
    EXPECT_EQ(Sha256::Hex(Sha256::Of(text.toStdString())), played.Hex()) << "it hashes to what was shown";
    EXPECT_EQ(w->VerifyCommand()->text(), QStringLiteral("dominoes --verify-deal %1 %2").arg(Latin(played.Hex()), text));
    EXPECT_EQ(w->HashCommand()->text(), QStringLiteral("printf '%s' '%1' | sha256sum").arg(text));
    // Each field copies.
    auto* copy = w->findChild<QPushButton*>(QStringLiteral("cmdCopy_txtRevealedDeal"));
    ASSERT_NE(copy, nullptr);
    copy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    w->findChild<QPushButton*>(QStringLiteral("cmdCopy_txtVerifyCommand"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), w->VerifyCommand()->text());
    w->close();
}

TEST(FingerprintWindowTest, TheReviewNamesTheFingerprintOfItsMatch) {
    TableDriver d(79);
    d.Choose(Menu::mnu9Doms);
    d.Choose(Menu::mnuNew);
    // Taken after New, which deals again, and before the first move of the match that the review
    // will name.
    const DealSeal played = *d.State().Seal;
    for (int i = 0; i < 4000 && !d.View().Recorder()->LastFinished(); ++i) d.MakeMove();
    ASSERT_TRUE(d.View().Recorder()->LastFinished().has_value());
    d.View().SetReviewSettings(ai::SearchSettings{2000, 8, 100, 10});
    d.Table()->ReviewAction()->trigger();
    ReviewWindow* review = d.View().Review();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->Fingerprint()->isVisible());
    EXPECT_TRUE(review->Fingerprint()->text().contains(Latin(played.Short()))) << review->Fingerprint()->text().toStdString();
    review->close();
}

}  // namespace
}  // namespace dominoes
