#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

namespace dominoes {

// The signals by which a session, a service manager or a desktop asks the program to end
// (SIGTERM, and SIGHUP when the terminal or the session goes) end it as closing its window does,
// so that what a close keeps is kept. The handler only writes the signal's number to a pipe of
// our own (the one thing it may safely do); the event loop reads it and calls `end`, once. A
// signal the program was started to ignore (SIGHUP under nohup) stays ignored. While the object
// lives it is the one to catch them; when it goes, the handling the program had comes back.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(std::function<void()> end, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The signal that asked for the end, once one has (0 before).
    int Caught() const { return caught_; }

private:
    static void Handle(int signal);
    void Read();

    static constexpr int kSignals[] = {SIGTERM, SIGHUP};
    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction before_[2] = {};
    bool installed_[2] = {false, false};
    int caught_ = 0;
};

}  // namespace dominoes
