#pragma once

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "KeptFile.h"

namespace dominoes::testing {

// Another running copy of the program, as far as the lock of the kept files goes: a child
// process that takes the lock and holds it until it is killed (by Kill, or when this object
// goes), never letting it go by itself.
class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            KeepingLock lock(path);
            const char state = lock.Taken() == KeepingLock::State::Held ? 'h' : 'x';
            (void)::write(ready[1], &state, 1);
            for (;;) ::pause();
        }
        char state = 0;
        holds_ = child_ > 0 && ::read(ready[0], &state, 1) == 1 && state == 'h';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { Kill(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // The child took the lock.
    bool Holds() const { return holds_; }
    void Kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }

private:
    pid_t child_ = -1;
    bool holds_ = false;
};

}  // namespace dominoes::testing
