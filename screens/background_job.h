// SPDX-License-Identifier: GPL-3.0-or-later
// Work off the interface thread, the one way the windows do it: one job at
// a time on a thread of its own, its result brought back to the interface
// thread unless a newer job overtook it.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "numbers/portable.h"

class BackgroundJob {
public:
    // Made on the interface thread, whose event loop the results come back
    // through; its one thread is made now and kept: starting a job, on a
    // click say, makes no thread.
    BackgroundJob();
    // The job under way is asked to stop and waited for, and its result
    // dropped: nothing is left running, nor delivered, once the owner goes.
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Stops the job under way and queues work(stop), a callable taking
    // const StopToken& and giving a std::optional<R>; its value, if
    // any, goes to deliver(R) on the interface thread unless a later Start
    // came first: a stale value is dropped. Work that sees stop requested
    // gives up and returns nothing.
    // Start([](const StopToken& s) { return Search(s); }, [this](Cycle c) { Show(c); }).
    template <typename Work, typename Deliver>
    void Start(Work work, Deliver deliver);

    // The job under way is asked to stop and not waited for: a value it had
    // found by then still arrives. A job that had not begun never runs.
    void Stop();

    // A job was started, not stopped, and its end has not come back yet.
    bool Running() const { return running_; }

private:
    // What the interface thread does with a job's value; empty without one.
    using Delivery = std::function<void()>;
    void Queue(std::function<Delivery(const StopToken&)> work);
    void Finish(std::uint64_t generation, const Delivery& delivery);

    // The results come back as calls queued to it, which go with it.
    QObject receiver_;
    // Counts the jobs started: a result of an earlier one is dropped.
    std::uint64_t generation_ = 0;
    StopSource stop_;
    bool running_ = false;
    QThreadPool thread_;
};

template <typename Work, typename Deliver>
void BackgroundJob::Start(Work work, Deliver deliver) {
    using Result = typename std::invoke_result_t<Work&, const StopToken&>::value_type;
    Queue([work = std::move(work), deliver = std::move(deliver)](const StopToken& stop) mutable -> Delivery {
        std::optional<Result> result = work(stop);
        if (!result) return {};
        return [deliver, value = std::move(*result)]() mutable { deliver(std::move(value)); };
    });
}
