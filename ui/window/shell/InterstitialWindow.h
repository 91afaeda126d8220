#pragma once

#include <QMainWindow>

namespace dominoes {

// The blank white window shown while the table is being prepared; its menu bar reads
// "Mixing Dominoes . . .". Closing it with the close box is reported.
class InterstitialWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit InterstitialWindow(QWidget* parent = nullptr);

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace dominoes
