/*
 * Words the fingerprint of a deal and the ways to check it. The short form of the seal goes into
 * the lines for display and speech, while the full hash goes into Whole and the verify command.
 * The functions that take a TableState return an empty string when it has no seal to show, so
 * callers need not test first. Sentences are translated; hashes and shell commands are not.
 */
#include "FairnessWords.h"

#include <QCoreApplication>

namespace dominoes {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("FairnessWords", text); }
// Passes the length explicitly and maps each byte to one character.
QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QString FairnessWords::StatusLine(const TableState& state) {
    if (!state.Seal) return QString();
    return Tr(QT_TRANSLATE_NOOP("FairnessWords", "Deal %1")).arg(Latin(state.Seal->Short()));
}

QString FairnessWords::Spoken(const TableState& state) {
    if (!state.Seal) return QString();
    return Tr(QT_TRANSLATE_NOOP("FairnessWords", "Deal fingerprint %1")).arg(Latin(state.Seal->Short()));
}

QString FairnessWords::Whole(const TableState& state) {
    return state.Seal ? Latin(state.Seal->Hex()) : QString();
}

QString FairnessWords::ReviewLine(const TableState& ended) {
    // A revealed deal's seal takes precedence over the state's current one. The conditional yields
    // a temporary optional, which the const reference keeps alive until the function returns.
    const std::optional<DealSeal>& seal = ended.Revealed ? std::optional(ended.Revealed->seal) : ended.Seal;
    if (!seal) return QString();
    return Tr(QT_TRANSLATE_NOOP("FairnessWords",
                                "Deal fingerprint %1, shown before the first pick; Game, Deal Fingerprint... "
                                "reveals the deal it committed to."))
        .arg(Latin(seal->Short()));
}

QString FairnessWords::VerifyCommand(const RevealedDeal& deal) {
    // Both values go in through one arg call, so text from the first is not searched for the
    // second marker.
    return QStringLiteral("dominoes --verify-deal %1 %2").arg(Latin(deal.seal.Hex()), Latin(deal.Text()));
}

QString FairnessWords::HashCommand(const RevealedDeal& deal) {
    // QString::arg replaces only numbered markers, so %s reaches the shell intact. printf '%s'
    // adds no newline, which would otherwise change the hash.
    return QStringLiteral("printf '%s' '%1' | sha256sum").arg(Latin(deal.Text()));
}

QString FairnessWords::Explanation() {
    // The adjacent literals form one source string, which is the translation key: changing a word
    // here detaches existing translations.
    return Tr(QT_TRANSLATE_NOOP(
        "FairnessWords",
        "The fingerprint is a SHA-256 hash of the deal: a secret of its own and the order of all "
        "28 tiles as they lie face down. It is shown before your first pick. Once the match has "
        "ended, the deal is revealed here, and anyone can hash it again and compare. The same "
        "fingerprint proves that the deal was fixed before you picked and that nothing rearranged "
        "it afterwards. It does not prove that the computer never looks at your hand: that is "
        "shown by the program's fairness tests and its open code."));
}

QString FairnessWords::NoFingerprint() {
    return Tr(QT_TRANSLATE_NOOP("FairnessWords",
                                "This deal was dealt by an earlier version, which kept no fingerprint. "
                                "The next deal has one."));
}

QString FairnessWords::NothingRevealed() {
    return Tr(QT_TRANSLATE_NOOP("FairnessWords",
                                "No match has ended yet. Once one ends, its deal is revealed here, so that "
                                "you can check it against the fingerprint shown before you picked."));
}

}  // namespace dominoes
