// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from files and arguments as the messages show them and as names
// are compared.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text with TAB as \t, other control characters and bytes that are not
// UTF-8 as \xHH, cut after the given number of characters with "…", so that
// the message stays one readable line: "a\tb\n" → "a\tb\x0A" (as written).
std::string VisibleText(std::string_view text, std::size_t maxCharacters = 40);

// VisibleText between « and », as a message quotes what was given: "0,5" → «0,5».
std::string Quoted(std::string_view text);

// The text with A to Z as a to z and every other byte as it is, for names
// that any case may spell: "DATOS.BDL" → "datos.bdl".
std::string AsciiLowercase(std::string_view text);

// A word as a teacher may type it, folded to compare with the program's own:
// blanks around it dropped, A to Z as a to z, the Spanish accented vowels,
// ü and ñ (either case) as their plain lowercase letter: " Teoría " → "teoria".
std::string FoldedWord(std::string_view text);

// The number of characters of a UTF-8 text, for columns.
std::size_t CharacterCount(std::string_view text);
