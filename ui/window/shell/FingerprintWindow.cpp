/*
 * Builds a dialog with one group for the deal in play and one for the last match that ended, each
 * able to show either its read-only fields or a note that there is nothing to show. The
 * constructor only lays the widgets out, with the fields empty and nothing hidden. Fill then
 * writes the texts and picks what is visible from a TableState, so it has to run before the dialog
 * is shown and again whenever the state changes.
 */
#include "FingerprintWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "TableState.h"
#include "words/FairnessWords.h"

namespace dominoes {

namespace {
QLabel* Note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps Qt from reading a sentence with angle brackets as markup.
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}
QString Latin(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

// Adds a row with a read-only field and its Copy button to the parent, whose layout must already
// be a QVBoxLayout, since the cast below gives null for anything else. Only the field is returned;
// the button is reached through its object name, "cmdCopy_" followed by the field's, as in
// cmdCopy_txtFingerprint.
QLineEdit* FingerprintWindow::CopyableField(QWidget* parent, const char* name, const QString& spoken) {
    auto* row = new QHBoxLayout;
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setAccessibleName(spoken);
    field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    row->addWidget(field, 1);
    auto* copy = new QPushButton(tr("Copy"), parent);
    copy->setObjectName(QStringLiteral("cmdCopy_") + QString::fromLatin1(name));
    copy->setAccessibleName(tr("Copy %1").arg(spoken));
    // The text is read at the click, so the button copies what the latest Fill wrote.
    connect(copy, &QPushButton::clicked, field, [field] { QApplication::clipboard()->setText(field->text()); });
    row->addWidget(copy);
    qobject_cast<QVBoxLayout*>(parent->layout())->addLayout(row);
    return field;
}

FingerprintWindow::FingerprintWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFingerprint"));
    setWindowTitle(tr("Deal Fingerprint"));
    auto* layout = new QVBoxLayout(this);

    auto* now = new QGroupBox(tr("The deal in play"), this);
    now->setLayout(new QVBoxLayout);
    now->layout()->addWidget(Note(tr("Its fingerprint, fixed before the first pick:"), now));
    fingerprint_ = CopyableField(now, "txtFingerprint", tr("Fingerprint of the deal in play"));
    none_ = Note(FairnessWords::NoFingerprint(), now);
    none_->setObjectName(QStringLiteral("lblNoFingerprint"));
    now->layout()->addWidget(none_);
    layout->addWidget(now);

    auto* last = new QGroupBox(tr("The last match that ended"), this);
    last->setLayout(new QVBoxLayout);
    // One container for the whole revealed part, so that a single setVisible hides its notes,
    // fields and Copy buttons together. It has no margins of its own, as the group around it
    // already has them.
    revealed_ = new QWidget(last);
    revealed_->setLayout(new QVBoxLayout);
    revealed_->layout()->setContentsMargins(0, 0, 0, 0);
    revealed_->layout()->addWidget(Note(tr("The fingerprint shown before its first pick:"), revealed_));
    revealedFingerprint_ = CopyableField(revealed_, "txtRevealedFingerprint", tr("Fingerprint of the last match"));
    revealed_->layout()->addWidget(
        Note(tr("What it committed to: the deal's secret, a colon, then its 28 tiles in the order they lay "
                "face down:"),
             revealed_));
    revealedDeal_ = CopyableField(revealed_, "txtRevealedDeal", tr("The deal of the last match"));
    revealed_->layout()->addWidget(Note(tr("Check it in a terminal with this program, or with sha256sum:"), revealed_));
    verify_ = CopyableField(revealed_, "txtVerifyCommand", tr("Command that checks the deal"));
    hash_ = CopyableField(revealed_, "txtHashCommand", tr("Command that hashes the deal"));
    last->layout()->addWidget(revealed_);
    nothingRevealed_ = Note(FairnessWords::NothingRevealed(), last);
    nothingRevealed_->setObjectName(QStringLiteral("lblNothingRevealed"));
    last->layout()->addWidget(nothingRevealed_);
    layout->addWidget(last);

    auto* explanation = Note(FairnessWords::Explanation(), this);
    explanation->setObjectName(QStringLiteral("lblFingerprintNote"));
    layout->addWidget(explanation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The width is fixed at the start to give the long texts room; the height follows from the
    // contents.
    resize(720, sizeHint().height());
}

// Can be called again on an open window: each call sets the visibility of both groups anew, so a
// field hidden by one state comes back with the next.
void FingerprintWindow::Fill(const TableState& state) {
    fingerprint_->setText(FairnessWords::Whole(state));
    fingerprint_->setVisible(state.Seal.has_value());
    // This button sits directly in the group, not in a container that is hidden as a whole, so it
    // has to be hidden along with its field.
    if (auto* copy = findChild<QPushButton*>(QStringLiteral("cmdCopy_txtFingerprint"))) copy->setVisible(state.Seal.has_value());
    none_->setVisible(!state.Seal);
    revealed_->setVisible(state.Revealed.has_value());
    nothingRevealed_->setVisible(!state.Revealed);
    // Without a revealed deal there is nothing to read below. The fields keep their former texts,
    // but their container is hidden.
    if (!state.Revealed) return;
    revealedFingerprint_->setText(Latin(state.Revealed->seal.Hex()));
    revealedDeal_->setText(Latin(state.Revealed->Text()));
    verify_->setText(FairnessWords::VerifyCommand(*state.Revealed));
    hash_->setText(FairnessWords::HashCommand(*state.Revealed));
}

}  // namespace dominoes
