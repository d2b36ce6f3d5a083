/*
 * Decodes, checks and encodes UTF-8, and builds UTF-16 conversion and upper-casing on top of that.
 * decodeUtf8 is the one judge of what is well formed; the other functions walk a text by its
 * results and step over a malformed byte singly, so they get past any input. Upper-casing tries
 * ASCII first, then the table of capitals with several characters, then the C library's one-to-one
 * mapping. Offsets and lengths are in bytes unless a function counts UTF-16 units.
 */
#include "norix/commons/Utf8.h"

#include <algorithm>
#include <iterator>

#include <locale.h>
#include <wctype.h>

namespace orvane::norix::commons {

// Needs `at` to lie inside the text, as the lead byte is read unchecked. Absent means malformed or
// cut short, and the caller decides how far to move on.
std::optional<Utf8Char> decodeUtf8(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return Utf8Char{lead, 1};
  std::size_t length;
  char32_t cp;
  char32_t minimum;
  // C0 and C1 are left out because they could only start overlong forms of ASCII, and leads above
  // F4 because they would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  // Checked before the loop, which reads all continuation bytes without looking at the size.
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    unsigned char c = byte(at + i);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC starts with 2, grows to 0x82 and ends as
    // 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  // The minimum refuses overlong forms: E0 80 AF has the right shape but gives 0x2F, below 0x800.
  // Surrogates (ED A0 80 gives 0xD800) and values past U+10FFFF (F4 90 80 80) are no characters
  // either.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Utf8Char{cp, length};
}

bool isUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    auto decoded = decodeUtf8(text, at);
    if (!decoded) return false;
    at += decoded->length;
  }
  return true;
}

// The reverse of decodeUtf8, but without its checks: a surrogate or a value above U+10FFFF would
// be written as bytes that decodeUtf8 refuses. U+00E9 becomes C3 A9.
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

char32_t nextCodePoint(std::string_view text, std::size_t& at, Malformed malformed) {
  if (auto c = decodeUtf8(text, at)) {
    at += c->length;
    return c->codePoint;
  }
  // One byte is stepped over, not the whole broken sequence, so a loop over the text ends and a
  // good character right behind is still found. A lone E2 82 thus gives two results.
  unsigned char byte = static_cast<unsigned char>(text[at++]);
  return malformed == Malformed::AsByte ? byte : U'\uFFFD';
}

std::u16string toUtf16(std::string_view text, Malformed malformed) {
  std::u16string out;
  // Enough for any text: one to three bytes give one unit, four bytes give two, and a malformed
  // byte gives one.
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    char32_t cp = nextCodePoint(text, at, malformed);
    if (cp >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give
      // D83D and whose lower ten bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// Equals the size of toUtf16's result without building it. The choice for malformed bytes does not
// matter, since either way such a byte counts as one unit.
std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();)
    units += nextCodePoint(text, at, Malformed::AsReplacement) >= 0x10000 ? 2 : 1;
  return units;
}

namespace {

// The C library's Unicode case table, from the built-in UTF-8 locale (named explicitly, so nothing of the
// user's locale settings is consulted). Without it only ASCII letters change.
locale_t unicodeLocale() {
  // Made once, on first use, and kept for the life of the process. If the C library has no such
  // locale, the null result is kept as well, and appendUpper tests for it.
  static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

// Letters whose capital form is more than one character (the unconditional full mappings of the Unicode
// special-casing data, as a general-purpose upper-casing applies them); the C library maps characters one to
// one only. Sorted by code point; unused places of a mapping are 0.
struct MultiUpper {
  char32_t from;
  char32_t to[3];
};
// multiCharacterUpper searches this by halving, so a new entry must go in its sorted place or
// lookups may miss it and others.
constexpr MultiUpper kMultiUpper[] = {
    {0x00DF, {0x0053, 0x0053}},         {0x0149, {0x02BC, 0x004E}},         {0x01F0, {0x004A, 0x030C}},
    {0x0390, {0x0399, 0x0308, 0x0301}}, {0x03B0, {0x03A5, 0x0308, 0x0301}}, {0x0587, {0x0535, 0x0552}},
    {0x1E96, {0x0048, 0x0331}},         {0x1E97, {0x0054, 0x0308}},         {0x1E98, {0x0057, 0x030A}},
    {0x1E99, {0x0059, 0x030A}},         {0x1E9A, {0x0041, 0x02BE}},         {0x1F50, {0x03A5, 0x0313}},
    {0x1F52, {0x03A5, 0x0313, 0x0300}}, {0x1F54, {0x03A5, 0x0313, 0x0301}}, {0x1F56, {0x03A5, 0x0313, 0x0342}},
    {0x1F80, {0x1F08, 0x0399}},         {0x1F81, {0x1F09, 0x0399}},         {0x1F82, {0x1F0A, 0x0399}},
    {0x1F83, {0x1F0B, 0x0399}},         {0x1F84, {0x1F0C, 0x0399}},         {0x1F85, {0x1F0D, 0x0399}},
    {0x1F86, {0x1F0E, 0x0399}},         {0x1F87, {0x1F0F, 0x0399}},         {0x1F88, {0x1F08, 0x0399}},
    {0x1F89, {0x1F09, 0x0399}},         {0x1F8A, {0x1F0A, 0x0399}},         {0x1F8B, {0x1F0B, 0x0399}},
    {0x1F8C, {0x1F0C, 0x0399}},         {0x1F8D, {0x1F0D, 0x0399}},         {0x1F8E, {0x1F0E, 0x0399}},
    {0x1F8F, {0x1F0F, 0x0399}},         {0x1F90, {0x1F28, 0x0399}},         {0x1F91, {0x1F29, 0x0399}},
    {0x1F92, {0x1F2A, 0x0399}},         {0x1F93, {0x1F2B, 0x0399}},         {0x1F94, {0x1F2C, 0x0399}},
    {0x1F95, {0x1F2D, 0x0399}},         {0x1F96, {0x1F2E, 0x0399}},         {0x1F97, {0x1F2F, 0x0399}},
    {0x1F98, {0x1F28, 0x0399}},         {0x1F99, {0x1F29, 0x0399}},         {0x1F9A, {0x1F2A, 0x0399}},
    {0x1F9B, {0x1F2B, 0x0399}},         {0x1F9C, {0x1F2C, 0x0399}},         {0x1F9D, {0x1F2D, 0x0399}},
    {0x1F9E, {0x1F2E, 0x0399}},         {0x1F9F, {0x1F2F, 0x0399}},         {0x1FA0, {0x1F68, 0x0399}},
    {0x1FA1, {0x1F69, 0x0399}},         {0x1FA2, {0x1F6A, 0x0399}},         {0x1FA3, {0x1F6B, 0x0399}},
    {0x1FA4, {0x1F6C, 0x0399}},         {0x1FA5, {0x1F6D, 0x0399}},         {0x1FA6, {0x1F6E, 0x0399}},
    {0x1FA7, {0x1F6F, 0x0399}},         {0x1FA8, {0x1F68, 0x0399}},         {0x1FA9, {0x1F69, 0x0399}},
    {0x1FAA, {0x1F6A, 0x0399}},         {0x1FAB, {0x1F6B, 0x0399}},         {0x1FAC, {0x1F6C, 0x0399}},
    {0x1FAD, {0x1F6D, 0x0399}},         {0x1FAE, {0x1F6E, 0x0399}},         {0x1FAF, {0x1F6F, 0x0399}},
    {0x1FB2, {0x1FBA, 0x0399}},         {0x1FB3, {0x0391, 0x0399}},         {0x1FB4, {0x0386, 0x0399}},
    {0x1FB6, {0x0391, 0x0342}},         {0x1FB7, {0x0391, 0x0342, 0x0399}}, {0x1FBC, {0x0391, 0x0399}},
    {0x1FC2, {0x1FCA, 0x0399}},         {0x1FC3, {0x0397, 0x0399}},         {0x1FC4, {0x0389, 0x0399}},
    {0x1FC6, {0x0397, 0x0342}},         {0x1FC7, {0x0397, 0x0342, 0x0399}}, {0x1FCC, {0x0397, 0x0399}},
    {0x1FD2, {0x0399, 0x0308, 0x0300}}, {0x1FD3, {0x0399, 0x0308, 0x0301}}, {0x1FD6, {0x0399, 0x0342}},
    {0x1FD7, {0x0399, 0x0308, 0x0342}}, {0x1FE2, {0x03A5, 0x0308, 0x0300}}, {0x1FE3, {0x03A5, 0x0308, 0x0301}},
    {0x1FE4, {0x03A1, 0x0313}},         {0x1FE6, {0x03A5, 0x0342}},         {0x1FE7, {0x03A5, 0x0308, 0x0342}},
    {0x1FF2, {0x1FFA, 0x0399}},         {0x1FF3, {0x03A9, 0x0399}},         {0x1FF4, {0x038F, 0x0399}},
    {0x1FF6, {0x03A9, 0x0342}},         {0x1FF7, {0x03A9, 0x0342, 0x0399}}, {0x1FFC, {0x03A9, 0x0399}},
    {0xFB00, {0x0046, 0x0046}},         {0xFB01, {0x0046, 0x0049}},         {0xFB02, {0x0046, 0x004C}},
    {0xFB03, {0x0046, 0x0046, 0x0049}}, {0xFB04, {0x0046, 0x0046, 0x004C}}, {0xFB05, {0x0053, 0x0054}},
    {0xFB06, {0x0053, 0x0054}},         {0xFB13, {0x0544, 0x0546}},         {0xFB14, {0x0544, 0x0535}},
    {0xFB15, {0x0544, 0x053B}},         {0xFB16, {0x054E, 0x0546}},         {0xFB17, {0x0544, 0x053D}},
};

// The capital form from the table, or absent when the character has no entry. The view points into
// the constant table, so it stays valid.
std::optional<std::u32string_view> multiCharacterUpper(char32_t cp) {
  const MultiUpper* end = std::end(kMultiUpper);
  const MultiUpper* found =
      std::lower_bound(std::begin(kMultiUpper), end, cp, [](const MultiUpper& m, char32_t c) { return m.from < c; });
  // lower_bound stops at the first entry not below cp, which may belong to a later character.
  if (found == end || found->from != cp) return std::nullopt;
  // Every entry has at least two characters, so only the third place needs a look.
  std::size_t length = found->to[2] ? 3 : 2;
  return std::u32string_view(found->to, length);
}

}  // namespace

namespace {

// Appends the capital form of the character at `at` (a byte that starts no character as it is), which moves past
// it.
void appendUpper(std::string& out, std::string_view text, std::size_t& at) {
  auto c = decodeUtf8(text, at);
  if (!c) {
    out += text[at++];
    return;
  }
  at += c->length;
  char32_t cp = c->codePoint;
  if (cp < 0x80) {
    out += (cp >= 'a' && cp <= 'z') ? static_cast<char>(cp - 'a' + 'A') : static_cast<char>(cp);
  } else if (auto many = multiCharacterUpper(cp)) {
    for (char32_t m : *many) appendUtf8(out, m);
  } else if (locale_t locale = unicodeLocale()) {
    appendUtf8(out, static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale)));
  } else {
    appendUtf8(out, cp);
  }
}

}  // namespace

std::string upperCase(std::string_view text) {
  std::string out;
  // Only a starting size, as capitals may take more bytes: U+0390 goes from two bytes to six.
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) appendUpper(out, text, at);
  return out;
}

// Works inside the given text as long as each capital takes as many bytes as its letter, and so
// usually needs no second buffer.
std::string upperCase(std::string&& text) {
  std::string capital;  // of one character: a few bytes
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    capital.clear();
    appendUpper(capital, text, at);
    // appendUpper has moved `at` past the letter, so the difference is its length in bytes. "é"
    // (C3 A9) and "É" (C3 89) both take two, so the replacement leaves `at` on the next character.
    if (capital.size() == at - start) {
      text.replace(start, capital.size(), capital);
      continue;
    }
    // A capital of another length ("ß" becoming "SS"): the rest is built beside the text.
    std::string out;
    out.reserve(text.size() + capital.size());
    // Everything before start is already in capitals and is copied as it stands; the loop then
    // goes on from `at`, behind the letter just handled.
    out.append(text, 0, start).append(capital);
    while (at < text.size()) appendUpper(out, text, at);
    return out;
  }
  // The same string goes back to the caller, also when it is empty.
  return std::move(text);
}

}  // namespace orvane::norix::commons
