#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;

namespace dominoes {

// Options, Language: the system's language first, then each language of the program by its own
// name, as radio items. It shows the choice in force and reports each click; the options decide.
class LanguageMenu : public QObject {
    Q_OBJECT

public:
    // The submenu is added at the end of `options`, after a separator.
    LanguageMenu(QMenu* options, QObject* parent);

    // The entry of a choice ("" for the system's language) checked.
    void Show(const QString& choice);
    QAction* Action(const QString& choice) const;

signals:
    void chosen(const QString& choice);

private:
    std::vector<QAction*> entries_;
};

}  // namespace dominoes
