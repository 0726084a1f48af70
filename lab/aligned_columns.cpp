// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/aligned_columns.h"

#include <algorithm>

#include "lab/visible_text.h"

namespace {

void AppendPadded(std::string& out, std::string_view text, std::size_t width, bool right) {
    // Width is counted in characters, not bytes, so accented cells stay aligned. The min keeps the
    // unsigned subtraction at 0 for a text wider than its column.
    const std::size_t fill = width - std::min(width, CharacterCount(text));
    if (right) out.append(fill, ' ');
    out += text;
    if (!right) out.append(fill, ' ');
}

}  // namespace

std::vector<std::string> WrappedWords(std::string_view text, std::size_t width) {
    std::vector<std::string> lines(1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::size_t length = CharacterCount(lines.back());
        // The length test keeps a too long first word from leaving an empty line before it. With
        // width 4, "a bc def" gives "a bc" and "def".
        if (length > 0 && length + 1 + CharacterCount(word) > width) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
        start = end + 1;
    }
    return lines;
}

std::string AlignedColumns(const Rows& rows, std::size_t gap, bool wrapLast, std::size_t left) {
    // The first row sets the number of columns, so there must be at least one row and no row may
    // have more cells than it.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], CharacterCount(row[column]));
    }
    std::size_t lastStart = 0;
    for (std::size_t column = 0; column + 1 < widths.size(); ++column) lastStart += widths[column] + gap;
    // Columns that already fill the terminal leave no room, not a wrapped negative.
    const std::size_t room = lastStart < TERMINAL_WIDTH ? TERMINAL_WIDTH - lastStart : 0;
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column + 1 < row.size(); ++column) {
            AppendPadded(line, row[column], widths[column], column >= left);
            line.append(gap, ' ');
        }
        // A narrow last column goes on under the row, a little indented.
        constexpr std::size_t INDENT = 4;
        const bool underRow = room <= 20;
        std::vector<std::string> last = {row.back()};
        if (wrapLast && CharacterCount(row.back()) > room) {
            last = WrappedWords(row.back(), underRow ? TERMINAL_WIDTH - INDENT : room);
            // The empty first piece ends the row's own line without its last cell, so the wrapped
            // text begins on the next line.
            if (underRow) last.insert(last.begin(), "");
        }
        for (std::size_t k = 0; k < last.size(); ++k) {
            // Continuation lines replace the finished row with blanks up to where their text
            // starts.
            if (k > 0) line.assign(underRow ? INDENT : lastStart, ' ');
            line += last[k];
            while (!line.empty() && line.back() == ' ') line.pop_back();
            table += line;
            table += '\n';
        }
    }
    return table;
}
