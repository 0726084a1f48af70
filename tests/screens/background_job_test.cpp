// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' one way to work off the interface thread, on its own: where
// the work runs and its result arrives, which results are dropped, what a
// new start and the owner's end do to the job under way.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <semaphore>
#include <thread>
#include <vector>

#include "screens/background_job.h"

namespace {

using namespace std::chrono_literals;

constexpr int WAIT_MILLISECONDS = 20000;

// Holds a job until the test lets it go; gives up by itself after a while,
// so that a wrong wait shows as a failure rather than a hang.
struct Gate {
    std::binary_semaphore open{0};
    bool Wait() { return open.try_acquire_for(10s); }
};

// Waits, off the interface thread, until stop is requested.
bool WaitForStop(const StopToken& stop) {
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
        if (stop.stop_requested()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

}  // namespace

// The work runs on the job's one thread, the same for each job, and its
// value arrives on the interface thread.
TEST(BackgroundJob, WorksOnOneThreadOfItsOwnAndDeliversOnTheInterfaceThread) {
    BackgroundJob job;
    std::vector<QThread*> workedOn;
    std::vector<std::pair<int, QThread*>> delivered;
    for (int value : {7, 11}) {
        std::atomic<QThread*> worker = nullptr;
        job.Start(
            [value, &worker](const StopToken&) {
                worker = QThread::currentThread();
                return std::optional<int>(value);
            },
            [&delivered](int got) { delivered.emplace_back(got, QThread::currentThread()); });
        EXPECT_TRUE(job.Running());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, WAIT_MILLISECONDS));
        workedOn.push_back(worker);
    }
    QThread* const interface = QCoreApplication::instance()->thread();
    ASSERT_EQ(workedOn.size(), 2u);
    EXPECT_NE(workedOn[0], interface);
    EXPECT_EQ(workedOn[1], workedOn[0]);
    const std::vector<std::pair<int, QThread*>> expected = {{7, interface}, {11, interface}};
    EXPECT_EQ(delivered, expected);
}

// A new start asks the job under way to stop and does not wait for it: the
// first job, held after it saw the request, is let go only once Start has
// returned. Its value, given in spite of the request, is dropped; the new
// job's arrives.
TEST(BackgroundJob, ANewStartStopsTheJobUnderWayWithoutWaitingAndDropsItsValue) {
    BackgroundJob job;
    Gate begun, release;
    std::atomic<bool> sawStop = false, heldTooLong = false;
    std::vector<int> delivered;
    const auto deliver = [&delivered](int got) { delivered.push_back(got); };
    job.Start(
        [&](const StopToken& stop) {
            begun.open.release();
            sawStop = WaitForStop(stop);
            heldTooLong = !release.Wait();
            return std::optional<int>(1);
        },
        deliver);
    ASSERT_TRUE(begun.Wait());
    job.Start([](const StopToken&) { return std::optional<int>(2); }, deliver);
    release.open.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, WAIT_MILLISECONDS));
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(heldTooLong);
    // Time for a stale value to arrive, were it not dropped.
    QTest::qWait(100);
    EXPECT_EQ(delivered, std::vector<int>{2});
}

// Quick starts do not pile up: a job overtaken before its turn never runs.
TEST(BackgroundJob, AJobOvertakenBeforeItsTurnNeverRuns) {
    BackgroundJob job;
    Gate begun, release;
    std::atomic<bool> secondRan = false;
    std::vector<int> delivered;
    const auto deliver = [&delivered](int got) { delivered.push_back(got); };
    job.Start(
        [&](const StopToken&) {
            begun.open.release();
            release.Wait();
            return std::optional<int>(1);
        },
        deliver);
    ASSERT_TRUE(begun.Wait());
    job.Start(
        [&](const StopToken&) {
            secondRan = true;
            return std::optional<int>(2);
        },
        deliver);
    job.Start([](const StopToken&) { return std::optional<int>(3); }, deliver);
    release.open.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, WAIT_MILLISECONDS));
    QTest::qWait(100);
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(delivered, std::vector<int>{3});
}

// Stop asks the job under way to stop: one still working sees the request
// and gives nothing; a value found before the request still arrives.
TEST(BackgroundJob, StopAsksTheJobToStopAndKeepsAValueFoundBeforehand) {
    for (const bool foundFirst : {false, true}) {
        SCOPED_TRACE(foundFirst ? "found before Stop" : "still working");
        BackgroundJob job;
        Gate begun;
        std::atomic<bool> found = false;
        std::vector<int> delivered;
        job.Start(
            [&](const StopToken& stop) {
                begun.open.release();
                if (!foundFirst && WaitForStop(stop)) return std::optional<int>();
                found = true;
                return std::optional<int>(5);
            },
            [&delivered](int got) { delivered.push_back(got); });
        ASSERT_TRUE(begun.Wait());
        // Waited for off the event loop, which would take the value in.
        while (foundFirst && !found) std::this_thread::sleep_for(1ms);
        job.Stop();
        EXPECT_FALSE(job.Running());
        // Time for the job to end and its value, if any, to arrive.
        QTest::qWait(200);
        EXPECT_EQ(delivered, foundFirst ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_EQ(found, foundFirst);
    }
}

// Work that ends without a value delivers nothing and is over.
TEST(BackgroundJob, WorkWithoutAValueDeliversNothing) {
    BackgroundJob job;
    bool delivered = false;
    job.Start([](const StopToken&) { return std::optional<int>(); }, [&delivered](int) { delivered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, WAIT_MILLISECONDS));
    EXPECT_FALSE(delivered);
}

// The owner going while a job runs: the job is asked to stop, has ended by
// the time the destructor returns, and its value never arrives.
TEST(BackgroundJob, DestroyedWhileWorkingStopsAndEndsTheJobAndDeliversNothing) {
    auto job = std::make_unique<BackgroundJob>();
    Gate begun;
    std::atomic<bool> sawStop = false, ended = false;
    bool delivered = false;
    job->Start(
        [&](const StopToken& stop) {
            begun.open.release();
            sawStop = WaitForStop(stop);
            // Still working a while after the request: the destructor waits.
            std::this_thread::sleep_for(50ms);
            ended = true;
            return std::optional<int>(9);
        },
        [&delivered](int) { delivered = true; });
    ASSERT_TRUE(begun.Wait());
    job.reset();
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(ended);
    QTest::qWait(100);
    EXPECT_FALSE(delivered);
}
