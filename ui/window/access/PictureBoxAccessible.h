#pragma once

#include <QAccessibleWidget>

namespace dominoes {

class PictureBox;

// What a screen reader sees of a picture control: a button named after the tile it shows (or a
// picture, for the computer's tiles, which the keyboard does not reach), with a press action
// that clicks it as the mouse would.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    PictureBox* Box() const;
    bool Pressable() const;
};

}  // namespace dominoes
