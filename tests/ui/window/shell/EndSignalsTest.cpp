// The signals that ask the program to end (SIGTERM, SIGHUP) reach the event loop as one call of
// the end, whatever else is going on; one the program was started to ignore stays ignored; and
// the handling before comes back once the object goes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>

#include "shell/EndSignals.h"

namespace dominoes {
namespace {

using Handler = void (*)(int);

Handler HandlerOf(int signal) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// Runs the event loop until `done`, for at most two seconds.
template <typename Done>
void LoopUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(EndSignalsTest, EachEndSignalEndsOnceThroughTheEventLoop) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const Handler before = HandlerOf(signal);
        int ends = 0;
        {
            EndSignals ending([&ends] { ++ends; });
            ASSERT_NE(HandlerOf(signal), before);
            ASSERT_EQ(::raise(signal), 0);
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_EQ(ends, 0) << "nothing is done inside the handler";
            LoopUntil([&] { return ends > 0; });
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_EQ(ends, 1) << "two signals, one end";
            EXPECT_EQ(ending.Caught(), signal);
        }
        EXPECT_EQ(HandlerOf(signal), before) << "the handling before came back";
    }
}

// Started under nohup, the program keeps on when the terminal goes; SIGTERM still ends it.
TEST(EndSignalsTest, ASignalTheProgramWasToldToIgnoreStaysIgnored) {
    const Handler hangup = HandlerOf(SIGHUP);
    ::signal(SIGHUP, SIG_IGN);
    int ends = 0;
    {
        EndSignals ending([&ends] { ++ends; });
        EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
        ASSERT_EQ(::raise(SIGHUP), 0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(ends, 0);
        ASSERT_EQ(::raise(SIGTERM), 0);
        LoopUntil([&] { return ends > 0; });
        EXPECT_EQ(ending.Caught(), SIGTERM);
    }
    EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
    ::signal(SIGHUP, hangup);
}

}  // namespace
}  // namespace dominoes
