// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/background_job.h"

BackgroundJob::BackgroundJob() {
    thread_.setMaxThreadCount(1);
    thread_.setExpiryTimeout(-1);
    // The thread is made here, by a job of nothing, and then kept.
    thread_.start([] {});
}

BackgroundJob::~BackgroundJob() {
    Stop();
    // Before the receiver goes: no job may still be queueing a call to it.
    thread_.waitForDone();
}

void BackgroundJob::Stop() {
    stop_.request_stop();
    running_ = false;
}

void BackgroundJob::Queue(std::function<Delivery(const StopToken&)> work) {
    Stop();
    stop_ = StopSource();
    running_ = true;
    const std::uint64_t generation = ++generation_;
    thread_.start([this, generation, work = std::move(work), stop = stop_.get_token()]() mutable {
        // Given up before its turn came: nothing to do.
        if (stop.stop_requested()) return;
        Delivery delivery = work(stop);
        QMetaObject::invokeMethod(
            &receiver_, [this, generation, delivery = std::move(delivery)] { Finish(generation, delivery); },
            Qt::QueuedConnection);
    });
}

void BackgroundJob::Finish(std::uint64_t generation, const Delivery& delivery) {
    if (generation != generation_) return;
    running_ = false;
    if (delivery) delivery();
}
