// SPDX-License-Identifier: GPL-3.0-or-later
// The texto tables of velmora-lab: rows of cells in columns of equal width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The widest line the terminal table aims at.
inline constexpr std::size_t TERMINAL_WIDTH = 160;

using Rows = std::vector<std::vector<std::string>>;

// The words of text in lines of at most width characters (a longer word alone on its line).
[[nodiscard]] std::vector<std::string> WrappedWords(std::string_view text, std::size_t width);

// The rows as columns of equal width: the first `left` columns and the last
// left, the others (numbers) right, `gap` blanks between them, no blank at the
// end of a line. With wrapLast, a last cell that would pass TERMINAL_WIDTH
// goes on in lines of its own, under its column (or under the row, when
// the column starts too far right).
[[nodiscard]] std::string AlignedColumns(const Rows& rows, std::size_t gap = 2, bool wrapLast = false,
                                         std::size_t left = 1);
