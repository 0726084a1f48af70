// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from files and arguments shown inside a one-line message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with TAB as \t, other control characters and bytes that are not
// UTF-8 as \xHH, cut after the given number of characters with "…", so that
// the message stays one readable line: "a\tb\n" → "a\tb\x0A" (as written).
std::string VisibleText(std::string_view text, std::size_t maxCharacters = 40);

// The number of characters of a UTF-8 text, for columns.
std::size_t CharacterCount(std::string_view text);
