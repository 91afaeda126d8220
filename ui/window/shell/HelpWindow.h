#pragma once

#include <QMainWindow>
#include <QString>

class QTextBrowser;

namespace dominoes {

// The program's help: its HTML help file in a window of its own, opened at a section; Escape
// closes it.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help at the section anchored by the keyword ("Contents").
    void ShowAt(const QString& keyword);

    QTextBrowser* Browser() const { return browser_; }
    // Where the help file was found: beside the program, in the installed data directory, or
    // the copy built into the program.
    static QString HelpFile();

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace dominoes
