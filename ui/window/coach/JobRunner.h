#pragma once

#include <QFuture>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace dominoes {

// Work taken off the window's thread, one job at a time, in the order given. A job runs on a
// thread of the pool with its own copies of whatever it reads, and hands back its results as
// steps to take on the window's thread (Channel::Post): a weighing of the plays, each verdict
// of a review. The window never waits for it, but on Wait().
//
// A job is wanted until Cancel() (or the runner's end): from then on its steps are dropped,
// those already posted too, and its Channel says it is no longer wanted, so that it can stop
// early; the jobs waiting never start. Destroying the runner cancels everything and waits for
// the job running to stop, so that no step ever reaches a runner that is gone.
class JobRunner : public QObject {
    Q_OBJECT

public:
    // What a step does, on the window's thread.
    using Step = std::function<void()>;
    // The job's side: whether it is still wanted, and a step posted to the window's thread
    // (false, posting nothing, once the job is no longer wanted).
    class Channel {
    public:
        bool Wanted() const;
        bool Post(Step step) const;

    private:
        friend class JobRunner;
        Channel(JobRunner* runner, std::uint64_t generation) : runner_(runner), generation_(generation) {}
        JobRunner* runner_;
        std::uint64_t generation_;
    };
    using Job = std::function<void(const Channel&)>;

    explicit JobRunner(QObject* parent = nullptr);
    ~JobRunner() override;
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Runs a job once those before it are done.
    void Run(Job job);
    // Every job given so far is no longer wanted.
    void Cancel();
    // A job is waiting or running, or a step of one is still to be taken (a job's steps all
    // come before the news that it is done).
    bool Busy() const { return !queue_.empty() || running_; }
    // How many steps were dropped because their job was no longer wanted.
    int Dropped() const { return dropped_; }
    // Waits on the window's thread until every job given so far has run and its steps have
    // been taken, where the window cannot go on without them. Nothing else of the window's is
    // done meanwhile.
    void Wait();

signals:
    // Every job given so far has run and its steps have been taken.
    void idle();

private:
    struct Queued {
        std::uint64_t generation;
        Job job;
    };
    void StartNext();
    void Take(std::uint64_t generation, const Step& step);
    void Finished();

    std::atomic<std::uint64_t> generation_{0};
    std::deque<Queued> queue_;
    QFuture<void> future_;
    bool running_ = false;
    int dropped_ = 0;
};

}  // namespace dominoes
