// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/visible_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The length of the UTF-8 sequence that starts at pos, 0 if it is not one.
std::size_t Utf8Length(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    // The caller must pass a pos inside the text, as VisibleText's loop does, because this byte is
    // read before any length check.
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    // C0 and C1 could only begin overlong forms of ASCII, and bytes above F4 would pass U+10FFFF,
    // so they get 0, as does a stray continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    // Tested before the continuation bytes are read, so a sequence cut off by the end of the text
    // gives 0 instead of a read past it.
    if (pos + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(pos + k) & 0xC0) != 0x80) return 0;
    }
    // No overlong forms, no surrogates, nothing past U+10FFFF.
    const unsigned char second = byte(pos + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;
    if (lead == 0xED && second > 0x9F) return 0;
    if (lead == 0xF0 && second < 0x90) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr char HEX[] = "0123456789ABCDEF";
    out += "\\x";
    out += HEX[byte >> 4];
    out += HEX[byte & 0x0F];
}

}  // namespace

std::string VisibleText(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // The limit counts source characters, not output bytes: an escape such as \xFF counts as
        // one. A text of exactly maxCharacters ends the loop first and gets no "…".
        if (characters == maxCharacters) {
            out += "…";
            break;
        }
        ++characters;
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '\t') {
            out += "\\t";
            ++pos;
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscaped(out, byte);
            ++pos;
        } else if (byte < 0x80) {
            out += text[pos];
            ++pos;
        } else if (const std::size_t length = Utf8Length(text, pos); length > 0) {
            out.append(text, pos, length);
            pos += length;
        } else {
            // Only the bad byte is consumed, so decoding resumes at the next one: C3 followed by
            // "a" gives \xC3 and then a plain "a".
            AppendEscaped(out, byte);
            ++pos;
        }
    }
    return out;
}

std::string Quoted(std::string_view text) { return "«" + VisibleText(text) + "»"; }

std::string AsciiLowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Compares plain ASCII ranges, so the result doesn't depend on the locale and the bytes of
        // multi-byte letters stay intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string FoldedWord(std::string_view text) {
    constexpr std::string_view BLANKS = " \t";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // An empty or all-blank text must leave here, since substr throws when its start is npos.
    if (first == std::string_view::npos) return "";
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // Each two-byte UTF-8 letter and the plain one it folds to.
    static constexpr std::pair<std::string_view, char> ACCENTED[] = {
        {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'},
        {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ü", 'u'}, {"Ñ", 'n'},
    };
    std::string folded;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto accented = std::find_if(std::begin(ACCENTED), std::end(ACCENTED),
                                           [&](const auto& letter) { return text.substr(k).starts_with(letter.first); });
        if (accented != std::end(ACCENTED)) {
            folded += accented->second;
            // Passes the second byte of the accented letter; the loop's own increment passes the
            // first.
            ++k;
        } else {
            folded += text[k];
        }
    }
    return AsciiLowercase(folded);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // Bytes of the form 10xxxxxx continue a character and aren't counted: "año" has 4 bytes
        // and gives 3.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}
