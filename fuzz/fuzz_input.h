// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a failed property stops the run where it
// fails, and the input bytes are taken apart in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Takes the input from the front; once it is used up, every piece is empty
// or zero, so that any input is a whole case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t Byte() {
        if (rest_.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    // Any double, infinities, NaNs and subnormals included.
    double AnyDouble() {
        double value = 0.0;
        const std::size_t n = std::min(rest_.size(), sizeof value);
        std::memcpy(&value, rest_.data(), n);
        rest_.remove_prefix(n);
        return value;
    }

    std::int64_t Integer() {
        std::int64_t value = 0;
        const std::size_t n = std::min(rest_.size(), sizeof value);
        std::memcpy(&value, rest_.data(), n);
        rest_.remove_prefix(n);
        return value;
    }

    // The text up to the next NUL byte, or the rest.
    std::string Text() {
        const std::size_t end = rest_.find('\0');
        std::string text(rest_.substr(0, end));
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return text;
    }

    std::vector<std::string> Texts(int count) {
        std::vector<std::string> texts;
        for (int k = 0; k < count; ++k) texts.push_back(Text());
        return texts;
    }

    std::vector<double> Doubles(std::size_t limit) {
        std::vector<double> values;
        while (!rest_.empty() && values.size() < limit) values.push_back(AnyDouble());
        return values;
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};
