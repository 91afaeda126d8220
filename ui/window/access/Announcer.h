#pragma once

#include <QString>
#include <QWidget>

namespace dominoes {

// Tells a screen reader a sentence without moving the keyboard focus: an invisible notification
// that shows itself again with each sentence, which readers speak as it appears.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    void Announce(const QString& sentence);
    const QString& Sentence() const { return sentence_; }
    // How many sentences were told, for tests.
    int Told() const { return told_; }

private:
    QString sentence_;
    int told_ = 0;
};

}  // namespace dominoes
