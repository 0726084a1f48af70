// SPDX-License-Identifier: GPL-3.0-or-later
// The exhaustive sweeps over every small modulus and multiplier, run on a
// few threads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// Runs check(m, a) for m = 2 … highest and a = 0 … m − 1 on a few threads
// and this one, the largest m first, and reports the first failures found
// (gtest's assertions stay on this thread).
inline void ForEveryModulusAndMultiplier(
    std::uint64_t highest,
    const std::function<void(std::uint64_t, std::uint64_t, std::vector<std::string>&)>& check) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> jobs;
    for (std::uint64_t m = highest; m >= 2; --m) {
        for (std::uint64_t a = 0; a < m; ++a) jobs.emplace_back(m, a);
    }
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::vector<std::string> failures;
    const auto work = [&] {
        std::vector<std::string> mine;
        for (std::size_t i = next++; i < jobs.size(); i = next++) check(jobs[i].first, jobs[i].second, mine);
        const std::lock_guard<std::mutex> guard(lock);
        failures.insert(failures.end(), mine.begin(), mine.end());
    };
    std::vector<std::thread> workers;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    try {
        for (unsigned k = 0; k < count; ++k) workers.emplace_back(work);
    } catch (const std::system_error&) {
        // No threads (WebAssembly without them): this one does what is left.
    }
    work();
    for (std::thread& worker : workers) worker.join();
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 20); ++i) ADD_FAILURE() << failures[i];
    EXPECT_EQ(failures.size(), 0u);
}
