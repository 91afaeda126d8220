#include "EndSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dominoes {

namespace {
// The pipe's end the handler writes to; -1 while no object catches the signals.
volatile std::sig_atomic_t writeEnd = -1;
}  // namespace

void EndSignals::Handle(int signal) {
    // Only async-signal-safe calls here: write, and errno kept for the code interrupted. A
    // full pipe already holds an end asked for, so a byte that does not fit is not missed.
    const int saved = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        (void)!::write(fd, &number, 1);
    }
    errno = saved;
}

EndSignals::EndSignals(std::function<void()> end, QObject* parent) : QObject(parent), end_(std::move(end)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
    writeEnd = pipe_[1];
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction now {};
        if (::sigaction(kSignals[i], nullptr, &before_[i]) != 0) continue;
        if (before_[i].sa_handler == SIG_IGN) continue;
        now.sa_handler = &EndSignals::Handle;
        sigemptyset(&now.sa_mask);
        now.sa_flags = SA_RESTART;
        installed_[i] = ::sigaction(kSignals[i], &now, nullptr) == 0;
    }
}

EndSignals::~EndSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (installed_[i]) ::sigaction(kSignals[i], &before_[i], nullptr);
    }
    writeEnd = -1;
    delete notifier_;
    for (const int fd : pipe_) {
        if (fd >= 0) ::close(fd);
    }
}

void EndSignals::Read() {
    unsigned char numbers[16];
    ssize_t n = 0;
    int last = 0;
    while ((n = ::read(pipe_[0], numbers, sizeof numbers)) > 0) last = numbers[n - 1];
    if (last == 0 || caught_ != 0) return;
    caught_ = last;
    if (end_) end_();
}

}  // namespace dominoes
