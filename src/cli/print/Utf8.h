#pragma once
// UTF-8 text measured and changed the way the printed columns and headings need it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::cli::print {

// One decoded character: its code point and the number of bytes it took. Absent for a byte sequence that is
// not valid UTF-8 (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
struct Utf8Char {
  char32_t codePoint;
  std::size_t length;
};
std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at);

void appendUtf8(std::string& out, char32_t codePoint);

// The length of a text as the columns count it: UTF-16 code units, so a character beyond U+FFFF counts two.
// A byte that starts no valid sequence counts one, as the replacement character it would be shown as.
std::size_t utf16Length(std::string_view text);

// Upper-cases every letter (full Unicode, "ß" becoming "SS"); bytes that are not valid UTF-8 are kept as they are.
std::string upperCase(std::string_view text);

}  // namespace orvane::cli::print
