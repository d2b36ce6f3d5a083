#pragma once
// UTF-8 decoding and encoding, UTF-16 text forms and lengths, and upper-casing. The standard library offers no UTF-8
// decoder that is not deprecated or bound to the global locale, so this small one serves every place that measures,
// orders or re-encodes text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::norix::commons {

// One decoded character: its code point and the number of bytes it took. Absent for a byte sequence that is
// not valid UTF-8 (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF, cut short).
struct Utf8Char {
  char32_t codePoint;
  std::size_t length;
};
std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at);

// Whether the whole text is valid UTF-8.
bool isUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t codePoint);

// What a byte that starts no valid sequence stands for when text is decoded leniently: itself (so that an order
// over such texts still holds), or U+FFFD as a replacing decoder shows it. Either way it takes one byte.
enum class Malformed { AsByte, AsReplacement };

// The code point at `at`, which moves past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at, Malformed malformed);

// The text in UTF-16 code units (the order and the lengths of the contract's texts are UTF-16 ones).
std::u16string toUtf16(std::string_view text, Malformed malformed);

// The length of a text as the printed columns count it: UTF-16 code units, so a character beyond U+FFFF counts
// two. A byte that starts no valid sequence counts one, as the replacement character it would be shown as.
std::size_t utf16Length(std::string_view text);

// Upper-cases every letter (full Unicode, "ß" becoming "SS"); bytes that are not valid UTF-8 are kept as they are.
// No locale setting of the user is consulted.
std::string upperCase(std::string_view text);
// The same for a text the caller gives up: upper-cased in its own place, not copied, as long as every capital
// takes as many bytes as its letter.
std::string upperCase(std::string&& text);
// A literal or a C string (which would fit both forms above).
inline std::string upperCase(const char* text) { return upperCase(std::string_view(text)); }

}  // namespace orvane::norix::commons
