// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/run_title.h"

#include "numbers/number_text.h"

namespace {

// At least two digits, led by zeros: 3 → «03».
std::string TwoDigits(int value) {
    // Nothing is clamped here: the caller passes a day or a month, so the value is expected to be
    // small and not negative.
    std::string text = IntegerToText(value);
    // The test is on the length of the text, so 10 and above pass unchanged and 0 becomes «00».
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string WindowTitleOf(std::string_view window, std::string_view method) {
    return std::string(window) + " — " + std::string(method);
}

std::string RunDescription(std::string_view method, std::span<const ReportParameter> parameters) {
    std::string text(method);
    // Only this loop writes separators, so an empty span leaves the method's name without a
    // dangling colon.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        text += (i == 0 ? ": " : ", ") + parameters[i].name + " = " + parameters[i].text;
    return text;
}

namespace {

// «03/01/2027».
std::string DateText(const CalendarDate& date) {
    // Day before month, both padded; the year goes out with just the digits it has.
    return TwoDigits(date.day) + "/" + TwoDigits(date.month) + "/" + IntegerToText(date.year);
}

}  // namespace

std::string PictureTitleLine(std::string_view description, std::size_t count, const CalendarDate& date) {
    return std::string(description) + " · n = " + IntegerToText(static_cast<long long>(count)) + " · " + DateText(date);
}

std::string SteppedPictureTitleLine(std::string_view description, const CalendarDate& date) {
    return std::string(description) + " · aún no en la pantalla · " + DateText(date);
}
