#include "servicecontract/model/auth/Account.h"

#include <algorithm>
#include <string_view>

#include "norix/commons/Exceptions.h"

namespace orvane::servicecontract::model::auth {

namespace {

// Reads one code point from UTF-8; a malformed sequence yields U+FFFD and consumes one byte, as a lenient
// decoder would.
char32_t nextCodePoint(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int length = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = b0 & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return cp;
}

std::u16string toUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = nextCodePoint(s, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

}  // namespace

int Account::compareTo(const Account* other) const {
  if (!other) throw norix::commons::NullPointerException("Cannot compare an account with null");
  return compareTo(*other);
}

int Account::compareTo(const Account& other) const {
  const Text& mine = getDisplayName();
  const Text& theirs = other.getDisplayName();
  if (!mine || !theirs)
    throw norix::commons::NullPointerException("Cannot compare accounts without a display name");
  // UTF-8 byte order is code point order, which differs from UTF-16 order above U+FFFF; the contract's order is
  // the UTF-16 one.
  std::u16string a = toUtf16(*mine), b = toUtf16(*theirs);
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return static_cast<int>(a[k]) - static_cast<int>(b[k]);
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace orvane::servicecontract::model::auth
