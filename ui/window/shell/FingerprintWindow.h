#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dominoes {

struct TableState;

// Game, Deal Fingerprint...: the whole fingerprint of the deal in play, fixed before its first
// pick; and once a match has ended, what the last one's fingerprint committed to (the deal's
// text: its secret and its 28 tiles in order) with the commands that check it, each in a field
// that can be selected and copied; and what the fingerprint proves and what it does not. It
// shows the table it is given and changes nothing.
class FingerprintWindow : public QDialog {
    Q_OBJECT

public:
    explicit FingerprintWindow(QWidget* parent = nullptr);

    void Fill(const TableState& state);

    QLineEdit* Fingerprint() const { return fingerprint_; }
    QLineEdit* RevealedFingerprint() const { return revealedFingerprint_; }
    QLineEdit* RevealedDeal() const { return revealedDeal_; }
    QLineEdit* VerifyCommand() const { return verify_; }
    QLineEdit* HashCommand() const { return hash_; }
    QLabel* NoneNote() const { return none_; }
    QLabel* NothingRevealedNote() const { return nothingRevealed_; }

private:
    // A read-only field with a button that copies it.
    QLineEdit* CopyableField(QWidget* parent, const char* name, const QString& spoken);

    QLineEdit* fingerprint_ = nullptr;
    QLabel* none_ = nullptr;
    QWidget* revealed_ = nullptr;
    QLineEdit* revealedFingerprint_ = nullptr;
    QLineEdit* revealedDeal_ = nullptr;
    QLineEdit* verify_ = nullptr;
    QLineEdit* hash_ = nullptr;
    QLabel* nothingRevealed_ = nullptr;
};

}  // namespace dominoes
