// Work off the window's thread: steps come back on the window's thread in order, a job no longer
// wanted has its steps dropped and is told to stop, and a runner that goes waits for its job and
// takes nothing after.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "coach/JobRunner.h"

namespace dominoes {
namespace {

// A job that posts `steps` numbers, each once `gate` lets it, and notes whether it was told to
// stop before the end.
struct GatedJob {
    std::shared_ptr<std::atomic<int>> gate = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<bool>> stoppedEarly = std::make_shared<std::atomic<bool>>(false);

    JobRunner::Job Make(int steps, std::vector<int>& taken, int first = 0) const {
        return [gate = gate, stoppedEarly = stoppedEarly, steps, &taken, first](const JobRunner::Channel& channel) {
            for (int i = 0; i < steps; ++i) {
                while (gate->load() <= i) {
                    if (!channel.Wanted()) {
                        *stoppedEarly = true;
                        return;
                    }
                    QThread::msleep(1);
                }
                channel.Post([&taken, first, i] {
                    EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread())
                        << "taken on the window's thread";
                    taken.push_back(first + i);
                });
            }
        };
    }
};

TEST(JobRunnerTest, StepsComeBackOnTheWindowsThreadInOrderJobAfterJob) {
    JobRunner runner;
    QSignalSpy idle(&runner, &JobRunner::idle);
    std::vector<int> taken;
    GatedJob a;
    GatedJob b;
    runner.Run(a.Make(3, taken, 0));
    runner.Run(b.Make(2, taken, 10));
    EXPECT_TRUE(runner.Busy());
    *a.gate = 3;
    *b.gate = 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.Busy(); }));
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 10, 11}));
    EXPECT_GE(idle.count(), 1);
    EXPECT_EQ(runner.Dropped(), 0);
}

TEST(JobRunnerTest, ACancelledJobIsToldToStopItsStepsAreDroppedAndTheQueuedNeverRun) {
    JobRunner runner;
    std::vector<int> taken;
    GatedJob running;
    GatedJob queued;
    runner.Run(running.Make(5, taken, 0));
    runner.Run(queued.Make(1, taken, 100));
    *running.gate = 2;
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.size() == 2; }));
    runner.Cancel();
    *queued.gate = 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.Busy(); }));
    EXPECT_TRUE(*running.stoppedEarly);
    EXPECT_EQ(taken, (std::vector<int>{0, 1})) << "the queued job never ran";
    // A job given after the cancel runs as ever.
    GatedJob after;
    *after.gate = 1;
    runner.Run(after.Make(1, taken, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.Busy(); }));
    EXPECT_EQ(taken.back(), 200);
}

TEST(JobRunnerTest, StepsPostedButNotTakenWhenTheJobIsCancelledAreDropped) {
    JobRunner runner;
    std::vector<int> taken;
    GatedJob job;
    *job.gate = 3;
    runner.Run(job.Make(3, taken));
    // The job posts its three steps while the window's thread does not turn its loop.
    QThread::msleep(100);
    runner.Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.Busy(); }));
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(runner.Dropped(), 3);
}

TEST(JobRunnerTest, WaitTakesEveryStepWithoutTurningTheEventLoop) {
    JobRunner runner;
    std::vector<int> taken;
    GatedJob job;
    *job.gate = 4;
    runner.Run(job.Make(4, taken));
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    runner.Wait();
    EXPECT_FALSE(runner.Busy());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(timerFired) << "nothing else of the window's runs meanwhile";
}

TEST(JobRunnerTest, ARunnerThatGoesWaitsForItsJobAndTakesNothingAfter) {
    std::vector<int> taken;
    GatedJob job;
    {
        JobRunner runner;
        runner.Run(job.Make(3, taken));
        *job.gate = 1;
        QThread::msleep(50);
    }
    EXPECT_TRUE(*job.stoppedEarly) << "told to stop, and waited for";
    QTest::qWait(50);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace dominoes
