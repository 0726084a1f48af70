// SPDX-License-Identifier: GPL-3.0-or-later
// The few C++20 library parts the core uses that some standard libraries
// still lack (libc++ 13 has no stop token, no bit_cast and no floating-point
// to_chars/from_chars): the standard ones where the library announces them
// by its feature macros, and exact substitutes otherwise. The substitutes
// are compiled everywhere, so that they are tested against the standard
// ones on every build.
#pragma once

#include <atomic>
#include <charconv>
#include <cstring>
#include <memory>
#include <type_traits>
#include <version>

// The compile definition VELMORA_SUBSTITUTES takes the substitutes even where
// the standard library has the parts, so that a native build can run every
// test on them.
#if defined(__cpp_lib_jthread) && !defined(VELMORA_SUBSTITUTES)
#define VELMORA_STANDARD_STOP_TOKEN
#include <stop_token>
#endif
#if defined(__cpp_lib_bit_cast) && !defined(VELMORA_SUBSTITUTES)
#define VELMORA_STANDARD_BIT_CAST
#include <bit>
#endif
#if defined(__cpp_lib_to_chars) && !defined(VELMORA_SUBSTITUTES)
#define VELMORA_STANDARD_FLOATING_CHARCONV
#endif

namespace substitute {

class StopSource;

// What a long computation polls: whether its source asked it to stop. A
// default token belongs to no source and is never asked.
class StopToken {
public:
    StopToken() = default;
    [[nodiscard]] bool stop_requested() const noexcept { return flag_ && flag_->load(); }

private:
    friend class StopSource;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}
    std::shared_ptr<const std::atomic<bool>> flag_;
};

// One stop request shared with every token it hands out; a new source
// starts unrequested.
class StopSource {
public:
    StopSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    // Whether this call made the request (false when it was made before).
    bool request_stop() noexcept { return !flag_->exchange(true); }
    [[nodiscard]] bool stop_requested() const noexcept { return flag_->load(); }
    [[nodiscard]] StopToken get_token() const noexcept { return StopToken(flag_); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

// std::bit_cast's meaning, without being constexpr.
template <typename To, typename From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
[[nodiscard]] To BitCast(const From& from) noexcept {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// std::to_chars for a double, byte for byte: the shortest digits that read
// back to the value (format fixed or scientific, or the shorter of the two
// without one), or the given precision (fixed, scientific or general, as
// printf's %.*f, %.*e and %.*g write). Too small a buffer gives
// {last, value_too_large}. ToChars(b, e, 1e20) writes "1e+20"; ToChars(b, e,
// 0.5, std::chars_format::fixed, 3) writes "0.500".
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision);

// std::from_chars for a double in its general format, correctly rounded and
// independent of the locale: an optional '-', digits with an optional '.'
// and exponent, or inf, infinity, nan; a value beyond a double's range gives
// result_out_of_range and leaves value unchanged.
std::from_chars_result FromChars(const char* first, const char* last, double& value);

}  // namespace substitute

#if defined(VELMORA_STANDARD_STOP_TOKEN)
using StopSource = std::stop_source;
using StopToken = std::stop_token;
#else
using StopSource = substitute::StopSource;
using StopToken = substitute::StopToken;
#endif

template <typename To, typename From>
[[nodiscard]] To BitCast(const From& from) noexcept {
#if defined(VELMORA_STANDARD_BIT_CAST)
    return std::bit_cast<To>(from);
#else
    return substitute::BitCast<To>(from);
#endif
}

// The standard library's to_chars and from_chars for a double where it has
// them, the substitutes otherwise; the same contracts.
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format, int precision);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
