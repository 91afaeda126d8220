#pragma once

namespace dominoes {

// Guards the start of the window system. While it holds, the toolkit's messages are kept back.
// If the window system cannot start (no desktop session: no display, or one that cannot be
// reached), the program prints the one line below and ends with status 1, instead of the
// toolkit's own lines and an abort. Once released, the kept messages are printed as usual and
// later ones pass straight through. One guard at a time.
class DisplayGuard {
public:
    static constexpr char kNoDesktopLine[] =
        "dominoes: cannot open a window: the game needs a desktop session (or use --script)\n";

    DisplayGuard();
    // Releases the guard if Release() was not called.
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The window system has started: print what was kept back and stop guarding.
    void Release();

private:
    bool holding_ = true;
};

}  // namespace dominoes
