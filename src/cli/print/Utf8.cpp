/*
 * Decodes and encodes UTF-8 by hand and builds two text operations on that: a length in UTF-16
 * units and upper-casing. Both walk the text with decodeUtf8 and step one byte past anything it
 * rejects, so malformed input cannot stall them. Upper-casing tries the ASCII rule, then the
 * multi-character table, then the C library's table, and encodes each non-ASCII result with
 * appendUtf8.
 */
#include "cli/print/Utf8.h"

#include <locale.h>
#include <wctype.h>

namespace orvane::cli::print {

// The caller must pass a position inside the text, since the lead byte is read unchecked. For C3
// A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9 with length 2.
std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return Utf8Char{lead, 1};
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  // C0 and C1 could only start overlong forms, and leads above F4 only code points past U+10FFFF,
  // so neither is accepted.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    unsigned char c = byte(at + i);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  // The lead byte alone cannot rule out these cases: E0 80 80 decodes to 0, below the three-byte
  // minimum 0x800, and F4 90 80 80 gives 0x110000.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Utf8Char{cp, length};
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    auto c = decodeUtf8(text, at);
    if (!c) {
      ++units;
      ++at;
      continue;
    }
    // A two-byte "é" adds 1, a four-byte emoji adds 2.
    units += c->codePoint >= 0x10000 ? 2 : 1;
    at += c->length;
  }
  return units;
}

namespace {

// The C library's Unicode case table, from the built-in UTF-8 locale (named explicitly, so nothing of the
// user's locale settings is consulted). Without it only ASCII letters change.
locale_t unicodeLocale() {
  // Created on the first call and kept; a null result is kept too, so a failed newlocale is not
  // tried again.
  static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

// Letters whose capital form is more than one character; the C library maps characters one to one only.
std::optional<std::u32string_view> multiCharacterUpper(char32_t cp) {
  switch (cp) {
    case U'\u00DF': return U"SS";
    case U'\uFB00': return U"FF";
    case U'\uFB01': return U"FI";
    case U'\uFB02': return U"FL";
    case U'\uFB03': return U"FFI";
    case U'\uFB04': return U"FFL";
    case U'\uFB05':
    case U'\uFB06': return U"ST";
    case U'\u0149': return U"\u02BCN";
    default: return std::nullopt;
  }
}

}  // namespace

std::string upperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    auto c = decodeUtf8(text, at);
    if (!c) {
      out += text[at++];
      continue;
    }
    at += c->length;
    char32_t cp = c->codePoint;
    if (cp < 0x80) {
      out += (cp >= 'a' && cp <= 'z') ? static_cast<char>(cp - 'a' + 'A') : static_cast<char>(cp);
    } else if (auto many = multiCharacterUpper(cp)) {
      // Asked before towupper_l, which can return only one character.
      for (char32_t m : *many) appendUtf8(out, m);
    } else if (locale_t locale = unicodeLocale()) {
      appendUtf8(out, static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale)));
    } else {
      appendUtf8(out, cp);
    }
  }
  return out;
}

}  // namespace orvane::cli::print
