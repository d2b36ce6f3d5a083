/*
 * Replaces control characters and bytes that are not valid UTF-8 with visible escapes and copies
 * all other characters unchanged. A first scan finds the leading stretch of plain ASCII, and the
 * slower loop starts only at the first byte outside it.
 */
#include "cli/print/TerminalText.h"

#include "norix/commons/Utf8.h"

namespace orvane::cli::print {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool isPlainAscii(unsigned char c, LineFeeds lineFeeds) {
  return (c >= 0x20 && c < 0x7F) || (c == '\n' && lineFeeds == LineFeeds::Kept);
}

// Two hex digits, high half first: the byte 0x1B becomes \x1B.
void appendByte(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string escapeControls(std::string_view text, LineFeeds lineFeeds) {
  std::size_t at = 0;
  while (at < text.size() && isPlainAscii(static_cast<unsigned char>(text[at]), lineFeeds)) ++at;
  if (at == text.size()) return std::string(text);  // the usual case: nothing to escape
  std::string out(text.substr(0, at));
  out.reserve(text.size() + 8);
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (isPlainAscii(c, lineFeeds)) {
      out += static_cast<char>(c);
      ++at;
    } else if (c < 0x80) {
      appendByte(out, c);  // C0 or DEL
      ++at;
    } else if (auto decoded = norix::commons::decodeUtf8(text, at); !decoded) {
      appendByte(out, c);
      // Only one byte is skipped, so a valid character right after a broken one is still decoded.
      ++at;
    } else if (decoded->codePoint <= 0x9F) {
      out += "\\u00";
      out += kHex[decoded->codePoint >> 4];
      out += kHex[decoded->codePoint & 0xF];
      at += decoded->length;
    } else {
      out.append(text.substr(at, decoded->length));
      at += decoded->length;
    }
  }
  return out;
}

}  // namespace orvane::cli::print
