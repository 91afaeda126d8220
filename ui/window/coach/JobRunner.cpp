#include "JobRunner.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace dominoes {

bool JobRunner::Channel::Wanted() const { return runner_->generation_.load() == generation_; }

bool JobRunner::Channel::Post(Step step) const {
    if (!Wanted()) return false;
    JobRunner* runner = runner_;
    const std::uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        runner, [runner, generation, step = std::move(step)] { runner->Take(generation, step); },
        Qt::QueuedConnection);
    return true;
}

JobRunner::JobRunner(QObject* parent) : QObject(parent) {}

JobRunner::~JobRunner() {
    // The job running sees at once that it is no longer wanted; once it has returned nothing
    // can post here any more, and what it posted goes with this object.
    Cancel();
    future_.waitForFinished();
}

void JobRunner::Run(Job job) {
    queue_.push_back(Queued{generation_.load(), std::move(job)});
    StartNext();
}

void JobRunner::Cancel() {
    ++generation_;
    queue_.clear();
}

void JobRunner::StartNext() {
    if (running_) return;
    while (!queue_.empty() && queue_.front().generation != generation_.load()) queue_.pop_front();
    if (queue_.empty()) {
        emit idle();
        return;
    }
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    const Channel channel(this, next.generation);
    future_ = QtConcurrent::run([this, channel, job = std::move(next.job)] {
        // A job the pool had not started when it was cancelled does nothing.
        if (channel.Wanted()) job(channel);
        QMetaObject::invokeMethod(this, [this] { Finished(); }, Qt::QueuedConnection);
    });
}

void JobRunner::Take(std::uint64_t generation, const Step& step) {
    if (generation != generation_.load()) {
        ++dropped_;
        return;
    }
    step();
}

void JobRunner::Finished() {
    running_ = false;
    StartNext();
}

void JobRunner::Wait() {
    while (Busy()) {
        future_.waitForFinished();
        // The steps and the end of the job are queued to this object alone.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

}  // namespace dominoes
