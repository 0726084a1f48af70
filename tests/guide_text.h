// SPDX-License-Identifier: GPL-3.0-or-later
// The student guide docs/guia.md as the tests that hold it against the
// program read it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The guide's whole text (VELMORA_GUIDE, set by the build), failing the test when it cannot be opened.
inline std::string GuideText() {
    std::ifstream file(VELMORA_GUIDE);
    EXPECT_TRUE(file) << VELMORA_GUIDE;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The cells of a Markdown table row, trimmed of blanks: "| a | b |" → {"a", "b"}.
inline std::vector<std::string> MarkdownCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 1;
    for (std::size_t end = line.find('|', start); end != std::string::npos; end = line.find('|', start)) {
        std::string cell = line.substr(start, end - start);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        start = end + 1;
    }
    return cells;
}
