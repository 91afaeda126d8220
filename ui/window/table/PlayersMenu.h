#pragma once

#include <QObject>
#include <vector>

#include "Options.h"

class QAction;
class QMenu;

namespace dominoes {

// Options, Players: the tables the game seats, as radio items ("Two", "Three", "Four",
// "Partners", each with its script name as its object name), checked after the model. It reports
// each click of its entries; the game decides, and seats the table chosen at the next New.
class PlayersMenu : public QObject {
    Q_OBJECT

public:
    // The submenu is added at the end of `options`.
    PlayersMenu(QMenu* options, QObject* parent);

    // The entry the options check.
    void Show(Seating checked);
    QAction* Action(Seating seating) const;

signals:
    void chosen(dominoes::Seating seating);

private:
    std::vector<std::pair<Seating, QAction*>> entries_;
};

}  // namespace dominoes
